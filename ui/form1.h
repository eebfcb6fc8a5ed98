#pragma once

#include "file_path.h"
#include "status_line.h"
#include "wizard.h"
#include "wizard_page.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QDragEnterEvent;
class QDropEvent;
class QPushButton;

namespace Ui {
class Form1;
}

namespace veltrane {

class DesktopPlatform;
class GrowingLayout;
class MessageSink;

// The wizard's one window: the navigation bar, and the five pages, each built
// when it is first shown. It decides nothing: the pages copy what the user
// edits into the Wizard's state and run the reactions of their events; the
// window writes the result files when CREATE CODE asks for them, and shows
// the state again after every reaction. The wizard's notices, and what
// CREATE CODE wrote, appear in the status line at the window's foot.
class Form1 : public QWidget, private PageHost {
    Q_OBJECT

public:
    // Runs the start-up reaction; the window then stands on page 0 with the
    // focus on NEXT.
    Form1(DesktopPlatform &platform, MessageSink &messages, QWidget *parent = nullptr);
    ~Form1() override;

    const WizardState &state() const { return wizard_.state(); }

    // Fills the pages from an answers file (a native path), as if the user
    // had given the answers; says what could not be applied.
    void openAnswers(const QString &path);
    // Fills the pages with the answers read back from a project written
    // before (<name>.ebp, a native path), as an answers file does; says why
    // when it cannot be read back, and then changes nothing.
    void openProject(const QString &path);

    // The system's file dialog, which asks for files to enter on pages 2 and
    // 3 (native paths, several at once); tests put their own in its place.
    using FileChooser =
        std::function<QStringList(QWidget *parent, const QString &title, const QString &folder)>;
    void setFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Wizard &wizard() override { return wizard_; }
    void react(const std::function<Outcome(Wizard &)> &reaction) override;
    bool takeText(const QString &text, std::string &field) override;
    void refresh() override;
    QString shown(const std::string &bytes) const override;

    // The page, built and put in its place when it is first needed.
    WizardPage &page(int index);
    WizardPage *buildPage(int index);
    void addSidePanel(WizardPage *page, int index);
    void placeStatusStrip();

    void createCode();
    void openResultFolder();
    void preview();
    void browse(bool libraries);
    // Files chosen or dropped (native paths): their names are entered on the
    // page on view.
    void enterFiles(const QStringList &paths);
    void warn(const std::string &text);

    DesktopPlatform &platform_;
    MessageSink &messages_;
    NoticesToStatusLine notices_{messages_};
    Wizard wizard_;
    std::unique_ptr<Ui::Form1> ui_;
    GrowingLayout *layout_ = nullptr;
    StatusLine *statusLine_ = nullptr;
    QPushButton *openFolder_ = nullptr; // shown once the result files are written
    FilePath resultFolder_;
    std::array<WizardPage *, LastPage + 1> pages_{}; // Picture1_0 .. Picture1_4, once built

    FileChooser chooseFiles_;
    QString lastFolder_; // where the file dialog opened last
};

} // namespace veltrane
