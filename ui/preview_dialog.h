#pragma once

#include "preview_model.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace veltrane {

// A place in the text shown: a line and a character of it, both from 0.
struct TextPosition {
    int line = 0;
    int column = 0;

    friend bool operator==(const TextPosition &, const TextPosition &) = default;
    friend bool operator<(const TextPosition &a, const TextPosition &b)
    {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    }
};

// A read-only view of a file's lines in a fixed-width font, with their
// numbers and marks beside them: added lines on green, lines the file would
// lose on red, and a bar by the lines the wizard writes. It keeps the text
// as it came and paints only the lines in view, so that a file of tens of
// thousands of lines opens as fast as one of a screenful.
class CodeView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CodeView(QWidget *parent = nullptr);

    void display(const PreviewPage &page);
    const std::vector<PreviewLine> &lines() const { return lines_; }
    int lineCount() const { return static_cast<int>(starts_.size()) - 1; }
    QStringView lineText(int line) const;

    // Puts the cursor at the start of the line and scrolls it to the middle.
    void goToLine(int line);
    int currentLine() const { return cursor_.line; }
    TextPosition cursorPosition() const { return cursor_; }
    TextPosition anchorPosition() const { return anchor_; }
    TextPosition endPosition() const;
    // Selects from anchor to position, the cursor at position, kept in view.
    void select(TextPosition anchor, TextPosition position);
    void selectAll();
    bool hasSelection() const { return anchor_ != cursor_; }
    // The lines selected joined by "\n", tabs as they are.
    QString selectedText() const;
    void copy() const;

    // Finds the text, whatever its case, after the selection or before it,
    // and selects it.
    bool find(const QString &text, bool backwards);
    // The same from a given place, such as the other end of the text.
    bool find(const QString &text, bool backwards, TextPosition from);

    // Where a line's row and a position are drawn, in the viewport.
    QRect lineRect(int line) const;
    QRect cursorRect(TextPosition position) const;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    enum class Motion { Left, Right, Up, Down, LineStart, LineEnd, PageUp, PageDown, Start, End };

    void measure();
    void updateScrollBars();
    int rowTop(int line) const;
    int textLeft() const;
    int rowsInView() const;
    int firstRow() const;
    qreal xOf(int line, int column) const;
    int columnAt(int line, qreal x) const;
    TextPosition positionAt(QPoint point) const;
    TextPosition clamped(TextPosition position) const;
    void moveCursor(Motion motion, bool keepAnchor);
    void setCursor(TextPosition position, bool keepAnchor);
    void ensureCursorVisible();
    void center(int line);
    void dragTo(QPoint point);

    QString text_;
    // Where each line starts in text_, and one more past the end, as if the
    // text ended with a line end.
    std::vector<qsizetype> starts_;
    std::vector<PreviewLine> lines_;
    int widest_ = 0; // the longest line's width in pixels, tabs expanded
    int lineHeight_ = 1;
    int ascent_ = 0;
    int gutterWidth_ = 0;
    TextPosition anchor_;
    TextPosition cursor_;
    qreal goalX_ = 0;  // where up and down aim, across lines of other lengths
    int centred_ = -1; // a line to keep in the middle until the user scrolls
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer dragScroll_;
};

// What CREATE CODE would write, one tab per file, each compared with the
// file in the result folder. It writes nothing.
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    PreviewDialog(std::vector<PreviewFile> files, Decoder decode, QWidget *parent = nullptr);

    const std::vector<PreviewFile> &files() const { return files_; }
    QTabWidget *tabs() const { return tabs_; }
    // The page of a tab, made when first shown.
    const PreviewPage &page(int tab);
    CodeView *view(int tab);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeTab(int tab);
    void showTab(int tab);
    void jumpToChange(int step);
    void find(bool backwards);

    std::vector<PreviewFile> files_;
    Decoder decode_;
    std::vector<PreviewPage> pages_;
    std::vector<bool> made_;
    QTabWidget *tabs_;
    QLabel *status_;
    QLineEdit *findBox_;
};

} // namespace veltrane
