// `veltrane generate` as a build server runs it: the real program, no display.
#include "answers_file.h"
#include "test_files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::writeFile;

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class Generate : public ::testing::Test {
protected:
    Outcome run(QStringList arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        environment.insert("HOME", home.path());
        // An xdg-open of our own records what it is asked to open.
        environment.insert("PATH", home.filePath("bin") + ":" + environment.value("PATH"));
        process.setProcessEnvironment(environment);
        arguments.prepend("generate");
        process.start(VELTRANE_EXECUTABLE, arguments);
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        writeFile(home.filePath("bin/xdg-open"), "#!/bin/sh\nprintf '%s' \"$1\" > \"$HOME/opened\"\n");
        QFile::setPermissions(home.filePath("bin/xdg-open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Answers demo;
        demo.platform = "PocketPC";
        demo.processor = "Arm";
        demo.programName = "Demo";
        demo.licence = "Use it \"as is\".\r\nThank you.";
        demo.entries = {{Answers::Entry::Kind::Library, "mylib.dll", {}},
                        {Answers::Entry::Kind::File, "data.txt", "\\Temp\\"}};
        writeFile(answers, answersJson(demo));
    }

    QString data(const QString &relative) const { return home.filePath("data/" + relative); }

    QTemporaryDir home;
    const QString answers = home.filePath("Demo.veltrane.json");
    const QString dataFolder = home.filePath("data");
};

TEST_F(Generate, TheCommandLineIsCheckedFirst)
{
    const struct {
        QStringList arguments;
        int exitCode;
        const char *said;
    } cases[] = {
        {{}, 2, "No answers file given."},
        {{"a.json", "b.json"}, 2, "Only one answers file can be given."},
        {{"--colour", "a.json"}, 2, "Unknown option 'colour'."},
        {{"--output"}, 2, "Missing value after '--output'."},
        {{"--check", "--force", "a.json"}, 2, "--check writes nothing, so --force cannot go"},
    };
    for (const auto &c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains("Usage: veltrane generate ANSWERS"));
    }

    const Outcome help = run({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--data-folder <DIR>")) << help.out.toStdString();
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("veltrane 2.")) << version.out.toStdString();
}

TEST_F(Generate, WritesTheResultFilesAndTellsWhenTheyAreOutOfDate)
{
    const Outcome first = run({answers, "--data-folder", dataFolder});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, "");
    EXPECT_TRUE(QFileInfo(data("CodeBase/SetInstalP.ebf")).isFile());
    EXPECT_EQ(QDir(data("CodeResult")).entryList(QDir::Files, QDir::Name),
              QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
    EXPECT_TRUE(contents(data("CodeResult/Demo.ebf")).contains("Thank you."));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("opened")));

    const Outcome upToDate = run({answers, "--data-folder", dataFolder, "--check"});
    EXPECT_EQ(upToDate.exitCode, 0) << upToDate.err.toStdString();

    // A change of the templates shows in the check, which names the file.
    QFile form(data("CodeBase/SetInstalP.ebf"));
    QByteArray bytes = contents(form.fileName());
    bytes.prepend("' Our company's set-up\r\n");
    writeFile(form.fileName(), bytes);
    const Outcome outOfDate = run({answers, "--data-folder", dataFolder, "--check"});
    EXPECT_EQ(outOfDate.exitCode, 3);
    EXPECT_EQ(outOfDate.err, "These result files are not up to date with the answers:\n" +
                                 data("CodeResult/Demo.ebf") + "\n");

    // A preview elsewhere, then the result itself, opened as the window would.
    const Outcome preview = run({answers, "--data-folder", dataFolder, "--output",
                                 home.filePath("preview")});
    EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_TRUE(contents(home.filePath("preview/Demo.ebf")).startsWith("' Our company's"));
    EXPECT_FALSE(contents(data("CodeResult/Demo.ebf")).startsWith("' Our company's"));
    const Outcome opened = run({answers, "--data-folder", dataFolder, "--open"});
    EXPECT_EQ(opened.exitCode, 0) << opened.err.toStdString();
    EXPECT_EQ(contents(home.filePath("preview/Demo.ebf")), contents(data("CodeResult/Demo.ebf")));
    // The opener runs on its own, after the command has ended.
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(home.filePath("opened")) && !deadline.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(contents(home.filePath("opened")), data("CodeResult/Demo.ebp").toUtf8());
}

TEST_F(Generate, AHandEditIsKeptUnlessForced)
{
    ASSERT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
    const QString project = data("CodeResult/Demo.ebp");
    writeFile(project, contents(project) + "Comment=mine\r\n");

    const Outcome kept = run({answers, "--data-folder", dataFolder});
    EXPECT_EQ(kept.exitCode, 4);
    EXPECT_EQ(kept.err, "Demo.ebp was changed after Veltrane wrote it.\nNo result file was "
                        "written, so that those changes are kept. To replace them all the "
                        "same, give --force.\n");
    EXPECT_TRUE(contents(project).contains("Comment=mine"));
    EXPECT_EQ(run({answers, "--data-folder", dataFolder, "--check"}).exitCode, 3);

    const Outcome forced = run({answers, "--data-folder", dataFolder, "--force"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    EXPECT_FALSE(contents(project).contains("Comment=mine"));
}

TEST_F(Generate, TheHomeFolderIsTheDataFolderByDefault)
{
    const Outcome outcome = run({answers});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(QFileInfo(home.filePath("Orrisk/CodeResult/Demo.ebp")).isFile());
}

TEST_F(Generate, AnswersThatCannotBeUsedWriteNothingAndSayWhy)
{
    const QString broken = home.filePath("broken.veltrane.json");
    const QString shown = "The answers file \"" + broken + "\" cannot be used: ";
    const struct {
        QByteArray json;
        QString said;
    } cases[] = {
        {"{\"format\": 1,", shown + "it is not a JSON file (unterminated object at character 13)."},
        {"{\"format\": 7}", shown + "its format 7 is not one this version of Veltrane reads (it "
                                    "reads format 1)."},
        {"{\"format\": 1, \"platform\": \"Palm\"}",
         shown + "the platform \"Palm\" is unknown: it must be one of PocketPC, WinCE 2.11, CE "
                 "HPC Pro, PC 2000."},
        {"{\"format\": 1, \"platform\": \"PocketPC\", \"programName\": \"Demo\", \"entries\": "
         "[{\"library\": \"setup.exe\"}]}",
         "Not all the answers in \"" + broken + "\" could be applied:\n- entry 1 (library "
                                                "\"setup.exe\"): "},
    };
    for (const auto &c : cases) {
        writeFile(broken, c.json);
        const Outcome outcome = run({broken, "--data-folder", dataFolder});
        EXPECT_EQ(outcome.exitCode, 1) << c.json.toStdString();
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.endsWith("No result file was written.\n"))
            << outcome.err.toStdString();
        EXPECT_EQ(QDir(data("CodeResult")).entryList(QDir::Files), QStringList());
    }
    const Outcome missing = run({home.filePath("none.json")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err, "The answers file \"" + home.filePath("none.json") +
                               "\" cannot be used: the file does not exist. No result file was "
                               "written.\n");
}

} // namespace
} // namespace veltrane
