// The answers as a document in the real window: the File menu (open, save,
// recent files), the title, the draft kept of answers not saved and offered
// at the next start, the Help menu, and where the window opens.
#include "answers_file.h"
#include "drafts.h"
#include "generate_command.h"
#include "posix_system.h"
#include "test_files.h"
#include "window_place.h"
#include "window_session.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace veltrane;
using veltrane::testing::chooseFromList;
using veltrane::testing::FakeDesktopSystem;
using veltrane::testing::fileBytes;
using veltrane::testing::Session;
using veltrane::testing::shownTexts;

namespace {

// The window's title while no answers file is open; with one open, the title becomes the file's
// name, then "[*] - ", then this text, and Qt shows the [*] only while the window is marked
// modified.
const QString Title = QStringLiteral("Veltrane-Vers.2.1   by Dunmarrow");

// Page 0 and a library: answers worth keeping.
void answer(Session &s, const QString &name = QStringLiteral("Demo"))
{
    // Page 0 is answered first: platform and processor come from their lists, then the program
    // name is typed, which the result files are named after, as in "Demo.veltrane.json".
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    chooseFromList(s.control<QComboBox>("Combo5"), QStringLiteral("Arm"));
    s.type("Text1", name);
    // Page 2 holds the libraries: the name typed into Combo2 is added by Command4, so these
    // answers have one library to register, as the draft's summary later counts.
    s.goToPage(2);
    s.type("Combo2", QStringLiteral("mylib.dll"));
    s.click("Command4");
}

// CREATE CODE on those answers.
void writeCode(Session &s)
{
    answer(s);
    // CREATE CODE is Command7 on page 4; it writes the result files, the answers among them, into
    // the session's results folder.
    s.goToPage(4);
    s.click("Command7");
}

// The drafts in the window's state folder, by name.
QStringList drafts(const FakeDesktopSystem &system)
{
    // Only files matching the draft pattern count, sorted by name, so a comparison against a list
    // of names does not depend on the folder's own order.
    return QDir(system.under(".local/state/veltrane"))
        .entryList({QStringLiteral("draft-*.veltrane.json")}, QDir::Files, QDir::Name);
}

QString draftPath(const FakeDesktopSystem &system, const QString &name)
{
    // Joins a name from drafts() to the same state folder, so the two always agree on where drafts
    // live.
    return system.under(".local/state/veltrane/" + name);
}

// The answers a file holds, fingerprints aside; none while it cannot be read.
Answers answersIn(const QString &path)
{
    // Bytes that parseAnswers cannot read yield a default Answers, so a comparison with what the
    // pages show fails with a readable value instead of a crash.
    auto read = parseAnswers(fileBytes(path));
    if (!read)
        return {};
    // The written record is cleared so only the answers proper are compared; the record is checked
    // apart where it matters, after Save.
    read->written.clear();
    return *read;
}

Answers answersShown(Session &s)
{
    // The answers as the pages hold them now, built from the form's state against the session's
    // fake home.
    return answersOf(s.form.state(), s.system);
}

// What the file dialog is asked, and what it answers.
struct Dialogs {
    // Installing at construction means every dialog the test later triggers goes through this
    // object, never a real dialog.
    explicit Dialogs(Form1 &form) { install(form); }
    QStringList answers; // in turn; empty once they run out, as when cancelled
    QStringList asked;   // "open|save <path it opened at>"
    void install(Form1 &form)
    {
        // The chooser stands in for the file dialog: each call records whether it saves and the
        // path it would open at, then hands out the next prepared answer.
        form.setPathChooser(
            [this](QWidget *, const QString &, const QString &path, const QString &, bool save) {
                asked << (save ? QStringLiteral("save ") : QStringLiteral("open ")) + path;
                // An empty path counts as a cancelled dialog; with answers = {"a"} the first call
                // gets "a" and every later call gets an empty path.
                return answers.isEmpty() ? QString() : answers.takeFirst();
            });
    }
};

// A key of the window's own, as a user presses it: the window is active
// (a list box's list just closed may hold the activation offscreen).
void press(Session &s, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    s.form.activateWindow();
    // QVERIFY in a helper returns from the helper only, so a failure here is recorded but the
    // calling test goes on.
    QVERIFY(QTest::qWaitForWindowActive(&s.form));
    // The key goes to the window itself so its shortcuts fire as from the keyboard; Ctrl is the
    // default modifier, and F1 passes Qt::NoModifier.
    QTest::keyClick(&s.form, key, modifiers);
}

QAction *action(Session &s, const char *name)
{
    auto *found = s.form.findChild<QAction *>(QString::fromLatin1(name));
    // A missing action name stops the whole run at once, since every caller would otherwise
    // trigger through a null pointer.
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// The Open Recent entries as the File menu shows them when it opens.
QList<QAction *> recentEntries(Session &s)
{
    auto *file = s.form.findChild<QMenu *>(QStringLiteral("FileMenu"));
    // Emitting aboutToShow by hand lets the File menu fill its Open Recent entries as it does when
    // opened, without showing a menu that would block the test.
    emit file->aboutToShow();
    return s.form.findChild<QMenu *>(QStringLiteral("RecentMenu"))->actions();
}

} // namespace

// QTest runs each private slot as one test case; a slot ending in _data supplies the rows for the
// slot of the same name.
class MenusAndDraftsTest : public QObject {
    Q_OBJECT

private slots:
    void saveKeepsWhatGenerateChecksAndTheTitleFollows();
    void saveAsNamesANewFileWithoutARecord();
    void aFileThatCannotBeSavedIsNamedAndTheAnswersStay();
    void openFillsAFreshWizardAfterCreateCode();
    void openOfAProjectSaysWhereCreateCodeWrites();
    void openOfAFileThatCannotBeUsedKeepsThePages();
    void unsavedAnswersAreAskedAboutBeforeTheyGo_data();
    void unsavedAnswersAreAskedAboutBeforeTheyGo();
    void openRecentGreysOutAFileThatIsGone();
    void aChangeIsKeptAsADraftUntilSaved();
    void exitKeepsTheLastChangeInTheDraft();
    void aDraftLeftIsRestoredExactly();
    void aDraftLeftIsDiscardedOrKeptForLater();
    void twoWindowsKeepTwoDrafts();
    void f1OpensTheManual();
    void aboutNamesTheVersionLicenceAndNotices();
    void placeOnScreen_data();
    void placeOnScreen();
    void windowOpensWhollyOnItsScreen();
};

// Ctrl+S after CREATE CODE writes what CREATE CODE wrote, so `generate
// --check` on it still finds everything up to date; a change marks the
// title until it is saved.
void MenusAndDraftsTest::saveKeepsWhatGenerateChecksAndTheTitleFollows()
{
    Session s;
    QCOMPARE(s.form.windowTitle(), Title);
    writeCode(s);
    // CREATE CODE writes the answers as the program name plus ".veltrane.json" in the results
    // folder and opens that file in the window.
    const QString answers = s.resultFile("Demo.veltrane.json");
    const QByteArray written = fileBytes(answers);
    QCOMPARE(s.form.windowTitle(), "Demo.veltrane.json[*] - " + Title);
    // Right after CREATE CODE the file and the pages agree, so the title's [*] stays hidden.
    QVERIFY(!s.form.isWindowModified());

    // With a file open, Save rewrites it in place; nothing changed, so the bytes must be the very
    // ones CREATE CODE wrote.
    press(s, Qt::Key_S);
    QCOMPARE(fileBytes(answers), written);
    // A PosixSystem on the same home runs the command line as it runs outside the window; exit
    // code 0 means --check found every generated file up to date.
    PosixSystem headless(s.system.homeFolder());
    QCOMPARE(runGenerateCommand({"veltrane", "generate", answers, "--check"}, headless), 0);

    // A change, then Save: the record of the files beside it stays, and
    // `generate --check` names what would change.
    s.form.openAnswers(answers);
    s.goToPage(2);
    s.type("Combo2", QStringLiteral("other.dll"));
    s.click("Command4");

    // The modified mark is set as the event loop handles the change, hence the waiting QTRY.
    QTRY_VERIFY(s.form.isWindowModified());
    press(s, Qt::Key_S);
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});
    QVERIFY(!s.form.isWindowModified());
    QCOMPARE(answersIn(answers), answersShown(s));
    // The file now holds the new answers, yet its written record is still the one CREATE CODE
    // left, so the fingerprints still describe the files on disk.
    QCOMPARE(parseAnswers(fileBytes(answers))->written, parseAnswers(written)->written);
    // With answers that no longer match what was generated, --check ends with 3, the code the test
    // expects when files would change.
    QCOMPARE(runGenerateCommand({"veltrane", "generate", answers, "--check"}, headless), 3);
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});
}

void MenusAndDraftsTest::saveAsNamesANewFileWithoutARecord()
{
    Session s;
    Dialogs dialogs(s.form);
    answer(s, QStringLiteral("My App"));
    const QString saved = s.system.under("mine");
    dialogs.answers = {saved};
    press(s, Qt::Key_S); // nothing open: Save as
    // Save as starts in the results folder with the program name and the answers extension
    // proposed.
    QCOMPARE(dialogs.asked,
             QStringList{"save " + QDir::toNativeSeparators(s.resultFile("My App.veltrane.json"))});
    // The dialog's answer "mine" has no extension, so the saved file is "mine.veltrane.json".
    const QString file = saved + ".veltrane.json";
    QCOMPARE(answersIn(file), answersShown(s));
    // A file saved by Save as has an empty written record, since no files were generated from it.
    QVERIFY(fileBytes(file).contains("\"written\": {\n    }"));
    QCOMPARE(s.form.windowTitle(), "mine.veltrane.json[*] - " + Title);
    QCOMPARE(s.control<QLabel>("StatusLine")->text(),
             "The answers were saved in \"" + QDir::toNativeSeparators(file) + "\".");
    // Cancelled: nothing is written.
    action(s, "SaveAsAction")->trigger();
    // Save as now proposes the file that is open; the dialog has no answers left, which counts as
    // cancelled.
    QCOMPARE(dialogs.asked.last(), "save " + QDir::toNativeSeparators(file));
    QCOMPARE(s.messages.shown.size(), 0u);
}

void MenusAndDraftsTest::aFileThatCannotBeSavedIsNamedAndTheAnswersStay()
{
    Session s;
    Dialogs dialogs(s.form);
    answer(s);
    const QString blocked = s.system.under("taken");
    // mkpath makes a folder at the very path the dialog returns, so writing a file there has to
    // fail.
    QVERIFY(QDir().mkpath(blocked + "/x.veltrane.json"));
    dialogs.answers = {blocked + "/x.veltrane.json"};
    action(s, "SaveAsAction")->trigger();
    const auto shown = shownTexts(s.messages);
    QCOMPARE(shown.size(), 1u);
    // The message must begin with the blocked path, so the user sees where the save failed.
    QVERIFY2(shown[0].find("The answers could not be saved in \"" +
                           QDir::toNativeSeparators(blocked).toStdString()) == 0,
             shown[0].c_str());
    QVERIFY2(shown[0].find(". The window keeps them as they are.") != std::string::npos,
             shown[0].c_str());
    // The failed save takes no file on: the title stays as with nothing open.
    QCOMPARE(s.form.windowTitle(), Title);
    // The unsaved answers still reach a draft a moment later.
    QTRY_COMPARE(drafts(s.system).size(), 1);
}

// After CREATE CODE, NEXT and Back stay disabled; Ctrl+O brings the answers
// just written back into a fresh wizard to change one thing.
void MenusAndDraftsTest::openFillsAFreshWizardAfterCreateCode()
{
    Session s;
    Dialogs dialogs(s.form);
    writeCode(s);
    // NEXT, Command1, is disabled once CREATE CODE has run, so a changed answer needs the answers
    // opened again.
    QVERIFY(!s.control("Command1")->isEnabled());
    const QString answers = s.resultFile("Demo.veltrane.json");

    dialogs.answers = {answers};
    press(s, Qt::Key_O);
    // Open starts in the results folder; chopped(1) drops the separator that resultFile("") ends
    // with.
    QCOMPARE(dialogs.asked,
             QStringList{"open " + QDir::toNativeSeparators(s.resultFile("")).chopped(1)});
    QVERIFY(s.control("Command1")->isEnabled());
    // Only page 0 shows: the opened answers begin the wizard afresh.
    QCOMPARE(s.visiblePages(), std::vector<int>{0});
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QStringLiteral("Demo"));
    QCOMPARE(answersShown(s), answersIn(answers));
    QCOMPARE(s.form.windowTitle(), "Demo.veltrane.json[*] - " + Title);
    QVERIFY(!s.form.isWindowModified());
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});

    // New: the pages as at the start, nothing open.
    press(s, Qt::Key_N);
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(s.form.windowTitle(), Title);
    // New leaves the pages as a default WizardState would fill them.
    QCOMPARE(answersShown(s), answersOf(WizardState{}, s.system));
}

void MenusAndDraftsTest::openOfAProjectSaysWhereCreateCodeWrites()
{
    // The project files are copied into a temporary folder away from the results folder, as a
    // project written before would stand.
    QTemporaryDir old;
    Session s;
    Dialogs dialogs(s.form);
    writeCode(s);
    for (const char *name : {"Demo.ebp", "Demo.ebf", "Demo.vbw"})
        QVERIFY(QFile::copy(s.resultFile(name), old.filePath(name)));

    dialogs.answers = {old.filePath("Demo.ebp")};
    action(s, "OpenAction")->trigger();
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QStringLiteral("Demo"));
    QCOMPARE(s.control<QLabel>("StatusLine")->text(),
             "The pages show the answers read back from \"" +
                 QDir::toNativeSeparators(old.filePath("Demo.ebp")) +
                 "\". CREATE CODE writes the result files to \"" +
                 QDir::toNativeSeparators(s.resultFile("")).chopped(1) +
                 "\", not beside the project.");
    // Nothing is open: the answers read back are a draft until saved.
    QCOMPARE(s.form.windowTitle(), Title);
    // A project read back is not an answers file, so the answers stay a draft until saved.
    QTRY_COMPARE(drafts(s.system).size(), 1);
    // The project joins Open Recent as its newest entry, with access key &1.
    QCOMPARE(recentEntries(s).first()->text(),
             "&1 " + QDir::toNativeSeparators(old.filePath("Demo.ebp")));
}

void MenusAndDraftsTest::openOfAFileThatCannotBeUsedKeepsThePages()
{
    Session s;
    Dialogs dialogs(s.form);
    answer(s);
    const Answers before = answersShown(s);
    const QString broken = s.system.under("broken.veltrane.json");
    // Valid JSON whose platform is not one the program knows.
    veltrane::testing::writeFile(broken, "{\"format\": 2, \"platform\": \"Palm\"}");
    // Choice 1 answers the question about unsaved answers with letting them go, so only the broken
    // file keeps the pages unchanged.
    s.messages.choices = {1}; // the pages' answers may go
    dialogs.answers = {broken};
    action(s, "OpenAction")->trigger();
    QCOMPARE(shownTexts(s.messages).back(),
             "The answers file \"" + QDir::toNativeSeparators(broken).toStdString() +
                 "\" cannot be used: the platform \"Palm\" is unknown: it must be one of "
                 "PocketPC, WinCE 2.11, CE HPC Pro, PC 2000. Nothing of it was taken over.");
    // Though discarding was allowed, a file that cannot be used leaves every answer in place.
    QCOMPARE(answersShown(s), before);
    QCOMPARE(s.form.windowTitle(), Title);
}

void MenusAndDraftsTest::unsavedAnswersAreAskedAboutBeforeTheyGo_data()
{
    QTest::addColumn<std::size_t>("choice");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("emptied");
    // choice is the button's index in the question, in the order the test checks below: 0 Save, 1
    // Discard them, 2 Cancel.
    QTest::newRow("save") << std::size_t{0} << true << true;
    QTest::newRow("discard") << std::size_t{1} << false << true;
    QTest::newRow("cancel") << std::size_t{2} << false << false;
}

void MenusAndDraftsTest::unsavedAnswersAreAskedAboutBeforeTheyGo()
{
    QFETCH(std::size_t, choice);
    QFETCH(bool, saved);
    QFETCH(bool, emptied);
    Session s;
    Dialogs dialogs(s.form);
    answer(s);
    const Answers typed = answersShown(s);
    // Used only when Save is chosen and asks where to save.
    dialogs.answers = {s.system.under("kept.veltrane.json")};
    s.messages.choices = {choice};
    action(s, "NewAction")->trigger();
    QCOMPARE(shownTexts(s.messages),
             std::vector<std::string>{"The pages hold answers that are not saved. Save them "
                                      "before the pages are filled anew?"});
    QCOMPARE(s.messages.answers.back(),
             (std::vector<std::string>{"&Save", "&Discard them", "Cancel"}));
    QCOMPARE(QFile::exists(s.system.under("kept.veltrane.json")), saved);
    if (saved)
        QCOMPARE(answersIn(s.system.under("kept.veltrane.json")), typed);
    QCOMPARE(s.control<QLineEdit>("Text1")->text().isEmpty(), emptied);
    // Answers as they stand need no question.
    action(s, "NewAction")->trigger();
    // After Save or Discard the pages are as new, so the second New asks nothing and one message
    // stays; after Cancel the answers remain and it asks again, making two.
    QCOMPARE(s.messages.shown.size(), emptied ? 1u : 2u);
}

void MenusAndDraftsTest::openRecentGreysOutAFileThatIsGone()
{
    Session s;
    // With no file ever saved or opened, Open Recent has no entries and is disabled.
    QVERIFY(!s.form.findChild<QMenu *>(QStringLiteral("RecentMenu"))->isEnabled());
    Dialogs dialogs(s.form);
    answer(s, QStringLiteral("First"));
    dialogs.answers = {s.system.under("first.veltrane.json")};
    action(s, "SaveAsAction")->trigger();
    action(s, "NewAction")->trigger();
    answer(s, QStringLiteral("Second"));
    dialogs.answers = {s.system.under("second.veltrane.json")};
    action(s, "SaveAsAction")->trigger();
    // The newest entry's file is removed before the menu fills, so it has to show greyed.
    QVERIFY(QFile::remove(s.system.under("second.veltrane.json")));

    QList<QAction *> entries = recentEntries(s);
    QCOMPARE(entries.size(), 2);
    // Entries come newest first, numbered from &1.
    QCOMPARE(entries[0]->text(),
             "&1 " + QDir::toNativeSeparators(s.system.under("second.veltrane.json")));
    QVERIFY(!entries[0]->isEnabled());
    QCOMPARE(entries[0]->toolTip(), QStringLiteral("This file is not there any more."));
    QVERIFY(entries[1]->isEnabled());
    entries[1]->trigger();
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QStringLiteral("First"));
    QCOMPARE(s.form.windowTitle(), "first.veltrane.json[*] - " + Title);

    // Another window, on the same home, shows the same list.
    Session other(s.system);
    QCOMPARE(recentEntries(other).size(), 2);
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});

    // Gone while the menu was open: it is named, and the pages stay.
    entries = recentEntries(s);
    // The file goes after the entries were built, so the entry is still enabled and triggering it
    // has to fail.
    QVERIFY(QFile::remove(s.system.under("first.veltrane.json")));
    entries[0]->trigger();
    QCOMPARE(shownTexts(s.messages),
             std::vector<std::string>{
                 "The answers file \"" +
                 QDir::toNativeSeparators(s.system.under("first.veltrane.json")).toStdString() +
                 "\" cannot be used: the file does not exist. Nothing of it was taken over."});
    // The failed open leaves the pages as they were.
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QStringLiteral("First"));
}

// Every change is in the draft a moment later; once saved, the draft goes.
void MenusAndDraftsTest::aChangeIsKeptAsADraftUntilSaved()
{
    Session s;
    Dialogs dialogs(s.form);
    // Two draft delays with nothing typed: untouched pages are never kept.
    QTest::qWait(2 * Form1::DraftDelay);
    QCOMPARE(drafts(s.system), QStringList{}); // nothing to keep yet
    answer(s);
    // Drafts are written a draft delay after a change, so the test waits for the file.
    QTRY_COMPARE(drafts(s.system), QStringList{"draft-1.veltrane.json"});
    const QString draft = draftPath(s.system, "draft-1.veltrane.json");
    QTRY_COMPARE(answersIn(draft), answersShown(s));
    s.type("Combo2", QStringLiteral("more.dll"));
    s.click("Command4");
    QTRY_COMPARE(answersIn(draft), answersShown(s));

    dialogs.answers = {s.system.under("saved.veltrane.json")};
    action(s, "SaveAction")->trigger();
    // Save removes the draft at once, with no waiting.
    QCOMPARE(drafts(s.system), QStringList{});
    s.goToPage(0);
    s.type("Text1", QStringLiteral("2"));
    QTRY_COMPARE(drafts(s.system).size(), 1);
    // The draft knows whose changes it holds.
    QCOMPARE(parseDraft(fileBytes(draftPath(s.system, drafts(s.system)[0])))->document,
             FilePath(s.system.under("saved.veltrane.json")));
    // CREATE CODE writes the same answers: the draft goes too.
    s.goToPage(4);
    s.click("Command7");
    // The draft goes once CREATE CODE has written the same answers.
    QCOMPARE(drafts(s.system), QStringList{});
}

// EXIT ends the program at once: a change made a moment before is in the draft.
void MenusAndDraftsTest::exitKeepsTheLastChangeInTheDraft()
{
    Session s;
    answer(s);
    s.goToPage(0);
    s.type("Text1", QStringLiteral("X"));
    // Command2 is EXIT; the change just typed had no time for the draft delay.
    s.click("Command2");
    QVERIFY(!s.form.isVisible());
    QCOMPARE(drafts(s.system).size(), 1);
    // The draft holds the name with the X typed just before EXIT.
    QCOMPARE(answersIn(draftPath(s.system, drafts(s.system)[0])).programName, "XDemo");
}

// A window ended before it saved; the next start offers its draft, which
// fills the pages as the answers file with those answers would.
void MenusAndDraftsTest::aDraftLeftIsRestoredExactly()
{
    FakeDesktopSystem home;
    Answers left;
    {
        Session first(home);
        answer(first);
        first.goToPage(1);
        auto *licence = first.control<QPlainTextEdit>("Text2");
        // Ctrl+End, Return and text add a line at the licence's end, so the draft carries an
        // edited licence too.
        QTest::keyClick(licence, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(licence, Qt::Key_Return);
        QTest::keyClicks(licence, QStringLiteral("Signed"));
        first.goToPage(3);
        // Page 3 gets a folder chosen and a file added with Command6, the one file to move the
        // summary counts.
        chooseFromList(first.control<QComboBox>("Combo3"), QStringLiteral("\\Temp\\"));
        first.type("Combo4", QStringLiteral("data.txt"));
        first.click("Command6");
        left = answersShown(first);
        QTRY_COMPARE(answersIn(draftPath(home, "draft-1.veltrane.json")), left);
    }

    Session second(home);
    QCOMPARE(second.control<QLineEdit>("Text1")->text(), QString()); // offered, not forced
    // 0 is Restore.
    second.messages.choices = {0};
    second.form.offerDraft();
    const auto shown = shownTexts(second.messages);
    QCOMPARE(shown.size(), 1u);
    QVERIFY2(shown[0].find("Veltrane kept these answers as a draft on ") == 0, shown[0].c_str());
    QVERIFY2(shown[0].find(", when it ended before they were saved. Restore them to the "
                           "pages?\n\nProgram name: Demo\nPlatform: PocketPC\nProcessor: "
                           "Arm\nLibraries to register: 1\nFiles to move: 1") != std::string::npos,
             shown[0].c_str());
    QCOMPARE(second.messages.answers.back(),
             (std::vector<std::string>{"&Restore", "&Discard", "&Keep it for later"}));
    QCOMPARE(answersShown(second), left);
    // Restored answers belong to no file, so the title stays unnamed.
    QCOMPARE(second.form.windowTitle(), Title);
    // The draft goes on as this window's, and is not offered to another.
    QCOMPARE(drafts(home), QStringList{"draft-1.veltrane.json"});
    // The restored draft now belongs to the second window, which is alive, so a third is offered
    // nothing.
    Session third(home);
    third.form.offerDraft();
    QCOMPARE(third.messages.shown.size(), 0u);
}

void MenusAndDraftsTest::aDraftLeftIsDiscardedOrKeptForLater()
{
    FakeDesktopSystem home;
    {
        Session first(home);
        answer(first);
        QTRY_COMPARE(drafts(home).size(), 1);
    }
    {
        Session later(home); // closing the question keeps the draft
        later.form.offerDraft();
        QCOMPARE(later.messages.shown.size(), 1u);
        QCOMPARE(later.control<QLineEdit>("Text1")->text(), QString());
    }
    // The draft survives the window that was only asked.
    QCOMPARE(drafts(home).size(), 1);
    Session discarding(home);
    // 1 is Discard, which deletes the draft and leaves the pages empty.
    discarding.messages.choices = {1};
    discarding.form.offerDraft();
    QCOMPARE(discarding.messages.shown.size(), 1u);
    QCOMPARE(drafts(home), QStringList{});
    QCOMPARE(discarding.control<QLineEdit>("Text1")->text(), QString());
}

void MenusAndDraftsTest::twoWindowsKeepTwoDrafts()
{
    FakeDesktopSystem home;
    // Held by pointer so the first window can be closed in the middle of the test.
    auto one = std::make_unique<Session>(home);
    Session two(home);
    answer(*one, QStringLiteral("One"));
    answer(two, QStringLiteral("Two"));
    const auto names = [&] {
        QStringList held;
        for (const QString &draft : drafts(home))
            held << QString::fromStdString(answersIn(draftPath(home, draft)).programName);
        return held;
    };
    // Each window writes its own draft; they are read back by program name.
    QTRY_COMPARE(names(), (QStringList{"One", "Two"}));

    // Neither is offered while its window lives.
    Session three(home);
    three.form.offerDraft();
    QCOMPARE(three.messages.shown.size(), 0u);
    // Closing window one leaves its draft without a living window, so the next offer shows it.
    one.reset();
    three.messages.choices = {0};
    three.form.offerDraft();
    QCOMPARE(three.control<QLineEdit>("Text1")->text(), QStringLiteral("One"));
}

void MenusAndDraftsTest::f1OpensTheManual()
{
    Session s;
    press(s, Qt::Key_F1, Qt::NoModifier);
    // The manual is written into the state folder and handed to the desktop from there.
    const QString manual = s.system.under(".local/state/veltrane/manual.html");
    // The fake system records each path it is asked to open, in native separators.
    QCOMPARE(s.system.opened, QStringList{QDir::toNativeSeparators(manual)});
    const QString page = QString::fromUtf8(fileBytes(manual));
    for (const char *section : {"The five pages", "Your answers: the menus and drafts",
                                "Where the wizard keeps its files", "Regenerating",
                                "Bringing in a project written before"})
        QVERIFY2(page.contains(QLatin1String(section)), section);
    // Not how to build it, nor pictures that are not there.
    for (const char *left : {"Two commands", "For developers", "docs/screenshots", "<img"})
        QVERIFY2(!page.contains(QLatin1String(left)), left);

    // openingFails makes the fake desktop refuse, to reach the message that names the manual's
    // path.
    s.system.openingFails = true;
    action(s, "ManualAction")->trigger();
    QCOMPARE(shownTexts(s.messages),
             std::vector<std::string>{"The manual \"" +
                                      QDir::toNativeSeparators(manual).toStdString() +
                                      "\" could not be opened: no application of this desktop "
                                      "opens it. Pls open it from your file manager."});
}

void MenusAndDraftsTest::aboutNamesTheVersionLicenceAndNotices()
{
    Session s;
    QString text;
    QString details;
    QStringList titles;
    // trigger() blocks while a modal box is shown, so a timer polling every 20 ms answers
    // whichever box is active.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Between two boxes no modal widget may be active; that tick just waits for the next.
        if (!box)
            return;
        titles << box->windowTitle();
        if (box->objectName() != QLatin1String("AboutBox")) {
            box->accept(); // Qt's own, then back to Veltrane's
            return;
        }
        text = box->text();
        details = box->detailedText();
        // Seen a second time, after Qt's box, the about box is closed with OK, which lets
        // trigger() return.
        if (titles.size() > 1) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        // On the first visit the About &Qt button opens Qt's own box over it.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QLatin1String("About &Qt"))
                button->click();
        }
    });
    closer.start(20);
    action(s, "AboutAction")->trigger();
    // Every visit adds a title: the about box, Qt's box, then the about box again.
    QCOMPARE(titles, (QStringList{"About Veltrane", "About Qt", "About Veltrane"}));
    QVERIFY2(text.startsWith(QStringLiteral("Veltrane " VELTRANE_VERSION "\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Released under the MIT licence.")), qPrintable(text));
    QVERIFY(details.contains(QStringLiteral("Permission is hereby granted")));
    QVERIFY(details.contains(QStringLiteral("Third-party notices")));
    QVERIFY(details.contains(QStringLiteral("LGPL-3.0")));
}

void MenusAndDraftsTest::placeOnScreen_data()
{
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    // A 535 x 396 window asked for at 145, 113.
    const QRect window(145, 113, 535, 396);
    QTest::newRow("fits") << window << QRect(0, 0, 1280, 1024) << window;
    QTest::newRow("scale 2 on 1280 x 1024: centred")
        << window << QRect(0, 0, 640, 512) << QRect(52, 58, 535, 396);
    QTest::newRow("a panel on the left")
        << window << QRect(200, 0, 1080, 1024) << QRect(472, 314, 535, 396);
    QTest::newRow("larger than the screen: its corner on it")
        << window << QRect(0, 24, 400, 300) << QRect(0, 24, 535, 396);
    // An empty area leaves the window where it was asked.
    QTest::newRow("no screen known") << window << QRect() << window;
}

void MenusAndDraftsTest::placeOnScreen()
{
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    // Qualified so the call reaches the library function, not this slot of the same name.
    QCOMPARE(veltrane::placeOnScreen(wanted, available), placed);
}

// Run at scale 1, 1.5 and 2 on a screen of 1280 x 1024 (tests/ui/CMakeLists.txt).
void MenusAndDraftsTest::windowOpensWhollyOnItsScreen()
{
    Session s;
    // The available area leaves out the desktop's panels, so the window must fit inside what
    // remains.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(screen.contains(s.form.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                                .arg(s.form.x())
                                                                .arg(s.form.y())
                                                                .arg(s.form.width())
                                                                .arg(s.form.height())
                                                                .arg(screen.width())
                                                                .arg(screen.height())));
}

// QTEST_MAIN makes the QApplication and runs every slot; the moc include compiles the Q_OBJECT
// code of a class declared in this source.
QTEST_MAIN(MenusAndDraftsTest)
#include "menus_and_drafts_test.moc"
