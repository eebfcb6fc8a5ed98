#pragma once

#include "answers_document.h"
#include "drafts.h"
#include "file_path.h"
#include "recent_files.h"
#include "status_line.h"
#include "wizard.h"
#include "wizard_page.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QDragEnterEvent;
class QDropEvent;
class QPushButton;
class QTimer;

namespace Ui {
class Form1;
}

namespace veltrane {

class DesktopSystem;
class GrowingLayout;
class MessageSink;

// The wizard's one window: the menu bar, the navigation bar, and the five
// pages, each built when it is first shown. It decides nothing: the pages
// copy what the user edits into the Wizard's state and run the reactions of
// their events; the window writes the result files when CREATE CODE asks for
// them, and shows the state again after every reaction. The wizard's
// notices, and what CREATE CODE wrote, appear in the status line at the
// window's foot. The answers are a document: opened, saved, and kept as a
// draft a moment after every change until they are saved.
class Form1 : public QMainWindow, private PageHost {
    Q_OBJECT

public:
    // Runs the start-up reaction; the window then stands on page 0 with the
    // focus on NEXT.
    Form1(DesktopSystem &system, MessageSink &messages, QWidget *parent = nullptr);
    ~Form1() override;

    const WizardState &state() const { return wizard_.state(); }

    // Builds the pages not yet shown (each is otherwise built when first
    // shown) and places the window again: where a language's texts need more
    // room than the form gives them, the window takes the size of the
    // longest at once and keeps it from page to page.
    void buildEveryPage();

    // Offers the draft a window left when it ended without saving (the
    // newest that no window keeps): Restore fills the pages from it, Discard
    // removes it; closing the question keeps it for a later start.
    void offerDraft();

    // Fills the pages of a fresh wizard from an answers file (a native path),
    // as if the user had given the answers, and makes it the open document;
    // says what could not be applied. False, with the pages as they were,
    // when it cannot be used.
    bool openAnswers(const QString &path);
    // Fills the pages with the answers read back from a project written
    // before (<name>.ebp, a native path), as an answers file does; says why
    // when it cannot be read back, and then changes nothing.
    void openProject(const QString &path);

    // The system's file dialog, which asks for files to enter on pages 2 and
    // 3 (native paths, several at once); tests put their own in its place.
    using FileChooser =
        std::function<QStringList(QWidget *parent, const QString &title, const QString &folder)>;
    void setFileChooser(FileChooser chooser) { chooseFiles_ = std::move(chooser); }
    // The system's file dialog for one file: an answers file or a project to
    // open, or the name to save the answers under. Empty when cancelled.
    using PathChooser =
        std::function<QString(QWidget *parent, const QString &title, const QString &path,
                              const QString &filter, bool save)>;
    void setPathChooser(PathChooser chooser) { choosePath_ = std::move(chooser); }

    // How long a change waits before the draft is written, at most.
    static constexpr int DraftDelay = 500; // ms

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Wizard &wizard() override { return wizard_; }
    void react(const std::function<Outcome(Wizard &)> &reaction) override;
    bool takeText(const QString &text, std::string &field) override;
    void refresh() override;
    QString shown(const std::string &bytes) const override;

    // The page, built and put in its place when it is first needed.
    WizardPage &page(Page which);
    WizardPage *buildPage(Page which);
    void addSidePanel(WizardPage *page, Page which);
    void placeStatusStrip();
    void placeWindow();

    void writeCode();
    void openResultFolder();
    void preview();
    void browse(bool libraries);
    // Files chosen or dropped (native paths): their names are entered on the
    // page on view.
    void enterFiles(const QStringList &paths);
    void warn(const UserText &text);
    void warn(const QString &text);

    // The File and Help menus.
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void showRecent();
    void showManual();
    void showAbout();
    // An answers file or a project (.ebp), by its name.
    void openFile(const QString &path);
    // The pages hold changes that are not saved: true when they may go, after
    // they were saved if the user asked for that.
    bool mayLeaveUnsaved();
    bool saveTo(const FilePath &path);
    // A fresh wizard, as at the start, with nothing open.
    void startAfresh();
    // Replays the answers on a fresh wizard, as an answers file is replayed,
    // and says what could not be applied (`from` names them). Nothing, with
    // the pages as they were, when none of them could be.
    std::optional<Replay> fillFrom(const Answers &answers, const FilePath &from);
    // The pages show what a project read back holds: nothing is open, and
    // CREATE CODE writes to CodeResult, not beside the project.
    void projectOpened(const QString &path);
    // CREATE CODE wrote these answers: they are the open document now.
    void answersWritten(const FilePath &answers);
    // The answers may have changed: the draft follows within DraftDelay.
    void answersTouched();
    // Writes the draft when the answers differ from the document's, removes
    // it when they are the same, and marks the title.
    void keepDraft();
    void showTitle();
    // A notice of the window's own in the status line, for as long as the
    // state it speaks of stands; `folder` may be shortened where room is short.
    void tell(NoticeSubject subject, const QString &text, const FilePath &folder);

    DesktopSystem &system_;
    MessageSink &messages_;
    WindowMessages notices_{messages_};
    Wizard wizard_;
    std::unique_ptr<Ui::Form1> ui_;
    GrowingLayout *layout_ = nullptr;
    StatusLine *statusLine_ = nullptr;
    QPushButton *openFolder_ = nullptr; // shown once the result files are written
    FilePath resultFolder_;
    std::array<WizardPage *, PageCount> pages_{}; // Picture1_0 .. Picture1_4, once built

    FileChooser chooseFiles_;
    PathChooser choosePath_;
    QString lastFolder_; // where the file dialog opened last

    AnswersDocument document_;
    RecentFiles recent_;
    std::optional<DraftSlot> draft_; // held from the first draft on
    std::optional<Answers> drafted_; // what the draft holds, while there is one
    QTimer *draftTimer_ = nullptr;
    UserText draftTrouble_; // why the draft could not be kept, once said
};

} // namespace veltrane
