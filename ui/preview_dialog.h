#pragma once

#include "code_view.h"

#include <QDialog>

#include <vector>

class QLabel;
class QLineEdit;
class QTabWidget;

namespace veltrane {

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

    // The size it opens at: its own, or less on a small or scaled screen.
    static QSize fittingSize(const QWidget *parent);
    static QString describeChange(const PreviewPage &page, int row);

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
