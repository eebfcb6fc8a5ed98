// `veltrane import` as a user who brings old projects under version control
// runs it: the real program, no display, next to `veltrane generate`.
#include "answers_file.h"
#include "program_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::writeFile;

using testing::Outcome;

class Import : public ::testing::Test {
protected:
    Outcome run(const QStringList &arguments)
    {
        return testing::runVeltrane(arguments, testing::headlessEnvironment(home.path()));
    }

    // A project as an earlier version wrote it: made by `generate`, its
    // answers file gone.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        Answers demo;
        demo.platform = "PocketPC";
        // Without the runtime nothing in the files tells the processor.
        demo.processor = "";
        demo.programName = "Demo";
        demo.licence = "Use it \"as is\".\r\nThank you.";
        demo.entries = {{Answers::Entry::Kind::Library, "mylib.dll", {}, {}},
                        {Answers::Entry::Kind::File, "data.txt", "\\Temp\\", {}}};
        writeFile(home.filePath("made.veltrane.json"), answersJson(demo));
        const Outcome made = run({"generate", home.filePath("made.veltrane.json"), "--data-folder",
                                  home.filePath("maker"), "--output", project()});
        ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
        ASSERT_TRUE(QFile::rename(answers(), home.filePath("generated.veltrane.json")));
    }

    QString project(const QString &file = {}) const
    {
        return home.filePath("old") + (file.isEmpty() ? "" : "/" + file);
    }
    QString answers() const { return project("Demo.veltrane.json"); }
    Outcome import(QStringList more = {})
    {
        return run(QStringList{"import", project("Demo.ebp"), "--data-folder", dataFolder} + more);
    }

    QTemporaryDir home;
    const QString dataFolder = home.filePath("data");
};

TEST_F(Import, TheCommandLineIsCheckedFirst)
{
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {{"import"}, "No project file given."},
        {{"import", "a.ebp", "b.ebp"}, "One project file at a time can be given."},
        {{"import", "--bogus=1", "a.ebp"}, "Unknown option '--bogus'."},
        {{"import", "a.ebp", "--platform", "Palm"}, "The platform \"Palm\" is unknown"},
        {{"import", "a.ebp", "--processor", "x86"}, "The processor \"x86\" is unknown"},
        {{"import", "--data-folder", "", "a.ebp"}, "--data-folder needs a folder."},
        {{"import", "--data-folder", home.filePath("made.veltrane.json"), "a.ebp"},
         "--data-folder needs a folder, and \"" + home.filePath("made.veltrane.json") +
             "\" is a file."},
    };
    for (const auto &c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains("Usage: veltrane import PROJECT.ebp"));
    }
    const Outcome help = run({"import", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: veltrane import [options] PROJECT"));
    EXPECT_TRUE(help.out.contains("  3  the answers were read back, but make other files"));
    EXPECT_TRUE(run({"--help"}).out.contains("\nveltrane import PROJECT.ebp [options]\n"));
}

// The answers read back make the very files, so the next `generate` knows
// them as Veltrane's own. Nothing but the answers file is written.
TEST_F(Import, AnExactProjectGetsAnswersThatGenerateTakesAsItsOwn)
{
    const QStringList before = QDir(project()).entryList(QDir::Files);
    const Outcome imported = import();
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out, "");
    EXPECT_TRUE(imported.err.startsWith("The platform is PocketPC: Demo.ebp and Demo.ebf match "
                                        "its template set SetInstalP in every line"))
        << imported.err.toStdString();
    EXPECT_EQ(QDir(project()).entryList(QDir::Files), before + QStringList{"Demo.veltrane.json"});
    EXPECT_FALSE(QFileInfo::exists(dataFolder));
    // The very answers file `generate` wrote beside the files.
    EXPECT_EQ(contents(answers()), contents(home.filePath("generated.veltrane.json")));
    const auto read = readAnswersFile(FilePath(answers()));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->written.size(), 3u);
    EXPECT_EQ(read->entries.size(), 2u);

    const Outcome check =
        run({"generate", answers(), "--data-folder", dataFolder, "--output", project(), "--check"});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
}

// A line changed by hand: the answers are read back, but the files they
// make differ, so the answers file records none of them and the next
// `generate` keeps the edit unless forced.
TEST_F(Import, AChangedProjectShowsTheDifferenceAndRecordsNoFile)
{
    QByteArray form = contents(project("Demo.ebf"));
    form.replace("Dim Ext\r\n", "Dim Ext, Extra\r\n");
    writeFile(project("Demo.ebf"), form);
    const Outcome imported = import();
    ASSERT_EQ(imported.exitCode, 3) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains("--- " + project("Demo.ebf") + "\n+++ " +
                                      project("Demo.ebf") + " (new)\n"))
        << imported.out.toStdString();
    EXPECT_TRUE(imported.out.contains("\n-Dim Ext, Extra\n+Dim Ext\n"));
    const auto read = readAnswersFile(FilePath(answers()));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->written.empty());
    EXPECT_EQ(read->entries.size(), 2u);

    const Outcome kept =
        run({"generate", answers(), "--data-folder", dataFolder, "--output", project()});
    EXPECT_EQ(kept.exitCode, 4) << kept.err.toStdString();
    EXPECT_EQ(contents(project("Demo.ebf")), form);
}

TEST_F(Import, AnAnswersFileThatStandsIsKeptUnlessForced)
{
    writeFile(answers(), "mine");
    const Outcome kept = import();
    EXPECT_EQ(kept.exitCode, 4);
    EXPECT_TRUE(kept.err.contains("stands there already. It was kept; to replace it with the "
                                  "answers read back, give --force."))
        << kept.err.toStdString();
    EXPECT_EQ(contents(answers()), "mine");
    EXPECT_EQ(import({"--force"}).exitCode, 0);
    EXPECT_TRUE(readAnswersFile(FilePath(answers())).has_value());
}

// What cannot be read back writes nothing and says which file and why.
TEST_F(Import, WhatCannotBeReadBackWritesNothing)
{
    QFile big(home.filePath("big/Big.ebp"));
    QDir().mkpath(home.filePath("big"));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64{65} * 1024 * 1024));
    big.close();
    const struct {
        QString project;
        QString said;
    } cases[] = {
        {home.filePath("big/Big.ebp"),
         "The project file \"" + home.filePath("big/Big.ebp") + "\" cannot be read: "},
        {home.filePath("none/Demo.ebp"),
         "The project file \"" + home.filePath("none/Demo.ebp") + "\" is missing."},
        {project("Demo.ebf"), "\"" + project("Demo.ebf") + "\" is no project file"},
    };
    for (const auto &c : cases) {
        const Outcome refused = run({"import", c.project, "--data-folder", dataFolder});
        EXPECT_EQ(refused.exitCode, 1) << c.project.toStdString();
        EXPECT_TRUE(refused.err.startsWith(c.said)) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.endsWith("No answers file was written.\n"));
    }
    EXPECT_TRUE(run({"import", home.filePath("big/Big.ebp")}).err.contains("64 MB"));
    EXPECT_EQ(QDir(home.filePath("big")).entryList(QDir::Files), QStringList{"Big.ebp"});

    QFile::remove(project("Demo.ebf"));
    const Outcome noForm = import();
    EXPECT_EQ(noForm.exitCode, 1);
    EXPECT_TRUE(noForm.err.startsWith("The form file \"" + project("Demo.ebf") +
                                      "\" is missing. It is the form file that Demo.ebp names."))
        << noForm.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(answers()));
}

// A workspace file that stands there but cannot be read is named with the
// reason, as the project and form files are; only a missing one is passed
// over (and makes other files).
TEST_F(Import, AWorkspaceFileThatCannotBeReadIsNamedWithTheReason)
{
    const QString workspace = project("Demo.vbw");
    const QString elsewhere = home.filePath("Demo.vbw");
    ASSERT_TRUE(QFile::rename(workspace, elsewhere));
    const struct {
        const char *name;
        std::function<void()> make;
        QString reason;
    } cases[] = {
        {"a folder", [&] { QDir().mkdir(workspace); }, "it is a folder, not a file"},
        {"a named pipe", [&] { ::mkfifo(QFile::encodeName(workspace).constData(), 0644); },
         "it is not a plain file but a named pipe, a device or a socket"},
        {"a link to an endless device", [&] { QFile::link("/dev/zero", workspace); },
         "it is not a plain file but a named pipe, a device or a socket"},
        {"a dangling link", [&] { QFile::link(home.filePath("gone.vbw"), workspace); },
         "it is a link to \"" + home.filePath("gone.vbw") + "\", which does not exist"},
        {"larger than Veltrane reads",
         [&] {
             QFile big(workspace);
             big.open(QIODevice::WriteOnly);
             big.resize(qint64{65} * 1024 * 1024);
         },
         "it is larger than 64 MB"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const Outcome refused = import();
        EXPECT_EQ(refused.exitCode, 1);
        EXPECT_TRUE(refused.err.startsWith("The workspace file \"" + workspace +
                                           "\" cannot be read: " + c.reason))
            << refused.err.toStdString();
        EXPECT_TRUE(refused.err.endsWith(".\nNo answers file was written.\n"));
        EXPECT_FALSE(QFileInfo::exists(answers()));
        QFile::remove(workspace);
        QDir().rmdir(workspace);
    }
    const Outcome missing = import();
    EXPECT_EQ(missing.exitCode, 3) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("The workspace file Demo.vbw is not beside the project."));
}

// Answers that would make an answers file too large to be read back are not
// written: the import says why rather than promise what generate refuses.
TEST_F(Import, AnswersTooLargeToBeReadBackAreNotWritten)
{
    QByteArray form = contents(project("Demo.ebf"));
    const qsizetype licence = form.indexOf("Testo = \"");
    ASSERT_GE(licence, 0);
    const qsizetype end = form.indexOf("\r\n", licence);
    // Each of these bytes takes three in UTF-8.
    form.replace(licence, end - licence,
                 "Testo = \"" + QByteArray(22 * 1024 * 1024, '\x80') + "\"");
    writeFile(project("Demo.ebf"), form);

    const Outcome refused = import();
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.endsWith(
        "The answers file \"" + answers() +
        "\" cannot be written: it would hold 67 MB, more than the 64 MB that Veltrane reads back, "
        "so no run could use it (the licence text alone takes 66 MB of it in UTF-8). No answers "
        "file was written.\n"))
        << refused.err.right(400).toStdString();
    EXPECT_FALSE(QFileInfo::exists(answers()));
}

// A project file that is a link is read through, and the exit 0 promises what
// generate does with a link: it leaves it while it leads to the bytes it
// would write, and never writes through it.
TEST_F(Import, ALinkAmongTheFilesIsPromisedOnlyWhatGenerateDoes)
{
    const QString outside = home.filePath("outside.ebf");
    ASSERT_TRUE(QFile::rename(project("Demo.ebf"), outside));
    ASSERT_TRUE(QFile::link(outside, project("Demo.ebf")));
    const Outcome imported = import();
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.err.endsWith(
        "They make the project's three files byte for byte, so veltrane generate takes them as "
        "its own. Demo.ebf is a link, which it does not write through: it leaves it while it "
        "holds what would be written, and refuses to replace it.\n"))
        << imported.err.toStdString();
    const QStringList generate = {"generate", answers(),  "--data-folder",
                                  dataFolder, "--output", project()};
    const Outcome check = run(generate + QStringList{"--check"});
    EXPECT_EQ(check.exitCode, 0) << check.err.toStdString();
    EXPECT_EQ(run(generate).exitCode, 0);
    EXPECT_TRUE(QFileInfo(project("Demo.ebf")).isSymLink());
}

// Names are compared in Unicode's composed form, so a project whose files
// another system named with a combining accent is found; a character that
// shows nothing is shown by its code wherever a message quotes a name.
TEST_F(Import, NamesThatLookAlikeAreOneAndThoseThatDifferLookSo)
{
    Answers cafe;
    cafe.platform = "PocketPC";
    cafe.programName = "Caf\u00e9";
    writeFile(home.filePath("cafe.veltrane.json"), answersJson(cafe));
    ASSERT_EQ(run({"generate", home.filePath("cafe.veltrane.json"), "--data-folder",
                   home.filePath("maker"), "--output", home.filePath("mac")})
                  .exitCode,
              0);
    QFile::remove(home.filePath(QString::fromUtf8("mac/Caf\u00e9.veltrane.json")));
    const QString decomposed = QString::fromUtf8("Cafe\u0301");
    for (const char *extension : {".ebp", ".ebf", ".vbw"}) {
        ASSERT_TRUE(QFile::rename(home.filePath(QString::fromUtf8("mac/Caf\u00e9") + extension),
                                  home.filePath("mac/" + decomposed + extension)));
    }
    const Outcome found =
        run({"import", home.filePath("mac/" + decomposed + ".ebp"), "--data-folder", dataFolder});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(home.filePath("mac/" + decomposed + ".veltrane.json")));

    // Byte 0x81 names no character of the code page.
    QByteArray named = contents(project("Demo.ebp"));
    named.replace("Form=Demo.ebf", "Form=De\x81mo.ebf");
    writeFile(project("Demo.ebp"), named);
    const Outcome unlike = import();
    EXPECT_EQ(unlike.exitCode, 1);
    EXPECT_TRUE(unlike.err.startsWith(
        "Demo.ebp is the project of the program \"De\\x81mo\" (its line Form=De\\x81mo.ebf), and "
        "Veltrane names the project after its program. Pls rename it to De\\x81mo.ebp,"))
        << unlike.err.toStdString();
}

// Refusals close with one sentence, in words that fit the command.
TEST_F(Import, RefusalsCloseInOneSentenceThatFitsTheCommand)
{
    QByteArray device = contents(project("Demo.ebp"));
    device.replace("Form=Demo.ebf", "Form=CON.ebf");
    writeFile(home.filePath("con/CON.ebp"), device);
    const Outcome name = run({"import", home.filePath("con/CON.ebp"), "--data-folder", dataFolder});
    EXPECT_EQ(name.exitCode, 1);
    EXPECT_EQ(name.err,
              "CON.ebp, line 2: The program's name \"CON\" cannot be used as a file name: "
              "Windows reserves CON for a device, so Veltrane would not have written "
              "this project.\nNo answers file was written.\n");

    QDir().mkdir(answers());
    const Outcome blocked = import({"--force"});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.endsWith("could not be written: a folder of that name is in the way. "
                                     "No answers file was written.\n"))
        << blocked.err.toStdString();
    EXPECT_EQ(blocked.err.count("written."), 1) << blocked.err.toStdString();
    QDir().rmdir(answers());

    QFile big(answers());
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(qint64{65} * 1024 * 1024));
    big.close();
    const Outcome tooLarge = run({"generate", answers(), "--data-folder", dataFolder});
    EXPECT_EQ(tooLarge.exitCode, 1);
    EXPECT_EQ(tooLarge.err, "The answers file \"" + answers() +
                                "\" cannot be used: it is larger than 64 MB, more than any "
                                "answers file Veltrane writes. No result file was written.\n");
}

// What the files leave open is asked for by the option that settles it.
TEST_F(Import, AChoiceTheFilesLeaveOpenIsAskedForByItsOption)
{
    writeFile(home.filePath("maker/PPC/Arm/Basic.exe"), "x");
    writeFile(home.filePath("maker/PPC/Arm/a.dll"), "x");
    Answers withRuntime;
    withRuntime.platform = "PocketPC";
    withRuntime.processor = "Arm";
    withRuntime.programName = "Demo";
    withRuntime.entries = {{Answers::Entry::Kind::Runtime, {}, {}, {}}};
    writeFile(home.filePath("runtime.veltrane.json"), answersJson(withRuntime));
    const Outcome made = run({"generate", home.filePath("runtime.veltrane.json"), "--data-folder",
                              home.filePath("maker"), "--output", home.filePath("runtime")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();

    // No runtime folder of this data folder makes the runtime block.
    const Outcome refused =
        run({"import", home.filePath("runtime/Demo.ebp"), "--data-folder", dataFolder});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.endsWith("Choose the processor whose runtime it is. Pls give it with "
                                     "--processor NAME.\nNo answers file was written.\n"))
        << refused.err.toStdString();
}

} // namespace
} // namespace veltrane
