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
        {{"import", "a.ebp", "--platform", "Palm"}, "The platform \"Palm\" is unknown"},
        {{"import", "a.ebp", "--processor", "x86"}, "The processor \"x86\" is unknown"},
        {{"import", "--data-folder", "", "a.ebp"}, "--data-folder needs a folder."},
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
