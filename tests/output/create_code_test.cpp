// CREATE CODE from the wizard's state to the files on disk, over the POSIX
// system in a temporary home with the bundled templates.
#include "create_code.h"

#include "answers_file.h"
#include "create_code_ending.h"
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "file_access.h"
#include "memory_system.h"
#include "messages.h"
#include "recording_messages.h"
#include "test_files.h"
#include "user_actions.h"
#include "wizard.h"
#include "wizard_run.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::Ending;
using testing::endingOf;
using testing::FakeDesktopSystem;
using testing::RecordingMessages;
using testing::WizardRun;
using testing::writeFile;

std::string sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

class CreateCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto ready = ensureDataFolders(system.dataLocations());
        ASSERT_TRUE(ready) << ready.error().reason;
        run.choosePlatform("PocketPC");
        run.chooseProcessor("Arm");
        run.state().programName = "Demo";
    }

    QString result(const QString &name) const { return system.under("Orrisk/CodeResult/" + name); }
    FilePath resultPath(const QString &name) const { return FilePath(result(name)); }

    Answers writtenAnswers() const
    {
        const auto read = readAnswersFile(resultPath("Demo.veltrane.json"));
        EXPECT_TRUE(read) << read.error().reason;
        return read.value_or(Answers{});
    }

    // Every result file is what the answers beside it make, and the record
    // there names exactly their bytes: the four belong together.
    void expectASetThatBelongsTogether()
    {
        const Answers answers = writtenAnswers();
        for (const char *extension : {"ebp", "ebf", "vbw"}) {
            EXPECT_EQ(
                answers.written.at(extension),
                std::vector<std::string>{sha256(contents(result(QString("Demo.") + extension)))})
                << extension;
        }
        EXPECT_EQ(answers, [&] {
            Answers expected = answersOf(run.state(), system);
            expected.written = answers.written;
            return expected;
        }());
    }

    FakeDesktopSystem system;
    WizardRun run{system};
};

TEST_F(CreateCode, WritesTheResultFilesWithTheirAnswersAndOpensTheProject)
{
    run.addLibrary("mylib.dll");
    run.applyMove("data.txt", "\\Temp\\");

    EXPECT_EQ(run.create(), Ending::Written);
    EXPECT_EQ(run.messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(QDir(result("")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
    EXPECT_EQ(contents(result("Demo.vbw")),
              contents(system.under("Orrisk/CodeBase/SetInstalP.vbw")));
    EXPECT_EQ(system.opened, QStringList{result("Demo.ebp")});
    EXPECT_FALSE(run.state().navigationEnabled);

    const Answers answers = writtenAnswers();
    EXPECT_EQ(answers.platform, "PocketPC");
    EXPECT_EQ(answers.processor, "Arm");
    EXPECT_EQ(answers.programName, "Demo");
    const std::vector<Answers::Entry> entries{
        {Answers::Entry::Kind::Library, "mylib.dll", {}, {}},
        {Answers::Entry::Kind::File, "data.txt", "\\Temp\\", {}}};
    EXPECT_EQ(answers.entries, entries);
    expectASetThatBelongsTogether();
}

// The answers file holds all it takes: replayed on a fresh start, the same
// answers make the same bytes, whatever they hold.
TEST_F(CreateCode, TheAnswersWrittenMakeTheSameFilesAgain)
{
    for (const char *name : {"a.dll", "Basic.exe", "b.dll", "Tool.exe"})
        writeFile(system.under(QString("Orrisk/PPC/Arm/") + name), "x");
    run.addLibrary("first.dll");
    run.tickRuntime();
    run.cancelLibrary("a.dll", 1);
    run.wizard.chooseOtherLanguage();
    run.typeExtension("ab\xe9");
    run.state().programName = "Caf\xe9 Demo";
    run.state().licenceText = "He said \"hi\"\r\non two lines \x80";
    run.addLibrary("mylib.dll");
    run.applyMove("data.txt", "\\Temp\\");
    ASSERT_EQ(run.create(), Ending::Written);
    const auto read = readAnswersFile(resultPath("Caf\u00e9 Demo.veltrane.json"));
    ASSERT_TRUE(read) << read.error().reason;

    WizardRun again(system);
    const Replay replay = replayAnswers(again.wizard, system, *read);
    EXPECT_TRUE(replay.applied());
    EXPECT_EQ(replay.texts(), std::vector<UserText>{});
    const QString preview = system.under("preview");
    CreateCodeRequest request;
    request.outputFolder = FilePath(preview);
    request.open = false;
    const auto report = again.runCreateCode(request);
    ASSERT_TRUE(report) << report.error().reason;

    const QStringList names{"Caf\u00e9 Demo.ebp", "Caf\u00e9 Demo.ebf", "Caf\u00e9 Demo.vbw",
                            "Caf\u00e9 Demo.veltrane.json"};
    for (const QString &name : names)
        EXPECT_EQ(contents(preview + "/" + name), contents(result(name))) << name.toStdString();
    EXPECT_EQ(system.opened.size(), 1);
}

// A result file that may hold someone's work (edited after Veltrane wrote it,
// different with no record of Veltrane's beside it, or too large to compare)
// is replaced only when the user says so; nothing at all is written otherwise.
TEST_F(CreateCode, AHandEditIsReplacedOnlyWhenAllowed)
{
    const struct {
        const char *name;
        std::function<void()> edit;
        std::string fact;
    } edits[] = {
        {"recorded",
         [&] { writeFile(result("Demo.ebf"), contents(result("Demo.ebf")) + "' my own line\r\n"); },
         "Demo.ebf was changed after Veltrane wrote it."},
        {"no record",
         [&] {
             writeFile(result("Demo.ebf"), contents(result("Demo.ebf")) + "' my own line\r\n");
             QFile::remove(result("Demo.veltrane.json"));
         },
         "Demo.ebf is not what Veltrane would write, and no answers file beside it records that "
         "Veltrane wrote it."},
        {"too large to compare",
         [&] {
             QFile huge(result("Demo.ebf"));
             ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
             huge.resize(64 * 1024 * 1024 + 1); // sparse: costs no disk
         },
         "Demo.ebf cannot be read (it is larger than 64 MB, more than Veltrane reads to "
         "compare), so Veltrane cannot tell whether it was changed by hand."},
    };
    const struct {
        const char *name;
        HandEdits handEdits;
        std::vector<bool> replies;
        bool replaced;
    } handlings[] = {
        {"asked, No", HandEdits::Ask, {false}, false},
        {"asked, Yes", HandEdits::Ask, {true}, true},
        {"refused", HandEdits::Refuse, {}, false},
        {"forced", HandEdits::Replace, {}, true},
    };
    for (const auto &edit : edits) {
        for (const auto &c : handlings) {
            SCOPED_TRACE(std::string(edit.name) + ", " + c.name);
            QDir(result("")).removeRecursively();
            run.state().licenceText = "The first licence";
            ASSERT_EQ(run.create(), Ending::Written);
            edit.edit();
            const qint64 editedSize = QFileInfo(result("Demo.ebf")).size();
            const QByteArray answers = contents(result("Demo.veltrane.json"));
            run.state().licenceText = "A new licence";
            run.messages.shown.clear();
            run.messages.replies = c.replies;

            CreateCodeRequest request;
            request.handEdits = c.handEdits;
            const auto outcome = run.runCreateCode(request);
            EXPECT_EQ(endingOf(outcome), c.replaced ? Ending::Written : Ending::HandEdited);
            if (!outcome) {
                EXPECT_EQ(outcome.error().reason, edit.fact);
                EXPECT_EQ(outcome.error().files, std::vector<FilePath>{resultPath("Demo.ebf")});
            }
            const std::vector<Message> asked{
                {UserText::verbatim(edit.fact), MessageIcon::Question}};
            EXPECT_EQ(run.messages.shown,
                      c.handEdits == HandEdits::Ask ? asked : std::vector<Message>{});
            EXPECT_EQ(contents(result("Demo.ebf")).contains("A new licence"), c.replaced);
            EXPECT_EQ(QFileInfo(result("Demo.ebf")).size() == editedSize, !c.replaced);
            EXPECT_EQ(contents(result("Demo.veltrane.json")) == answers, !c.replaced);
        }
    }
}

// The questions are asked with the folder let go: a file that is changed
// again each time the user allows it is asked about twice, and the third look
// refuses rather than asks for ever, writing nothing.
TEST_F(CreateCode, FilesThatKeepChangingWhileAskedAreNotWritten)
{
    ASSERT_EQ(run.create(), Ending::Written);
    const QString form = result("Demo.ebf");
    writeFile(form, contents(form) + "' mine\r\n");
    const QByteArray answers = contents(result("Demo.veltrane.json"));
    run.state().licenceText = "A new licence";

    int asked = 0;
    CreateCodeRequest request;
    request.confirmReplace = [&](const HandEditedFile &) {
        writeFile(form, contents(form) + "' and more of mine\r\n");
        ++asked;
        return true;
    };
    const auto outcome = run.runCreateCode(request);
    EXPECT_EQ(asked, 2);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, Failure::Kind::Refused);
    EXPECT_EQ(outcome.error().reason,
              "The result files in " + quotedPath(FilePath(system.under("Orrisk/CodeResult"))) +
                  " keep changing while Veltrane is about to write them. No result file was "
                  "written.");
    EXPECT_TRUE(contents(form).endsWith("' and more of mine\r\n' and more of mine\r\n"));
    EXPECT_EQ(contents(result("Demo.veltrane.json")), answers);
}

// What each press did takes the place of what the press before did: what was
// written and kept, the answers file too, or the file the user chose to keep.
TEST_F(CreateCode, TheNoticeSaysWhatWasWrittenAndWhatWasKept)
{
    const std::string folder = result("").chopped(1).toStdString();
    const struct {
        const char *name;
        std::function<void()> act;
        std::vector<bool> replies;
        std::string notice; // empty: none
    } presses[] = {
        {"first",
         [] {},
         {},
         "Written in \"" + folder + "\": Demo.ebp, Demo.ebf, Demo.vbw and Demo.veltrane.json."},
        {"nothing changed",
         [] {},
         {},
         "Nothing written in \"" + folder +
             "\": Demo.ebp, Demo.ebf, Demo.vbw and Demo.veltrane.json are already as CREATE CODE "
             "writes them."},
        {"the licence",
         [&] { run.state().licenceText = "Another licence"; },
         {},
         "Written in \"" + folder +
             "\": Demo.ebf and Demo.veltrane.json. Kept as they were: Demo.ebp and Demo.vbw."},
        {"the answers alone",
         [&] { QFile::remove(result("Demo.veltrane.json")); },
         {},
         "Written in \"" + folder +
             "\": Demo.veltrane.json. Kept as they were: Demo.ebp, Demo.ebf and Demo.vbw."},
        {"No to a hand edit",
         [&] {
             writeFile(result("Demo.ebf"), contents(result("Demo.ebf")) + "' mine\r\n");
             run.state().licenceText = "A third licence";
         },
         {false},
         "Nothing written in \"" + folder +
             "\": Demo.ebf kept as it was, so that the files there still belong together."},
        {"refused", [&] { run.state().programName.clear(); }, {}, ""},
    };
    for (const auto &press : presses) {
        SCOPED_TRACE(press.name);
        press.act();
        run.messages.replies = press.replies;
        run.runCreateCode();
        const Notice *notice = run.state().notices.find(NoticeSubject::Result);
        EXPECT_EQ(notice ? notice->text.english() : "", press.notice);
        if (notice) {
            EXPECT_EQ(notice->folder, folder);
        }
    }
}

// A file edited to exactly what would be written loses nothing: it is left
// as it is, unasked.
TEST_F(CreateCode, AFileThatHoldsWhatWouldBeWrittenIsLeftUnasked)
{
    run.state().licenceText = "Changed";
    ASSERT_EQ(run.create(), Ending::Written);
    const QByteArray newForm = contents(result("Demo.ebf"));
    run.state().licenceText = "Changed again";
    ASSERT_EQ(run.create(), Ending::Written);
    writeFile(result("Demo.ebf"), newForm);
    run.state().licenceText = "Changed";
    run.messages.shown.clear();
    EXPECT_EQ(run.create(), Ending::Written);
    EXPECT_EQ(run.messages.texts(), std::vector<std::string>{});
    EXPECT_EQ(contents(result("Demo.ebf")), newForm);
    expectASetThatBelongsTogether();
}

TEST_F(CreateCode, CheckNamesTheFilesThatWouldChangeAndWritesNothing)
{
    CreateCodeRequest check;
    check.checkOnly = true;
    QDir(result("")).removeRecursively();

    auto report = run.runCreateCode(check);
    ASSERT_EQ(endingOf(report), Ending::OutOfDate);
    EXPECT_EQ(report->differing,
              (std::vector<FilePath>{resultPath("Demo.ebp"), resultPath("Demo.ebf"),
                                     resultPath("Demo.vbw")}));
    EXPECT_FALSE(QFileInfo::exists(result("")));
    EXPECT_TRUE(system.opened.isEmpty());

    ASSERT_EQ(run.create(), Ending::Written);
    EXPECT_EQ(run.create(check), Ending::UpToDate);

    run.state().licenceText = "Another licence";
    report = run.runCreateCode(check);
    ASSERT_EQ(endingOf(report), Ending::OutOfDate);
    EXPECT_EQ(report->differing, std::vector<FilePath>{resultPath("Demo.ebf")});
    EXPECT_EQ(system.opened.size(), 1);
    EXPECT_EQ(run.messages.texts(), std::vector<std::string>{});
}

// A result file that is a link is never written through nor replaced: one
// that leads to the very bytes to be written is up to date and left alone,
// one that would have to change is refused, by the check and by the writing.
TEST_F(CreateCode, ALinkIsUpToDateWhileItLeadsToWhatWouldBeWritten)
{
    ASSERT_EQ(run.create(), Ending::Written);
    const QString outside = system.under("outside.ebf");
    ASSERT_TRUE(QFile::rename(result("Demo.ebf"), outside));
    ASSERT_TRUE(QFile::link(outside, result("Demo.ebf")));
    const QByteArray form = contents(outside);
    CreateCodeRequest check;
    check.checkOnly = true;

    EXPECT_EQ(run.create(check), Ending::UpToDate);
    const auto kept = run.runCreateCode();
    ASSERT_EQ(endingOf(kept), Ending::Written) << kept.error().reason;
    EXPECT_TRUE(kept->written.empty());

    run.state().licenceText = "Another licence";
    const auto outOfDate = run.runCreateCode(check);
    ASSERT_EQ(endingOf(outOfDate), Ending::OutOfDate);
    EXPECT_EQ(outOfDate->differing, std::vector<FilePath>{resultPath("Demo.ebf")});
    const auto refusedLink = run.runCreateCode();
    ASSERT_EQ(endingOf(refusedLink), Ending::Refused);
    EXPECT_NE(
        refusedLink.error().reason.english().find("and Veltrane does not write through links"),
        std::string::npos)
        << refusedLink.error().reason;
    EXPECT_TRUE(QFileInfo(result("Demo.ebf")).isSymLink());
    EXPECT_EQ(contents(outside), form);
}

// An answers file is written only when it can be read back: a licence that
// grows past the reader's limit in UTF-8 is refused, and nothing is written.
TEST_F(CreateCode, AnswersTooLargeToBeReadBackAreRefused)
{
    ASSERT_EQ(run.create(), Ending::Written);
    const QByteArray before = contents(result("Demo.veltrane.json"));
    const QByteArray form = contents(result("Demo.ebf"));
    // Each of these bytes of the code page takes three in UTF-8.
    run.state().licenceText = std::string(std::size_t{22} * 1024 * 1024, '\x80');
    const auto refusedLicence = run.runCreateCode();
    ASSERT_EQ(endingOf(refusedLicence), Ending::Refused);
    EXPECT_EQ(refusedLicence.error().reason,
              "The answers file \"" + result("Demo.veltrane.json").toStdString() +
                  "\" cannot be written: it would hold 67 MB, more than the 64 MB that Veltrane "
                  "reads back, so no run could use it (the licence text alone takes 66 MB of it "
                  "in UTF-8). No result file was written.");
    EXPECT_EQ(contents(result("Demo.veltrane.json")), before);
    EXPECT_EQ(contents(result("Demo.ebf")), form);
}

// What stands in the workspace template's place is named for what it is.
TEST_F(CreateCode, AWorkspaceTemplateThatCannotBeCopiedIsNamedAndNothingIsWritten)
{
    const QString workspace = system.under("Orrisk/CodeBase/SetInstalP.vbw");
    const std::string shown = "The workspace template \"" + workspace.toStdString() + "\" ";
    const struct {
        const char *name;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"missing", [] {},
         shown + "is missing from the CodeBase folder. No result file was written. Pls put it "
                 "back, or remove the CodeBase folder and start the wizard again to get the "
                 "templates that come with it."},
        {"a folder", [&] { QDir().mkdir(workspace); },
         shown + "cannot be read: it is a folder, not a file. No result file was written."},
        {"a named pipe", [&] { mkfifo(QFile::encodeName(workspace).constData(), 0600); },
         shown + "cannot be read: it is not a plain file but a named pipe, a device or a socket. "
                 "No result file was written."},
        {"a loop of links", [&] { QFile::link(workspace, workspace); },
         shown + "cannot be read: it is a link that leads back to itself through a loop of "
                 "links. No result file was written."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(workspace);
        QDir().rmdir(workspace);
        c.make();
        const auto outcome = run.runCreateCode();
        ASSERT_EQ(endingOf(outcome), Ending::Refused);
        EXPECT_EQ(outcome.error().reason, c.message);
        EXPECT_EQ(QDir(result("")).entryList(QDir::Files), QStringList());
        EXPECT_TRUE(run.state().navigationEnabled);
    }
}

// The writing fails at each of its steps in turn: the answers file with the
// record of both versions, each result file, the final answers file. The
// message says truthfully what was replaced, and the next run, with other
// answers still, finishes the set without calling a file changed by hand.
TEST_F(CreateCode, AFailedStepLeavesASetTheNextRunFinishes)
{
    const FilePath ebp = resultPath("Demo.ebp");
    const FilePath ebf = resultPath("Demo.ebf");
    const FilePath vbw = resultPath("Demo.vbw");
    const FilePath answers = resultPath("Demo.veltrane.json");
    const auto noSpace = [](const FilePath &file) {
        return "The file \"" + file.native().toStdString() +
               "\" could not be written: no space left on device. ";
    };
    const struct {
        std::size_t failingStep;
        Ending ending;
        std::string said;
        std::vector<FilePath> replaced;
    } cases[] = {
        {0, Ending::Disk, noSpace(answers) + "No result file was written.", {}},
        {1,
         Ending::Unfinished,
         noSpace(ebp) + "Demo.veltrane.json was replaced; Demo.ebp, Demo.ebf and Demo.vbw were "
                        "kept as they were.",
         {answers}},
        {2,
         Ending::Unfinished,
         noSpace(ebf) + "Demo.veltrane.json and Demo.ebp were replaced; Demo.ebf and Demo.vbw "
                        "were kept as they were.",
         {answers, ebp}},
        {3,
         Ending::Unfinished,
         noSpace(vbw) + "Demo.veltrane.json, Demo.ebp and Demo.ebf were replaced; Demo.vbw was "
                        "kept as it was.",
         {answers, ebp, ebf}},
        {4,
         Ending::Unfinished,
         noSpace(answers) + "Demo.veltrane.json, Demo.ebp, Demo.ebf and Demo.vbw were replaced.",
         {answers, ebp, ebf, vbw}},
    };
    const auto changeTemplates = [&](const QByteArray &mark) {
        for (const char *file :
             {"Orrisk/CodeBase/SetInstalP.ebp", "Orrisk/CodeBase/SetInstalP.vbw"}) {
            const QString path = system.under(file);
            writeFile(path, contents(path) + "' " + mark + "\r\n");
        }
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failingStep);
        QDir(result("")).removeRecursively();
        run.state().licenceText = "First";
        ASSERT_EQ(run.create(), Ending::Written);

        // Every file changes: the licence, and the project and workspace templates.
        changeTemplates("second");
        run.choosePlatform("PocketPC");
        run.state().licenceText = "Second";
        std::size_t step = 0;
        CreateCodeRequest failing;
        failing.handEdits = HandEdits::Refuse;
        failing.commitSeam = [&](const FilePath &) -> Expected<void, std::string> {
            if (step++ == c.failingStep)
                return Unexpected(std::string("No space left on device"));
            return {};
        };
        const auto failed = run.runCreateCode(failing);
        ASSERT_EQ(endingOf(failed), c.ending);
        EXPECT_EQ(failed.error().reason, c.said);
        EXPECT_EQ(failed.error().files, c.replaced);

        changeTemplates("third");
        run.choosePlatform("PocketPC");
        run.state().licenceText = "Third";
        CreateCodeRequest refuse;
        refuse.handEdits = HandEdits::Refuse;
        const auto finished = run.runCreateCode(refuse);
        ASSERT_EQ(endingOf(finished), Ending::Written) << finished.error().reason;
        expectASetThatBelongsTogether();
        EXPECT_EQ(QDir(result("")).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
    }
}

// A run of another computer that holds the folder (a network share, where
// whether it still runs cannot be told) is named with its computer, and the
// message says when to remove the lock.
TEST_F(CreateCode, ALockOfAnotherComputerIsNamedWithIt)
{
#ifdef _WIN32
    GTEST_SKIP() << "the system lock keeps the lock file from being written";
#else
    ASSERT_TRUE(QDir().mkpath(result("")));
    QLockFile held(result(".veltrane.lock"));
    ASSERT_TRUE(held.tryLock());
    writeFile(result(".veltrane.lock"), "4242\nveltrane\nbuild-server\n");
    CreateCodeRequest request;
    request.lockWait = 50;
    const auto busy = run.runCreateCode(request);
    ASSERT_EQ(endingOf(busy), Ending::Busy);
    EXPECT_EQ(busy.error().reason,
              "The result files in \"" + result("").chopped(1).toStdString() +
                  "\" are locked by a run of Veltrane on the computer \"build-server\" (process "
                  "4242), as .veltrane.lock there says. No result file was written. Pls try again "
                  "when that run has finished; if no run of Veltrane goes on there (the folder "
                  "was copied or synced from it), remove .veltrane.lock and try again.");
    EXPECT_EQ(QDir(result("")).entryList(QDir::Files | QDir::Hidden),
              QStringList{".veltrane.lock"});
#endif
}

// One run at a time writes a result set; a lock that a run which died left
// behind is taken over.
TEST_F(CreateCode, OneRunAtATimeWritesTheSameResultFiles)
{
    ASSERT_TRUE(QDir().mkpath(result("")));
    {
        QLockFile held(result(".veltrane.lock"));
        ASSERT_TRUE(held.tryLock());
        CreateCodeRequest request;
        request.lockWait = 50;
        const auto busy = run.runCreateCode(request);
        ASSERT_EQ(endingOf(busy), Ending::Busy);
        EXPECT_EQ(busy.error().reason.english().rfind("The result files in \"" +
                                                          result("").chopped(1).toStdString() +
                                                          "\" are being written by another run of "
                                                          "Veltrane (process ",
                                                      0),
                  0u)
            << busy.error().reason;
        EXPECT_EQ(QDir(result("")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{".veltrane.lock"});
    }
    // A process number that no process has, on this host.
    writeFile(result(".veltrane.lock"),
              "2147483600\nveltrane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_EQ(run.create(), Ending::Written);
    // Empty: its maker died as it made it.
    writeFile(result(".veltrane.lock"), "");
    QFile lockFile(result(".veltrane.lock"));
    ASSERT_TRUE(lockFile.open(QIODevice::ReadWrite));
    lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                         QFileDevice::FileModificationTime);
    lockFile.close();
    run.state().licenceText = "Changed";
    EXPECT_EQ(run.create(), Ending::Written);
    EXPECT_EQ(QDir(result("")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
}

// What a run stopped on its way left is cleared by the next; files of the
// user's stay, also those that look alike.
TEST_F(CreateCode, TemporaryFilesOfARunThatDiedAreCleared)
{
    ASSERT_EQ(run.create(), Ending::Written);
    writeFile(result(".veltrane-Ab3dE9.tmp"), "half");
    writeFile(result(".veltrane-xYz123.tmp"), "half");
    writeFile(result("Demo.ebf.backup"), "mine");
    writeFile(result("Demo.ebf.Ab3dE9"), "mine too");
    writeFile(result(".veltrane-mine.tmp"), "and this");
    run.state().licenceText = "Changed";
    ASSERT_EQ(run.create(), Ending::Written);
    EXPECT_EQ(QDir(result("")).entryList(QDir::Files | QDir::Hidden),
              QStringList({".veltrane-mine.tmp", "Demo.ebf", "Demo.ebf.Ab3dE9", "Demo.ebf.backup",
                           "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
}

} // namespace
} // namespace veltrane
