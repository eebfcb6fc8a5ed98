#pragma once

#include "contrast.h"
#include "preview_model.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QColor>

#include <vector>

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

// The colours the view marks lines with, each beside the colour drawn on it,
// taken from a palette so that a dark or high-contrast theme keeps the text
// readable (a contrast of 4.5 or more, 3 for the bar) and the default one
// keeps its light green and red.
struct CodeViewColours {
    QColor added;      // an added line's row, under the palette's text
    QColor removed;    // the row of a line the file would lose
    QColor wizardBar;  // beside a line the wizard writes, on the gutter
    QColor gutter;     // behind the line numbers and the + and - marks
    QColor gutterText; // the line numbers and marks

    static CodeViewColours from(const QPalette &palette);
};

class CodeViewAccessible;

// A read-only view of a file's lines in a fixed-width font, with their
// numbers and marks beside them: added lines on green with a + in the
// gutter, lines the file would lose on red with a -, and a bar by the lines
// the wizard writes. It keeps the text as it came and paints only the lines
// in view, so that a file of tens of thousands of lines opens as fast as one
// of a screenful.
//
// A screen reader reads the lines with their marks, as "+ " or "- " before
// the line, and follows the cursor and the selection.
class CodeView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit CodeView(QWidget *parent = nullptr);

    // A line as a screen reader reads it: its mark, then its text.
    static QString markOf(PreviewLine::Change change);
    QString lineForReading(int line) const;
    // The whole text as read, lines joined by "\n", and places in it.
    int readingLength() const;
    int readingOffset(TextPosition position) const;
    TextPosition readingPosition(int offset) const;
    QString readingText(int from, int to) const;
    int readingLineStart(int line) const;
    const CodeViewColours &colours() const { return colours_; }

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
    friend class CodeViewAccessible;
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
    void cursorChanged(TextPosition oldAnchor, TextPosition oldCursor);
    int markLength(int line) const;

    QString text_;
    // Where each line starts in text_, and one more past the end, as if the
    // text ended with a line end.
    std::vector<qsizetype> starts_;
    std::vector<PreviewLine> lines_;
    // The characters of the marks read before each line, and past the last.
    std::vector<qsizetype> marksBefore_;
    CodeViewColours colours_;
    int widest_ = 0; // the longest line's width in pixels, tabs expanded
    int lineHeight_ = 1;
    int ascent_ = 0;
    int gutterWidth_ = 0;
    int markWidth_ = 0; // the room for a + or - before the bar
    TextPosition anchor_;
    TextPosition cursor_;
    qreal goalX_ = 0;  // where up and down aim, across lines of other lengths
    int centred_ = -1; // a line to keep in the middle until the user scrolls
    bool dragging_ = false;
    QPoint dragPoint_;
    QBasicTimer dragScroll_;
};

} // namespace veltrane
