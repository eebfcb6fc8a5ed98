// `veltrane check-templates`, and what `generate` says of the same sets: the
// real program, no display.
#include "program_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::Outcome;
using testing::writeFile;

// Each test gets a fresh temporary home, and the program runs with no display and its data folder
// under that home.
class CheckTemplates : public ::testing::Test {
protected:
    // Without a usable temporary folder every path below would point nowhere, so the test stops at
    // once.
    void SetUp() override { ASSERT_TRUE(home.isValid()); }

    Outcome run(QStringList arguments)
    {
        // runVeltrane starts the built program in the headless environment for this home and
        // returns its exit code and both output streams.
        return testing::runVeltrane(arguments, testing::headlessEnvironment(home.path()));
    }

    // The bundled sets in the data folder's CodeBase, each as shipped.
    void putTemplates()
    {
        // Every file of the source tree's template folder is copied into data/CodeBase byte for
        // byte, so each set starts whole.
        for (const QString &name : QDir(VELTRANE_TEMPLATES_DIR).entryList(QDir::Files))
            writeFile(codeBase(name), contents(VELTRANE_TEMPLATES_DIR "/" + name));
    }
    // With an empty name this gives the CodeBase folder with a trailing slash, which the tests
    // chop off.
    QString codeBase(const QString &name) const { return home.filePath("data/CodeBase/" + name); }
    void edit(const QString &name, const QByteArray &from, const QByteArray &to)
    {
        QByteArray bytes = contents(codeBase(name));
        // The text to replace must be there, or the edit would change nothing and the test would
        // pass on an untouched set.
        ASSERT_TRUE(bytes.contains(from)) << name.toStdString();
        writeFile(codeBase(name), bytes.replace(from, to));
    }

    QTemporaryDir home;
    // Members are set up in the order they are declared, so home exists when this path is taken
    // from it.
    const QString dataFolder = home.filePath("data");
};

TEST_F(CheckTemplates, ListsEachWholeSetWithTheLinesItFound)
{
    // No CodeBase yet: the sets the wizard would put there, and nothing is made.
    Outcome outcome = run({"check-templates", "--data-folder", dataFolder});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(outcome.out.startsWith("There is no CodeBase folder in \"" + dataFolder + "\" yet"))
        << outcome.out.toStdString();
    // Checking never makes the data folder, even when it reports that CodeBase is missing.
    EXPECT_FALSE(QFileInfo::exists(dataFolder));

    putTemplates();
    outcome = run({"check-templates", "--data-folder", dataFolder});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_EQ(outcome.err, "");
    // The four platforms, each with the template names it uses.
    for (const char *set : {"PocketPC: SetInstalP.ebp and SetInstalP.ebf", "WinCE 2.11: SetInstalC",
                            "CE HPC Pro: SetInstalH", "PC 2000: SetInstalP2"})
        EXPECT_TRUE(outcome.out.contains(set)) << set;
    // Each whole set ends its heading line with ": whole." once, four times in all.
    EXPECT_EQ(outcome.out.count("\": whole.\n"), 4) << outcome.out.toStdString();
    // The markers are listed in the order they are checked, each with its line in the file, not
    // sorted by line: 90 and 96 come after 108.
    EXPECT_TRUE(outcome.out.contains(
        "PocketPC: SetInstalP.ebp and SetInstalP.ebf in \"" + codeBase("").chopped(1) +
        "\": whole.\n"
        "  SetInstalP.ebp, the line that begins with \"Form=\": line 2\n"
        "  SetInstalP.ebp, the line that begins with \"Title\": line 6\n"
        "  SetInstalP.ebp, the line that begins with \"ExeName32\": line 7\n"
        "  SetInstalP.ebf, the line that begins with \"Testo =\": line 107\n"
        "  SetInstalP.ebf, the line that begins with \"Ext\" (other languages): line 108\n"
        "  SetInstalP.ebf, the line that ends with \"fsModeInput\": line 90\n"
        "  SetInstalP.ebf, the line that ends with \"fsModeOutput\": line 96\n"))
        << outcome.out.toStdString();

    // --platform limits the check to the one set asked for.
    outcome = run({"check-templates", "--data-folder", dataFolder, "--platform", "CE HPC Pro"});
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_TRUE(outcome.out.startsWith("CE HPC Pro: ")) << outcome.out.toStdString();
    EXPECT_EQ(outcome.out.count(": whole."), 1);
}

// Each broken set is named with what it lacks; the others are still listed.
TEST_F(CheckTemplates, NamesWhatEachBrokenSetLacks)
{
    putTemplates();
    // Removing this line leaves the WinCE form with no line that ends with fsModeOutput.
    edit("SetInstalC.ebf", "File1.Open IntPath & \"SetInstal.lnk\", fsModeOutput\r\n", "");
    // Renaming ExeName32 to Title2 makes two lines that begin with Title and none that begins with
    // ExeName32, so one edit gives both a missing and a doubled marker.
    edit("SetInstalH.ebp", "ExeName32=", "Title2=");
    // A missing file is reported as one that cannot be read, not as a list of missing lines.
    QFile::remove(codeBase("SetInstalP2.ebf"));

    const Outcome outcome = run({"check-templates", "--data-folder", dataFolder});
    // Exit code 1 once any set is broken, though the whole PocketPC set is still listed.
    EXPECT_EQ(outcome.exitCode, 1);
    const QString out = outcome.out;
    EXPECT_TRUE(out.contains("PocketPC: SetInstalP.ebp and SetInstalP.ebf in"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("\": whole.\n"));
    EXPECT_TRUE(out.contains("  SetInstalC.ebf, the line that ends with \"fsModeOutput\": missing\n"
                             "  SetInstalC.ebf has no line that ends with \"fsModeOutput\", where "
                             "the wizard writes the opening of the program's shortcut for "
                             "writing.\n"))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains("  SetInstalH.ebp, the line that begins with \"Title\": lines 6 and 7\n"))
        << out.toStdString();
    EXPECT_TRUE(out.contains("  SetInstalH.ebp has no line that begins with \"ExeName32\""));
    EXPECT_TRUE(out.contains("  SetInstalH.ebp holds a line that begins with \"Title\" 2 times "
                             "(lines 6 and 7)"));
    EXPECT_TRUE(out.contains("PC 2000: the template \"" + codeBase("SetInstalP2.ebf") +
                             "\" cannot be read: the file does not exist.\n"))
        << out.toStdString();

    // Asking only for the whole PocketPC set gives 0: the broken sets are not looked at.
    const Outcome one =
        run({"check-templates", "--data-folder", dataFolder, "--platform", "PocketPC"});
    EXPECT_EQ(one.exitCode, 0) << "the set asked for is whole";
}

// `generate` names what the set lacks on standard error, once, and writes the
// files all the same, with the exit code they would have had.
TEST_F(CheckTemplates, GenerateSaysWhatTheSetLacksAndWritesAllTheSame)
{
    putTemplates();
    // Breaks only the licence marker of PocketPC, the platform the answers name.
    edit("SetInstalP.ebf", "Testo = ", "Texto = ");
    const QString answers = home.filePath("Demo.veltrane.json");
    writeFile(answers, R"({"format": 2, "platform": "PocketPC", "programName": "Demo"})");

    // Once plain and once with --check. Both give the same warning and exit 0, the check finding
    // up to date the files the first run wrote.
    for (const char *check : {"", "--check"}) {
        SCOPED_TRACE(check);
        QStringList arguments{"generate", answers, "--data-folder", dataFolder};
        if (*check)
            arguments << check;
        const Outcome outcome = run(arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
        // The warning names the CodeBase folder, then each thing the set lacks, with what the
        // wizard writes at that line.
        EXPECT_EQ(outcome.err,
                  "The templates of PocketPC in \"" + codeBase("").chopped(1) +
                      "\" are not as the wizard expects them; it makes the files from them all "
                      "the same. SetInstalP.ebf has no line that begins with \"Testo =\", where "
                      "the wizard writes the licence text.\n");
        EXPECT_TRUE(QFileInfo::exists(home.filePath("data/CodeResult/Demo.ebf")));
    }
}

TEST_F(CheckTemplates, RefusesABadCommandLine)
{
    const struct {
        QStringList arguments;
        QString said;
    } cases[] = {
        {{"check-templates", "--platform", "Palm"},
         "The platform \"Palm\" is unknown: it must be one of PocketPC, WinCE 2.11, CE HPC Pro, "
         "PC 2000."},
        {{"check-templates", "SetInstalP.ebp"}, "check-templates takes no file"},
        {{"check-templates", "--data-folder", ""}, "--data-folder needs a folder."},
        {{"check-templates", "--colour"}, "Unknown option '--colour'."},
    };
    // Every bad command line exits 2, says what is wrong first, then gives the usage of
    // check-templates, and prints nothing on standard output.
    for (const auto &c : cases) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains("Usage: veltrane check-templates"));
        EXPECT_EQ(outcome.out, "");
    }
}

} // namespace
} // namespace veltrane
