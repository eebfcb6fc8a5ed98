#pragma once

#include "preview_model.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace veltrane {

// A read-only view of a file's lines in a fixed-width font, with their
// numbers and marks beside them: added lines on green, lines the file would
// lose on red, and a bar by the lines the wizard writes.
class CodeView : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit CodeView(QWidget *parent = nullptr);

    void display(const PreviewPage &page);
    const std::vector<PreviewLine> &lines() const { return lines_; }
    // Puts the cursor on the line and scrolls it into view.
    void goToLine(int line);
    int currentLine() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    friend class LineNumbers;
    int gutterWidth() const;
    void paintGutter(QPaintEvent *event);

    QWidget *gutter_;
    std::vector<PreviewLine> lines_;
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
