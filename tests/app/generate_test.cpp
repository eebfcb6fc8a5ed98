// `veltrane generate` as a build server runs it: the real program, no display.
#include "answers_builder.h"
#include "answers_file.h"
#include "exit_codes.h"
#include "program_run.h"
#include "test_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <memory>

namespace veltrane {
namespace {

using testing::contents;
using testing::writeFile;

using testing::Outcome;

// Each test has its own temporary home, holding a Demo answers file and a fake xdg-open on PATH.
// run puts "generate" first, and runProgram lets a test change the environment before the program
// starts.
class Generate : public ::testing::Test {
protected:
    // The program as a build script starts it: no display, a home of the test's own.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = testing::headlessEnvironment(home.path());
        // An xdg-open of our own records what it is asked to open.
        environment.insert("PATH", home.filePath("bin") + ":" + environment.value("PATH"));
        return environment;
    }

    Outcome runProgram(const QStringList &arguments,
                       const std::function<void(QProcessEnvironment &)> &change = {})
    {
        // A fresh copy of the base environment each time, so one run's change does not carry into
        // the next.
        QProcessEnvironment changed = environment();
        if (change)
            change(changed);
        return testing::runVeltrane(arguments, changed);
    }

    Outcome run(QStringList arguments)
    {
        arguments.prepend("generate");
        return runProgram(arguments);
    }

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The fake opener writes its first argument, with no newline, to $HOME/opened, so a test
        // can wait for that file and compare it with the path it expects.
        writeFile(home.filePath("bin/xdg-open"),
                  "#!/bin/sh\nprintf '%s' \"$1\" > \"$HOME/opened\"\n");
        // The script needs the owner's execute bit, or the shell could not run it as the opener.
        QFile::setPermissions(home.filePath("bin/xdg-open"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Default answers plus a licence with quotation marks and CR LF, one library and one file;
        // every test starts from this file.
        const Answers demo = testing::AnswersBuilder()
                                 .licence("Use it \"as is\".\r\nThank you.")
                                 .library("mylib.dll")
                                 .file("data.txt", "\\Temp\\");
        writeFile(answers, answersJson(demo));
    }

    QString data(const QString &relative) const { return home.filePath("data/" + relative); }

    QTemporaryDir home;
    // Both paths are taken from home, declared before them, so they are built once the temporary
    // folder exists.
    const QString answers = home.filePath("Demo.veltrane.json");
    const QString dataFolder = home.filePath("data");
};

// Both modes read their command line before anything else, with no display:
// `generate` counts only as the first word, and an unknown option is an error.
TEST_F(Generate, TheCommandLineIsCheckedFirst)
{
    const QString usage = "Usage: veltrane generate ANSWERS";
    const QString windowUsage = "Usage: veltrane [ANSWERS]; veltrane generate ANSWERS";
    // Each case gives the arguments, the exit code, the start of standard error and the usage text
    // it must also hold; without "generate" as the first word, the window mode's usage is
    // expected.
    const struct {
        QStringList arguments;
        int exitCode;
        QString said;
        QString usage;
    } cases[] = {
        {{"generate"}, 2, "No answers file given.", usage},
        {{"generate", "a.json", "b.json"}, 2, "Only one answers file can be given.", usage},
        {{"generate", "--colour", "a.json"}, 2, "Unknown option '--colour'.", usage},
        {{"generate", "a.json", "--colour=red"}, 2, "Unknown option '--colour'.", usage},
        {{"generate", "--output"}, 2, "Missing value after '--output'.", usage},
        // An unknown option named as typed, once no option lacks or has a value
        // it does not take; arguments read the way the parser reads them.
        {{"generate", "-colour", "--size", "a.json"}, 2, "Unknown option '-colour'.", usage},
        {{"generate", "--output", "--colour"}, 2, "No answers file given.", usage},
        {{"generate", "a.json", "--", "--colour"}, 2, "Only one answers file can be given.", usage},
        {{"generate", "-", "a.json"}, 2, "Only one answers file can be given.", usage},
        {{"generate", "-data-folder"}, 2, "Missing value after '-data-folder'.", usage},
        {{"generate", "--colour", "--check=yes", "a.json"},
         2,
         "Unexpected value after '--check'.",
         usage},
        {{"generate", "--colour", "--output"}, 2, "Missing value after '--output'.", usage},
        {{"generate", "a.json", "--data-folder", VELTRANE_EXECUTABLE},
         2,
         "--data-folder needs a folder, and \"",
         usage},
        {{"generate", "--check", "--force", "a.json"},
         2,
         "--check writes nothing, so --force cannot go",
         usage},
        {{"a.json", "generate"},
         2,
         "Veltrane opens one answers file at a time; it was given 2",
         windowUsage},
        {{"--foo"}, 2, "Unknown option '--foo'.", windowUsage},
        {{"a.json", "-x"}, 2, "Unknown option '-x'.", windowUsage},
        {{"a.json", "--version2"}, 2, "Unknown option '--version2'.", windowUsage},
    };
    // Only the start of the message is compared, as some messages go on with a path or more
    // detail.
    for (const auto &c : cases) {
        const Outcome outcome = runProgram(c.arguments);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << outcome.err.toStdString();
        EXPECT_TRUE(outcome.err.contains(c.usage)) << outcome.err.toStdString();
    }

    // --help goes to standard output with exit 0 and lists all three forms of the command line.
    const Outcome help = runProgram({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: veltrane [options] [ANSWERS]"))
        << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("\nveltrane generate ANSWERS [options]\n"));
    EXPECT_TRUE(help.out.contains("\nveltrane check-templates [options]\n"));
    const Outcome generateHelp = run({"--help"});
    EXPECT_EQ(generateHelp.exitCode, 0);
    EXPECT_TRUE(generateHelp.out.startsWith("Usage: veltrane generate [options] ANSWERS"))
        << generateHelp.out.toStdString();
    EXPECT_TRUE(generateHelp.out.contains("--data-folder <DIR>"));
    const Outcome version = runProgram({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // VELTRANE_VERSION is a string literal of the build, joined to the others at compile time, so
    // the check follows the version built.
    EXPECT_EQ(version.out, "veltrane " VELTRANE_VERSION "\nReleased under the MIT licence.\n");
}

// The exit codes, as `generate --help` (and so the manual page) gives them,
// are those of the README's table for the command.
std::map<int, QString> exitCodesInHelp(const QString &help)
{
    std::map<int, QString> codes;
    // The text after "Exit codes:" up to the first blank line.
    const QString section = help.section(QStringLiteral("Exit codes:\n"), 1).section("\n\n", 0, 0);
    int code = -1;
    for (const QString &line : section.split('\n')) {
        const QString text = line.trimmed();
        // A code line is indented two spaces, not five, and starts with a digit; a line indented
        // deeper carries on the meaning above it.
        if (line.startsWith("  ") && !line.startsWith("     ") && text.size() > 1 &&
            text[0].isDigit()) {
            // A line such as "  3 Not up to date" gives code 3 with the meaning "Not up to date".
            code = text.section(' ', 0, 0).toInt();
            codes[code] = text.section(' ', 1).trimmed();
        } else if (code >= 0 && !text.isEmpty()) {
            codes[code] += ' ' + text;
        }
    }
    return codes;
}

// The README's one table of exit codes: a row per code, a column per command.
std::map<int, QString> exitCodesInReadme(const QString &command)
{
    std::map<int, QString> codes;
    const QString readme = QString::fromUtf8(contents(VELTRANE_README));
    // The table starts at its header row, found by its first cell.
    const qsizetype table = readme.indexOf(QStringLiteral("| Exit code |"));
    if (table < 0)
        return codes;
    const QStringList lines = readme.mid(table).split('\n');
    // Splitting at the bars gives the empty text before the first bar at index 0, so the command's
    // column is the index of its header cell and the code itself is in cells[1].
    const qsizetype column = lines[0].split('|').indexOf(" `veltrane " + command + "` ");
    if (column < 0)
        return codes;
    // Row 0 is the header and row 1 the separator, so data rows start at 2 and end at the first
    // line that does not start with a bar.
    for (qsizetype i = 2; i < lines.size() && lines[i].startsWith('|'); ++i) {
        const QStringList cells = lines[i].split('|');
        // A command that never ends with a code leaves its cell empty.
        if (cells.size() > column && !cells[column].trimmed().isEmpty())
            codes[cells[1].trimmed().toInt()] = cells[column].trimmed().remove('`');
    }
    return codes;
}

// Each command of the table of exit codes: its --help and its README table.
TEST_F(Generate, TheHelpAndTheReadmeGiveTheSameExitCodes)
{
    std::map<QString, std::size_t> commands;
    // ExitCodes has one row per command and code; counting the rows of a command gives how many
    // codes its help must list.
    for (const ExitCodeMeaning &row : ExitCodes)
        ++commands[QString::fromUtf8(row.command.data(), qsizetype(row.command.size()))];
    // The counts are fixed here, so a row added to or lost from the table fails the test even
    // where help and README still agree.
    ASSERT_EQ(commands["generate"], 5u);
    ASSERT_EQ(commands["import"], 5u);
    ASSERT_EQ(commands["check-templates"], 3u);
    for (const auto &[command, codes] : commands) {
        SCOPED_TRACE(command.toStdString());
        const Outcome help = runProgram({command, "--help"});
        ASSERT_EQ(help.exitCode, 0);
        const auto inHelp = exitCodesInHelp(help.out);
        EXPECT_EQ(inHelp.size(), codes) << help.out.toStdString();
        EXPECT_EQ(inHelp, exitCodesInReadme(command)) << help.out.toStdString();
        // Each line of the exit code section must stay within 79 characters.
        for (const QString &line :
             help.out.section("Exit codes:", 1).section("\n\n", 0, 0).split('\n'))
            EXPECT_LE(line.size(), 79) << line.toStdString();
    }
}

TEST_F(Generate, WithoutAHomeFolderTheDataFolderMustBeGiven)
{
    // With HOME removed the program has no default data folder.
    const auto noHome = [](QProcessEnvironment &environment) { environment.remove("HOME"); };
    const Outcome refused = runProgram({"generate", answers}, noHome);
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.startsWith("No home folder is known ($HOME is not set), so Veltrane "
                                       "cannot tell where its data folder Orrisk is. Pls give one "
                                       "with --data-folder DIR."))
        << refused.err.toStdString();
    // No folder at the root of the file system is made in place of the missing home.
    EXPECT_FALSE(QFileInfo::exists("/Orrisk"));
    const Outcome given = runProgram({"generate", answers, "--data-folder", dataFolder}, noHome);
    EXPECT_EQ(given.exitCode, 0) << given.err.toStdString();
}

TEST_F(Generate, WritesTheResultFilesAndTellsWhenTheyAreOutOfDate)
{
    // The first run copies the templates into CodeBase and writes the three result files, with the
    // answers file that records them.
    const Outcome first = run({answers, "--data-folder", dataFolder});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, "");
    EXPECT_TRUE(QFileInfo(data("CodeBase/SetInstalP.ebf")).isFile());
    EXPECT_EQ(QDir(data("CodeResult")).entryList(QDir::Files, QDir::Name),
              QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
    EXPECT_TRUE(contents(data("CodeResult/Demo.ebf")).contains("Thank you."));
    // Without --open the opener is never run.
    EXPECT_FALSE(QFileInfo::exists(home.filePath("opened")));

    const Outcome upToDate = run({answers, "--data-folder", dataFolder, "--check"});
    EXPECT_EQ(upToDate.exitCode, 0) << upToDate.err.toStdString();
    // A run that changes nothing writes nothing.
    const QDateTime written = QFileInfo(data("CodeResult/Demo.ebf")).lastModified();
    // A pause, so that a rewrite would show as a later modification time.
    QThread::msleep(20);
    EXPECT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
    EXPECT_EQ(QFileInfo(data("CodeResult/Demo.ebf")).lastModified(), written);

    // A change of the templates shows in the check, which names the file.
    QFile form(data("CodeBase/SetInstalP.ebf"));
    QByteArray bytes = contents(form.fileName());
    // A comment line at the start makes the template, and so the result form, differ from what was
    // written.
    bytes.prepend("' Our company's set-up\r\n");
    writeFile(form.fileName(), bytes);
    const Outcome outOfDate = run({answers, "--data-folder", dataFolder, "--check"});
    // Exit code 3 means not up to date; only the file whose template changed is named.
    EXPECT_EQ(outOfDate.exitCode, 3);
    EXPECT_EQ(outOfDate.err, "These result files are not up to date with the answers:\n" +
                                 data("CodeResult/Demo.ebf") + "\n");

    // A preview elsewhere, then the result itself, opened as the window would.
    const Outcome preview =
        run({answers, "--data-folder", dataFolder, "--output", home.filePath("preview")});
    EXPECT_EQ(preview.exitCode, 0) << preview.err.toStdString();
    EXPECT_TRUE(contents(home.filePath("preview/Demo.ebf")).startsWith("' Our company's"));
    // --output writes the preview there and leaves the files in CodeResult as they were.
    EXPECT_FALSE(contents(data("CodeResult/Demo.ebf")).startsWith("' Our company's"));
    const Outcome opened = run({answers, "--data-folder", dataFolder, "--open"});
    EXPECT_EQ(opened.exitCode, 0) << opened.err.toStdString();
    // After --open the result in CodeResult matches the preview, so --open writes the files before
    // opening them.
    EXPECT_EQ(contents(home.filePath("preview/Demo.ebf")), contents(data("CodeResult/Demo.ebf")));
    // The opener runs on its own, after the command has ended.
    QDeadlineTimer deadline(10000);
    // Polls every 20 ms for up to ten seconds, as the opener is started and not waited for.
    while (!QFileInfo::exists(home.filePath("opened")) && !deadline.hasExpired())
        QThread::msleep(20);
    // The project file, not the form, is what is opened.
    EXPECT_EQ(contents(home.filePath("opened")), data("CodeResult/Demo.ebp").toUtf8());
}

// A result file that may be someone's work is kept, and the run writes
// nothing, unless --force is given: one changed after Veltrane wrote it, one
// with nothing beside it to say that Veltrane wrote it, and one that cannot be
// read (where --diff says why it cannot show what would change).
TEST_F(Generate, AFileThatMayBeSomeonesWorkIsKeptUnlessForced)
{
    const QString project = data("CodeResult/Demo.ebp");
    const QString form = data("CodeResult/Demo.ebf");
    const struct {
        const char *name;
        std::function<void()> change;
        QString told;
        QString diff; // what --diff shows, where it is checked
    } cases[]{
        {"changed by hand",
         [&] {
             // A real run first, so the answers file beside the result records the project's
             // fingerprint; the appended line then makes the project differ from that record.
             ASSERT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
             writeFile(project, contents(project) + "Comment=mine\r\n");
         },
         "Demo.ebp was changed after Veltrane wrote it.",
         {}},
        {"no record",
         [&] { writeFile(form, "mine\r\n"); },
         "Demo.ebf is not what Veltrane would write, and no answers file beside it records "
         "that Veltrane wrote it.",
         {}},
        {"cannot be read",
         [&] {
             ASSERT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
             // Grown after a real run, so the record exists but the file is past the 64 MB read
             // limit and cannot be compared.
             QFile huge(form);
             ASSERT_TRUE(huge.open(QIODevice::ReadWrite));
             huge.resize(80 * 1024 * 1024); // sparse: costs no disk
         },
         "Demo.ebf cannot be read (it is larger than 64 MB, more than Veltrane reads to "
         "compare), so Veltrane cannot tell whether it was changed by hand.",
         "--- " + form + "\n+++ " + form + " (new)\n\\ " + form +
             " cannot be compared: it cannot be read (it is larger than 64 MB, more than "
             "Veltrane reads to compare)\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no data folder, so one case's files do not carry into the next.
        ASSERT_TRUE(QDir(dataFolder).removeRecursively());
        c.change();
        const Outcome kept = run({answers, "--data-folder", dataFolder});
        EXPECT_EQ(kept.exitCode, 4);
        EXPECT_EQ(kept.err, c.told +
                                "\nNo result file was written, so that those changes are kept. To "
                                "replace them all the same, give --force.\n");
        // --check reports such a file as not up to date (3), not as kept (4).
        EXPECT_EQ(run({answers, "--data-folder", dataFolder, "--check"}).exitCode, 3);
        // --diff is run only where the case gives what it must show.
        if (!c.diff.isEmpty()) {
            const Outcome diff = run({answers, "--data-folder", dataFolder, "--diff"});
            EXPECT_EQ(diff.exitCode, 3);
            EXPECT_EQ(diff.out, c.diff);
        }
        // --force replaces the file whatever its state and exits 0.
        const Outcome forced = run({answers, "--data-folder", dataFolder, "--force"});
        EXPECT_EQ(forced.exitCode, 0) << forced.err.toStdString();
    }
}

TEST_F(Generate, TheHomeFolderIsTheDataFolderByDefault)
{
    // Without --data-folder the data folder is Orrisk under HOME, which is the temporary home
    // here.
    const Outcome outcome = run({answers});
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err.toStdString();
    EXPECT_TRUE(QFileInfo(home.filePath("Orrisk/CodeResult/Demo.ebp")).isFile());
}

TEST_F(Generate, AnswersThatCannotBeUsedWriteNothingAndSayWhy)
{
    const QString broken = home.filePath("broken.veltrane.json");
    // The start shared by the messages of files that cannot be read as answers.
    const QString shown = "The answers file \"" + broken + "\" cannot be used: ";
    const struct {
        QByteArray json;
        QString said;
    } cases[] = {
        {"{\"format\": 1,", shown + "it is not a JSON file (unterminated object at character 13)."},
        {"{\"format\": 7}", shown + "its format 7 is not one this version of Veltrane reads (it "
                                    "reads formats 1 to 2)."},
        {"{\"format\": 1, \"platform\": \"Palm\"}",
         shown + "the platform \"Palm\" is unknown: it must be one of PocketPC, WinCE 2.11, CE "
                 "HPC Pro, PC 2000."},
        {"{\"format\": 1, \"platform\": \"PocketPC\", \"programName\": \"Demo\", \"entries\": "
         "[{\"library\": \"setup.exe\"}]}",
         "Not all the answers in \"" + broken +
             "\" could be applied:\n- entry 1 (library "
             "\"setup.exe\"): "},
    };
    // The last case parses but cannot be applied, so it has a heading of its own and a list of
    // entries; what follows the entry's colon is not fixed here.
    for (const auto &c : cases) {
        writeFile(broken, c.json);
        const Outcome outcome = run({broken, "--data-folder", dataFolder});
        EXPECT_EQ(outcome.exitCode, 1) << c.json.toStdString();
        EXPECT_TRUE(outcome.err.startsWith(c.said)) << outcome.err.toStdString();
        // Whatever the fault, the message ends by saying nothing was written, and CodeResult holds
        // no file.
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

// The program speaks the system's language, or the one VELTRANE_LANGUAGE
// names, and English where it has no translation: its words change, never
// the files it writes nor its exit codes.
TEST_F(Generate, SpeaksTheUsersLanguageAndWritesTheSameFiles)
{
    const QString missing = home.filePath("none.json");
    // en shows VELTRANE_LANGUAGE winning over LANG, de comes from LANG alone, it is Italian
    // despite a German LANG, and fr has no translation, so it falls back to English.
    const struct {
        const char *name;
        std::map<QString, QString> variables;
        QString said;
    } languages[] = {
        {"en",
         {{"VELTRANE_LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}},
         "The answers file \"" + missing +
             "\" cannot be used: the file does not exist. No result file was written.\n"},
        {"de",
         {{"LANG", "de_DE.UTF-8"}},
         "Die Antwortdatei \"" + missing +
             "\" kann nicht verwendet werden: die Datei existiert nicht. Es wurde keine "
             "Ergebnisdatei geschrieben.\n"},
        {"it",
         {{"VELTRANE_LANGUAGE", "it"}, {"LANG", "de_DE.UTF-8"}},
         "Il file delle risposte \"" + missing +
             "\" non può essere usato: il file non esiste. Non è stato scritto alcun file "
             "risultato.\n"},
        {"fr",
         {{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}},
         "The answers file \"" + missing +
             "\" cannot be used: the file does not exist. No result file was written.\n"},
    };
    const QStringList files{"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"};
    for (const auto &language : languages) {
        SCOPED_TRACE(language.name);
        // Each variable that could choose a language is cleared first, so the machine's own
        // settings do not leak in.
        const auto speaking = [&](QProcessEnvironment &environment) {
            for (const char *name : {"VELTRANE_LANGUAGE", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
                environment.remove(name);
            for (const auto &[name, value] : language.variables)
                environment.insert(name, value);
        };
        // Each language writes to a folder of its own, all compared with out-en, which the first
        // case writes.
        const QString output = home.filePath(QString("out-") + language.name);
        const Outcome written = runProgram(
            {"generate", answers, "--data-folder", dataFolder, "--output", output}, speaking);
        EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
        EXPECT_EQ(QDir(output).entryList(QDir::Files, QDir::Name), files);
        for (const QString &file : files) {
            EXPECT_EQ(contents(output + "/" + file), contents(home.filePath("out-en/" + file)))
                << file.toStdString();
        }
        const Outcome refused = runProgram({"generate", missing}, speaking);
        EXPECT_EQ(refused.exitCode, 1);
        // Only the words change: the exit code is 1 in every language.
        EXPECT_EQ(refused.err, language.said);
    }
}

// --diff shows what a run would change, as a unified diff, and writes nothing.
TEST_F(Generate, DiffShowsWhatWouldChange)
{
    ASSERT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
    // With the files up to date, --diff prints nothing and exits 0.
    const Outcome same = run({answers, "--data-folder", dataFolder, "--diff"});
    EXPECT_EQ(same.exitCode, 0) << same.err.toStdString();
    EXPECT_EQ(same.out, "");

    const QString form = data("CodeResult/Demo.ebf");
    const QByteArray written = contents(form);
    Answers changed = readAnswersFile(FilePath(answers)).value();
    // Renaming the first entry, the library, changes one line of the form: the command that
    // registers it.
    changed.entries[0].name = "yours.dll";
    writeFile(answers, answersJson(changed));
    const Outcome diff = run({answers, "--data-folder", dataFolder, "--diff"});
    EXPECT_EQ(diff.exitCode, 3) << diff.err.toStdString();
    EXPECT_TRUE(diff.out.startsWith("--- " + form + "\n+++ " + form + " (new)\n@@ -"))
        << diff.out.toStdString();
    EXPECT_TRUE(diff.out.contains("\n-Retval = CreateProcess(\"regsvrce.exe\", "
                                  "\"/s \\Windows\\mylib.dll\", 0, 0, 0, 0, 0, 0, 0, 0)\n+Retval "
                                  "= CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\yours.dll\""))
        << diff.out.toStdString();
    // A single hunk, since only one line changes.
    EXPECT_EQ(diff.out.count("\n@@ "), 1);
    // --diff leaves the form as it was.
    EXPECT_EQ(contents(form), written);

    // The same lines with other line ends are no empty diff.
    const auto first = readAnswersFile(FilePath(data("CodeResult/Demo.veltrane.json")));
    writeFile(answers, answersJson(*first));
    // The form's CR LF become LF: the same text in other bytes.
    writeFile(form, QByteArray(written).replace("\r\n", "\n"));
    const Outcome lineEnds = run({answers, "--data-folder", dataFolder, "--diff", "--check"});
    EXPECT_EQ(lineEnds.exitCode, 3);
    // The hunk spans all 123 lines, and the first removed line is followed by a note that it ends
    // with LF.
    EXPECT_TRUE(lineEnds.out.contains("\n@@ -1,123 +1,123 @@\n-VERSION 5.00\n\\ line ends with "
                                      "LF\n-Begin"))
        << lineEnds.out.toStdString();
    // Past a screenful, a run of lines is counted.
    EXPECT_TRUE(lineEnds.out.contains("\n... and 73 more lines removed\n+VERSION 5.00\n"))
        << lineEnds.out.toStdString();
    EXPECT_TRUE(lineEnds.out.endsWith("\n... and 73 more lines added\n"));
    EXPECT_EQ(lineEnds.err,
              "These result files are not up to date with the answers:\n" + form + "\n");
}

// A run that writes nothing reads the templates built into the program where
// the data folder has none, and makes no folder.
TEST_F(Generate, CheckWritesNothingNotEvenTheDataFolder)
{
    // With no data folder, --check reads the built-in templates, finds all three result files
    // missing and names them in the order ebp, ebf, vbw.
    const Outcome fresh = run({answers, "--data-folder", dataFolder, "--check"});
    EXPECT_EQ(fresh.exitCode, 3) << fresh.err.toStdString();
    EXPECT_EQ(fresh.err, "These result files are not up to date with the answers:\n" +
                             data("CodeResult/Demo.ebp") + "\n" + data("CodeResult/Demo.ebf") +
                             "\n" + data("CodeResult/Demo.vbw") + "\n");
    EXPECT_FALSE(QFileInfo::exists(dataFolder));

    const QString installer = home.filePath("installer");
    // Writes a set into an output folder, taking another data folder, which receives the CodeBase
    // copy.
    ASSERT_EQ(
        run({answers, "--data-folder", home.filePath("other"), "--output", installer}).exitCode, 0);
    // That output checked against the still missing data folder: the built-in templates give files
    // it finds up to date, and still no folder is made.
    const Outcome upToDate =
        run({answers, "--data-folder", dataFolder, "--output", installer, "--check"});
    EXPECT_EQ(upToDate.exitCode, 0) << upToDate.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataFolder));
}

// However much is wrong, the message names a few things and counts the rest.
TEST_F(Generate, AFlawedAnswersFileGetsAMessageOfReadableSize)
{
    Answers flawed;
    flawed.platform = "PocketPC";
    flawed.programName = "Demo";
    // 100000 libraries named setup.exe, each refused when the answers are applied.
    flawed.entries.assign(100000, {Answers::Entry::Kind::Library, "setup.exe", {}, {}});
    writeFile(answers, answersJson(flawed));
    const Outcome many = run({answers, "--data-folder", dataFolder});
    EXPECT_EQ(many.exitCode, 1);
    EXPECT_LT(many.err.size(), 4000) << many.err.size();
    // Ten entries are named and the other 99990 counted on one line.
    EXPECT_TRUE(many.err.contains("- ... and 99990 more\nNo result file was written.\n"))
        << many.err.toStdString();

    // A platform name of 1 MiB: the message must stay under 1000 characters all the same.
    flawed.platform = std::string(1 << 20, 'P');
    writeFile(answers, answersJson(flawed));
    const Outcome long_ = run({answers, "--data-folder", dataFolder});
    EXPECT_EQ(long_.exitCode, 1);
    EXPECT_LT(long_.err.size(), 1000) << long_.err.size();
}

// Add Runtime with no runtime in its folder is told on standard error; what
// is written, and the exit code, are as without the warning.
TEST_F(Generate, ARuntimeFolderWithNothingInItIsTold)
{
    Answers withRuntime = readAnswersFile(FilePath(answers)).value();
    // A runtime entry after the others; for these answers the runtime folder is PPC/Arm under the
    // data folder.
    withRuntime.entries.push_back({Answers::Entry::Kind::Runtime, {}, {}, {}});
    writeFile(answers, answersJson(withRuntime));
    const QString warning = "Add Runtime is ticked, but the runtime folder \"" + data("PPC/Arm");
    const Outcome missing = run({answers, "--data-folder", dataFolder});
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_EQ(missing.err, warning + "\" does not exist, so the set-up program will put no "
                                     "runtime on the device. Pls put the runtime files there, or "
                                     "untick Add Runtime.\n");
    // An empty folder gives the other warning, that it holds no file, and --check still exits 0,
    // as the files are up to date.
    ASSERT_TRUE(QDir().mkpath(data("PPC/Arm")));
    const Outcome empty = run({answers, "--data-folder", dataFolder, "--check"});
    EXPECT_EQ(empty.exitCode, 0) << empty.err.toStdString();
    EXPECT_TRUE(empty.err.startsWith(warning + "\" holds no file")) << empty.err.toStdString();
}

// First runs at once on a data folder that does not exist yet: each finds a
// whole CodeBase folder, and none takes away the one another made.
TEST_F(Generate, FirstRunsAtOnceOnAFreshDataFolder)
{
    // 15 rounds of four runs started together on a fresh data folder, each writing to an output
    // folder of its own.
    for (int round = 0; round < 15; ++round) {
        SCOPED_TRACE(round);
        const QString fresh = home.filePath(QString("fresh%1").arg(round));
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int run = 0; run < 4; ++run) {
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setProcessEnvironment(environment());
            runs.back()->start(VELTRANE_EXECUTABLE,
                               {"generate", answers, "--data-folder", fresh, "--output",
                                fresh + QString("/out%1").arg(run)});
        }
        for (const auto &run : runs) {
            ASSERT_TRUE(run->waitForFinished(30000));
            EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
        }
        // Hidden entries included: the fresh folder holds only CodeBase and the four outputs, with
        // no file left from another run's work and no CodeResult, since --output is given.
        EXPECT_EQ(QDir(fresh).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"CodeBase", "out0", "out1", "out2", "out3"}));
        // 12 templates, four sets of three, all there whichever run made them.
        EXPECT_EQ(QDir(fresh + "/CodeBase").entryList(QDir::Files).size(), 12);
    }
}

// The window needs a display; without one the program says so and points to
// `generate`, rather than abort.
TEST_F(Generate, TheWindowWithoutADisplaySaysWhatWorks)
{
    const QString message = "The window of Veltrane needs a display, and ";
    // With HOME but neither DISPLAY nor WAYLAND_DISPLAY, the window mode exits 2 and suggests
    // generate with the same answers file.
    const Outcome none = runProgram({answers});
    EXPECT_EQ(none.exitCode, 2);
    EXPECT_TRUE(none.err.startsWith(message +
                                    "there is none here (neither DISPLAY nor "
                                    "WAYLAND_DISPLAY is set). Without one, veltrane "
                                    "generate \"" +
                                    answers + "\" writes the result files"))
        << none.err.toStdString();
    // Without a file, the hint names ANSWERS instead.
    const Outcome bare = runProgram({});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_TRUE(bare.err.contains("veltrane generate ANSWERS writes")) << bare.err.toStdString();

    // A display that cannot be opened.
    const Outcome gone = runProgram({answers}, [](QProcessEnvironment &environment) {
        // A display number that no server is expected to answer.
        environment.insert("DISPLAY", ":9876");
    });
    EXPECT_EQ(gone.exitCode, 2);
    EXPECT_TRUE(gone.err.contains(message + "none could be opened.")) << gone.err.toStdString();
}

// A name that is no text in the system's encoding would become another name;
// it is refused, named, and nothing is made.
TEST_F(Generate, ArgumentsThatAreNoTextAreRefused)
{
    const struct {
        QString arguments; // for the shell, with printf's octal escapes
        QString named;
    } cases[] = {
        {"generate \"$answers\" --data-folder \"$data\" --output \"$(printf 'out\\377')\"",
         "out\\xFF"},
        {"generate \"$answers\" --data-folder \"$(printf 'd\\351t\\303\\251')\"", "d\\xE9t\u00e9"},
        {"\"$(printf '\\377.json')\"", "\\xFF.json"},
    };
    for (const auto &c : cases) {
        QProcess shell;
        QProcessEnvironment changed = environment();
        changed.insert("answers", answers);
        changed.insert("data", dataFolder);
        shell.setProcessEnvironment(changed);
        shell.setWorkingDirectory(home.path());
        // The shell runs the program as $0 with the given words, so printf can put bytes that are
        // not UTF-8 into argv.
        shell.start("/bin/sh", {"-c", "exec \"$0\" " + c.arguments, VELTRANE_EXECUTABLE});
        ASSERT_TRUE(shell.waitForFinished(30000));
        const QString err = QString::fromUtf8(shell.readAllStandardError());
        EXPECT_EQ(shell.exitCode(), 2) << c.arguments.toStdString();
        // A bad byte is shown as \x with its hex, while valid characters around it stay as they
        // are.
        EXPECT_TRUE(err.startsWith("The argument \"" + c.named +
                                   "\" is not text in this "
                                   "system's encoding (UTF-8)"))
            << err.toStdString();
        // Only the fake's bin folder is left in home: neither an output nor a data folder was
        // made.
        EXPECT_EQ(QDir(home.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({"bin"}));
    }
}

// What is wrong with a result set: each result file must be the one whose
// fingerprint the answers file beside it records, alone, and nothing of a
// run's on its way may be left.
QString setProblems(const QString &folder)
{
    const auto read = readAnswersFile(FilePath(folder + "/Demo.veltrane.json"));
    if (!read)
        return QString::fromStdString("no answers file: " + read.error().reason.english());
    QString problems;
    for (const char *extension : {"ebp", "ebf", "vbw"}) {
        const QByteArray bytes = contents(folder + "/Demo." + extension);
        // The SHA-256 of each result file in hex, as the answers file records it.
        const std::string fingerprint =
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
        const auto written = read->written.find(extension);
        // Exactly one fingerprint must be recorded: a second one stands only while a run is on its
        // way.
        if (written == read->written.end() ||
            written->second != std::vector<std::string>{fingerprint})
            problems += QString("Demo.%1 is not as recorded; ").arg(extension);
    }
    // Hidden files too, so a file left behind by a run would show.
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    if (entries != QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}))
        problems += "the folder holds " + entries.join(", ");
    return problems;
}

// Answers that differ in every result file from those of the round before:
// another licence, and templates with a line of their own.
QString answersForRound(const QString &home, const QString &dataFolder, int round)
{
    for (const char *name : {"SetInstalP.ebp", "SetInstalP.vbw"}) {
        const QString path = dataFolder + "/CodeBase/" + name;
        QByteArray bytes = contents(path);
        // The line "' round N" and everything after it are replaced by this round's, so the ebp
        // and vbw of each round differ from the last.
        bytes.truncate(bytes.indexOf("' round "));
        writeFile(path, bytes + "' round " + QByteArray::number(round) + "\r\n");
    }
    Answers answers;
    answers.platform = "PocketPC";
    answers.processor = "Arm";
    answers.programName = "Demo";
    answers.licence = "Licence of round " + std::to_string(round);
    // Two answers files take turns by the round's parity, so each round writes the one not used
    // just before.
    QString path = home + QString("/round%1.veltrane.json").arg(round % 2);
    writeFile(path, answersJson(answers));
    return path;
}

// Two build jobs on one result folder: one writes after the other, and the
// set that stands belongs together.
TEST_F(Generate, RunsAtOnceLeaveASetThatBelongsTogether)
{
    // A first set, so each job replaces files that Veltrane recorded and needs no --force.
    ASSERT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
    for (int pair = 0; pair < 30; ++pair) {
        SCOPED_TRACE(pair);
        std::vector<std::unique_ptr<QProcess>> jobs;
        for (int job = 0; job < 2; ++job) {
            Answers answers;
            answers.platform = "PocketPC";
            answers.processor = "Arm";
            answers.programName = "Demo";
            // A licence of each job and pair, so the two jobs differ from each other and from the
            // set before.
            answers.licence = "Job " + std::to_string(job) + " of pair " + std::to_string(pair);
            const QString path = home.filePath(QString("job%1.veltrane.json").arg(job));
            writeFile(path, answersJson(answers));
            jobs.push_back(std::make_unique<QProcess>());
            jobs.back()->setProcessEnvironment(environment());
            jobs.back()->start(VELTRANE_EXECUTABLE,
                               {"generate", path, "--data-folder", dataFolder});
        }
        for (const auto &job : jobs) {
            ASSERT_TRUE(job->waitForFinished(30000));
            EXPECT_EQ(job->exitCode(), 0) << job->readAllStandardError().toStdString();
        }
        // Whichever job wrote last, the three files and their record must all come from one run.
        EXPECT_EQ(setProblems(data("CodeResult")), "");
    }
    // A last run with the Demo answers still succeeds over the last pair's set.
    EXPECT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
}

// A run killed at any moment (a build job cancelled, a machine switched off)
// leaves files that the next run, with other answers and without --force,
// finishes into a set that belongs together.
TEST_F(Generate, AKillAtAnyMomentLeavesFilesTheNextRunFinishes)
{
    // 300 rounds unless VELTRANE_KILL_ROUNDS gives another count.
    const int rounds = qEnvironmentVariableIsSet("VELTRANE_KILL_ROUNDS")
                           ? qEnvironmentVariableIntValue("VELTRANE_KILL_ROUNDS")
                           : 300;
    ASSERT_EQ(run({answers, "--data-folder", dataFolder}).exitCode, 0);
    // How long a whole run takes: the kills fall anywhere within it.
    QElapsedTimer timer;
    timer.start();
    // A run with a changed template, so the files are rewritten, timed as the span within which
    // the kills fall.
    ASSERT_EQ(
        run({answersForRound(home.path(), dataFolder, 0), "--data-folder", dataFolder}).exitCode,
        0);
    // 5 ms at least, so the random delay below has some range.
    const qint64 whole = std::max<qint64>(timer.elapsed(), 5);

    // A fixed seed gives the same kill times on each run of the test.
    QRandomGenerator random(20261213);
    int unfinished = 0;
    for (int round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        QProcess killed;
        killed.setProcessEnvironment(environment());
        killed.start(VELTRANE_EXECUTABLE,
                     {"generate", answersForRound(home.path(), dataFolder, 2 * round - 1),
                      "--data-folder", dataFolder});
        ASSERT_TRUE(killed.waitForStarted());
        // A delay from 0 up to the length of a whole run, in microseconds.
        QThread::usleep(static_cast<unsigned long>(random.bounded(whole * 1000)));
        killed.kill();
        killed.waitForFinished();
        // A kill may leave the set unfinished; that is only counted, not failed.
        if (!setProblems(data("CodeResult")).isEmpty())
            ++unfinished;

        const Outcome next =
            run({answersForRound(home.path(), dataFolder, 2 * round), "--data-folder", dataFolder});
        // The next run must succeed without --force and leave a whole set.
        ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
        ASSERT_EQ(setProblems(data("CodeResult")), "");
    }
    // Reports how many kills fell while a set was being written.
    std::cout << rounds << " kills within " << whole << " ms of a run; " << unfinished
              << " of them left a set for the next run to finish\n";
}

} // namespace
} // namespace veltrane
