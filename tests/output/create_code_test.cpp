// CREATE CODE from the wizard's state to the files on disk, over the POSIX
// platform in a temporary home with the bundled templates.
#include "create_code.h"

#include "answers_file.h"
#include "fake_desktop_platform.h"
#include "memory_platform.h"
#include "messages.h"
#include "result_writer.h"
#include "wizard.h"
#include "test_files.h"
#include "user_actions.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::writeFile;

using testing::FakeDesktopPlatform;
using testing::RecordingMessages;

std::vector<std::string> texts(const RecordingMessages &messages)
{
    return messages.texts();
}

// A start of the wizard on a fresh home, as the window or `generate` makes it.
struct WizardRun : testing::UserActions {
    explicit WizardRun(FakeDesktopPlatform &platform)
        : UserActions(wizard), platform(platform), wizard(platform, messages)
    {
        wizard.Form_Load();
    }

    WizardState &state() { return wizard.state(); }

    CreateCodeStatus createCode(CreateCodeRequest request = {})
    {
        return runCreateCode(wizard, platform, messages, request);
    }

    FakeDesktopPlatform &platform;
    RecordingMessages messages;
    Wizard wizard;
};

class CreateCode : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto ready = ensureDataFolders(platform, "~");
        ASSERT_TRUE(ready.ok) << ready.error;
        run.choosePlatform("PocketPC");
        run.chooseProcessor("Arm");
        run.state().programName = "Demo";
    }

    QString result(const QString &name) const
    {
        return platform.under("Orrisk/CodeResult/" + name);
    }

    Answers writtenAnswers() const
    {
        const auto read = readAnswersFile(result("Demo.veltrane.json"));
        EXPECT_TRUE(read.answers) << read.error;
        return read.answers.value_or(Answers{});
    }

    FakeDesktopPlatform platform;
    WizardRun run{platform};
};

std::string sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

TEST_F(CreateCode, WritesTheResultFilesWithTheirAnswersAndOpensTheProject)
{
    run.addLibrary("mylib.dll");
    run.applyMove("data.txt", "\\Temp\\");

    EXPECT_EQ(run.createCode(), CreateCodeStatus::Written);
    EXPECT_EQ(texts(run.messages), std::vector<std::string>{});
    EXPECT_EQ(QDir(result("")).entryList(QDir::Files, QDir::Name),
              QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
    EXPECT_EQ(contents(result("Demo.vbw")),
              contents(platform.under("Orrisk/CodeBase/SetInstalP.vbw")));
    EXPECT_EQ(platform.opened, QStringList{result("Demo.ebp")});
    EXPECT_FALSE(run.state().navigationEnabled);

    const Answers answers = writtenAnswers();
    EXPECT_EQ(answers.platform, "PocketPC");
    EXPECT_EQ(answers.processor, "Arm");
    EXPECT_EQ(answers.programName, "Demo");
    const std::vector<Answers::Entry> entries{
        {Answers::Entry::Kind::Library, "mylib.dll", {}},
        {Answers::Entry::Kind::File, "data.txt", "\\Temp\\"}};
    EXPECT_EQ(answers.entries, entries);
    for (const char *extension : {"ebp", "ebf", "vbw"}) {
        EXPECT_EQ(answers.written.at(extension),
                  sha256(contents(result(QString("Demo.") + extension))))
            << extension;
    }
}

// The answers file holds all it takes: replayed on a fresh start, the same
// answers make the same bytes, whatever they hold.
TEST_F(CreateCode, TheAnswersWrittenMakeTheSameFilesAgain)
{
    for (const char *name : {"a.dll", "Basic.exe", "b.dll", "Tool.exe"})
        writeFile(platform.under(QString("Orrisk/PPC/Arm/") + name), "x");
    run.tickRuntime();
    run.wizard.Option2_Click();
    run.state().extension = "ab\xe9";
    run.state().programName = "Caf\xe9 Demo";
    run.state().licenceText = "He said \"hi\"\r\non two lines \x80";
    run.addLibrary("mylib.dll");
    run.applyMove("data.txt", "\\Temp\\");
    run.addLibrary("late.dll");
    ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
    const auto read = readAnswersFile(result("Caf\u00e9 Demo.veltrane.json"));
    ASSERT_TRUE(read.answers) << read.error;

    WizardRun again(platform);
    const Replay replay = replayAnswers(again.wizard, platform, *read.answers);
    EXPECT_TRUE(replay.applied);
    EXPECT_EQ(replay.problems, std::vector<std::string>{});
    const QString preview = platform.under("preview");
    CreateCodeRequest request;
    request.outputFolder = preview;
    request.open = false;
    ASSERT_EQ(again.createCode(request), CreateCodeStatus::Written) << texts(again.messages)[0];

    const QStringList names{"Caf\u00e9 Demo.ebp", "Caf\u00e9 Demo.ebf", "Caf\u00e9 Demo.vbw",
                            "Caf\u00e9 Demo.veltrane.json"};
    for (const QString &name : names) {
        EXPECT_EQ(contents(preview + "/" + name), contents(result(name))) << name.toStdString();
    }
    EXPECT_EQ(platform.opened.size(), 1);
}

// A result file edited after it was written is replaced only when the user
// says so; nothing at all is written otherwise.
TEST_F(CreateCode, AHandEditIsReplacedOnlyWhenAllowed)
{
    struct Case {
        const char *name;
        HandEdits handEdits;
        std::vector<bool> replies;
        CreateCodeStatus status;
        bool replaced;
        std::vector<Message> said;
    };
    const std::string question =
        "Demo.ebf was changed after Veltrane wrote it. Replace it and lose those changes?";
    const Case cases[] = {
        {"asked, No", HandEdits::Ask, {false}, CreateCodeStatus::HandEditsKept, false,
         {{question, MessageIcon::Question}}},
        {"asked, Yes", HandEdits::Ask, {true}, CreateCodeStatus::Written, true,
         {{question, MessageIcon::Question}}},
        {"refused", HandEdits::Refuse, {}, CreateCodeStatus::HandEditsKept, false,
         {{"Demo.ebf was changed after Veltrane wrote it.\nNo result file was written, so that "
           "those changes are kept. To replace them all the same, give --force.",
           MessageIcon::Critical}}},
        {"forced", HandEdits::Replace, {}, CreateCodeStatus::Written, true, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(result("")).removeRecursively();
        run.state().licenceText = "The first licence";
        ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
        const QByteArray written = contents(result("Demo.ebf"));
        const QByteArray answers = contents(result("Demo.veltrane.json"));
        writeFile(result("Demo.ebf"), written + "' my own line\r\n");
        run.state().licenceText = "A new licence";
        run.messages.shown.clear();
        run.messages.replies = c.replies;

        CreateCodeRequest request;
        request.handEdits = c.handEdits;
        EXPECT_EQ(run.createCode(request), c.status);
        EXPECT_EQ(run.messages.shown, c.said);
        EXPECT_EQ(contents(result("Demo.ebf")).contains("' my own line"), !c.replaced);
        EXPECT_EQ(contents(result("Demo.ebf")).contains("A new licence"), c.replaced);
        EXPECT_EQ(contents(result("Demo.veltrane.json")) == answers, !c.replaced);
    }
}

TEST_F(CreateCode, FilesWithoutARecordOrAsTheyWouldBeWrittenAreReplacedUnasked)
{
    ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
    // Written by hand or by an earlier version: no answers file beside them.
    QFile::remove(result("Demo.veltrane.json"));
    writeFile(result("Demo.ebf"), "by hand\r\n");
    ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
    EXPECT_NE(contents(result("Demo.ebf")), "by hand\r\n");

    // Edited, but to exactly what would be written now: nothing is lost.
    run.state().licenceText = "Changed";
    ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
    const QByteArray newForm = contents(result("Demo.ebf"));
    run.state().licenceText = "Changed again";
    ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
    writeFile(result("Demo.ebf"), newForm);
    run.state().licenceText = "Changed";
    run.messages.shown.clear();
    EXPECT_EQ(run.createCode(), CreateCodeStatus::Written);
    EXPECT_EQ(texts(run.messages), std::vector<std::string>{});
    EXPECT_EQ(contents(result("Demo.ebf")), newForm);
}

TEST_F(CreateCode, CheckNamesTheFilesThatWouldChangeAndWritesNothing)
{
    CreateCodeRequest check;
    check.checkOnly = true;
    QDir(result("")).removeRecursively();

    EXPECT_EQ(run.createCode(check), CreateCodeStatus::OutOfDate);
    EXPECT_EQ(texts(run.messages),
              std::vector<std::string>{
                  "These result files are not up to date with the answers:\n" +
                  result("Demo.ebp").toStdString() + "\n" + result("Demo.ebf").toStdString() +
                  "\n" + result("Demo.vbw").toStdString()});
    EXPECT_FALSE(QFileInfo::exists(result("")));
    EXPECT_TRUE(platform.opened.isEmpty());

    ASSERT_EQ(run.createCode(), CreateCodeStatus::Written);
    run.messages.shown.clear();
    EXPECT_EQ(run.createCode(check), CreateCodeStatus::UpToDate);
    EXPECT_EQ(texts(run.messages), std::vector<std::string>{});

    run.state().licenceText = "Another licence";
    EXPECT_EQ(run.createCode(check), CreateCodeStatus::OutOfDate);
    EXPECT_EQ(texts(run.messages),
              std::vector<std::string>{"These result files are not up to date with the "
                                       "answers:\n" +
                                       result("Demo.ebf").toStdString()});
    EXPECT_EQ(platform.opened.size(), 1);
}

// What stands in the workspace template's place is named for what it is.
TEST_F(CreateCode, AWorkspaceTemplateThatCannotBeCopiedIsNamedAndNothingIsWritten)
{
    const QString workspace = platform.under("Orrisk/CodeBase/SetInstalP.vbw");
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
        {"a named pipe",
         [&] { mkfifo(QFile::encodeName(workspace).constData(), 0600); },
         shown + "cannot be read: it is not a plain file but a named pipe, a device or a socket. "
                 "No result file was written."},
        {"a loop of links",
         [&] { QFile::link(workspace, workspace); },
         shown + "cannot be read: it is a link that leads back to itself through a loop of "
                 "links. No result file was written."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(workspace);
        QDir().rmdir(workspace);
        c.make();
        run.messages.shown.clear();
        EXPECT_EQ(run.createCode(), CreateCodeStatus::Refused);
        EXPECT_EQ(texts(run.messages), std::vector<std::string>{c.message});
        EXPECT_EQ(QDir(result("")).entryList(QDir::Files), QStringList());
        EXPECT_TRUE(run.state().navigationEnabled);
    }
}

} // namespace
} // namespace veltrane
