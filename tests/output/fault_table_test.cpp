// One table of bad inputs and one of file-system faults, each met the way a
// user meets it: the wizard's reactions and CREATE CODE on the POSIX system
// in a home of the test's own, with the bundled templates, after a first
// CREATE CODE has written good result files. Every row ends in a clear
// message or a correct result; the earlier result files stay whole unless new
// ones replace them, and no temporary file is left behind.

#include "create_code.h"
#include "create_code_ending.h"
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "memory_system.h"
#include "messages.h"
#include "recording_messages.h"
#include "small_file_system.h"
#include "templates.h"
#include "test_files.h"
#include "text.h"
#include "user_actions.h"
#include "vb_lines.h"
#include "wizard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

#include <sys/stat.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::writeFile;

// The names of the files CREATE CODE writes for a program.
QStringList resultNames(const std::string &program)
{
    const QString name = QString::fromLatin1(program);
    return {name + ".ebf", name + ".ebp", name + ".vbw", name + AnswersFileEnding};
}

const QStringList ResultNames = resultNames("Demo");

// The lines of a result form file that the wizard writes or rewrites.
const char *const GeneratedPrefixes[] = {
    "Testo =",      "Ext =",       "Retval =",      "If Len(",
    "FileSystem1.", "File1.Open ", "CreateNewKey ", "SetKeyValue "};

// One run of the wizard in a fresh home.
class Scene : public testing::UserActions {
public:
    Scene() : UserActions(wizard, messages), wizard(system, messages) {}

    // Starts the wizard, chooses PocketPC on Arm and writes the first result
    // files for "Demo"; what went wrong, or nothing.
    std::string start()
    {
        if (const auto ready = ensureDataFolders(system.dataLocations()); !ready)
            return ready.error().reason.english();
        wizard.start();
        choosePlatform("PocketPC");
        chooseProcessor("Arm");
        state().programName = "Demo";
        if (!writeFiles())
            return "the first CREATE CODE failed: " + shown();
        for (const QString &name : ResultNames)
            earlier[name] = contents(result(name));
        messages.shown.clear();
        return {};
    }

    WizardState &state() { return wizard.state(); }

    void chooseOthers(const std::string &extension, bool typed = true)
    {
        wizard.chooseOtherLanguage();
        state().extension = extension;
        if (typed)
            typeExtension(extension);
    }

    // As the window runs it; what went wrong is shown.
    bool writeFiles() { return testing::createCodeShowingFailure(wizard, system, messages); }

    QString home(const QString &relative) const { return system.under(relative); }
    QString result(const QString &name) const { return home("Orrisk/CodeResult/" + name); }
    QString codeBase(const QString &name) const { return home("Orrisk/CodeBase/" + name); }

    std::string shown() const
    {
        std::string all;
        for (const auto &text : messages.texts())
            all += "[" + text + "] ";
        return all;
    }

    testing::FakeDesktopSystem system;
    testing::RecordingMessages messages;
    Wizard wizard;
    std::map<QString, QByteArray> earlier;
    QStringList placed;                      // put into the result folder by the row
    std::map<QString, QByteArray> untouched; // files the row expects unchanged
    std::function<bool()> remountReadOnly;   // on a small file system only
};

enum class Ending { Refused, Written }; // what the last CREATE CODE does

struct Row {
    const char *name;
    std::function<void(Scene &)> act; // after the first CREATE CODE
    const char *message;              // a piece of what the user is told; nullptr: nothing
    Ending ending;
    const char *resultHolds = nullptr; // a piece of the new result form file
    bool smallDisk = false;            // CodeResult on a small file system of its own
    // Anything more the row promises; what it broke, or nothing.
    std::function<std::string(Scene &)> holds = {};

    friend void PrintTo(const Row &row, std::ostream *os) { *os << row.name; }
};

// Everything a row promises; what it broke, or nothing.
std::string check(Scene &scene, const Row &row, bool written)
{
    std::string failures;
    const auto fail = [&](const std::string &what) { failures += what + "\n"; };

    const auto texts = scene.messages.texts();
    if (!row.message && !texts.empty())
        fail("unexpected messages: " + scene.shown());
    if (row.message && std::none_of(texts.begin(), texts.end(), [&](const std::string &text) {
            return text.find(row.message) != std::string::npos;
        }))
        fail(std::string("no message holds \"") + row.message + "\": " + scene.shown());

    if (row.ending == Ending::Refused) {
        if (written)
            fail("CREATE CODE wrote the result files");
        for (const QString &name : ResultNames) {
            const QFileInfo file(scene.result(name));
            if (file.isFile() && !file.isSymLink() &&
                contents(scene.result(name)) != scene.earlier[name])
                fail("the earlier " + name.toStdString() + " was changed");
        }
    } else {
        if (!written)
            fail("CREATE CODE wrote nothing: " + scene.shown());
        const QByteArray form = contents(scene.result(resultNames(scene.state().programName)[0]));
        const auto lines = splitLines(std::string_view(form.constData(), form.size()));
        if (lines.size() < 2 || lines[lines.size() - 2] != "App.End" || lines.back() != "End Sub")
            fail("the result form file does not end with App.End and End Sub");
        for (const auto &line : lines) {
            const bool generated =
                std::any_of(std::begin(GeneratedPrefixes), std::end(GeneratedPrefixes),
                            [&](const char *prefix) { return startsWith(line, prefix); });
            if (generated && !testing::isSoundLine(line))
                fail("a broken line of code: " + line);
            if (startsWith(line, "Testo =") &&
                licenceTextOf(line) != testing::withCrLf(scene.state().licenceText))
                fail("the licence line does not read back as the licence: " + line);
        }
        if (row.resultHolds && !form.contains(row.resultHolds))
            fail(std::string("the result form file lacks ") + row.resultHolds);
    }

    for (const auto &[path, bytes] : scene.untouched) {
        if (contents(path) != bytes)
            fail(path.toStdString() + " was changed");
    }
    if (row.holds) {
        if (const std::string broken = row.holds(scene); !broken.empty())
            fail(broken);
    }

    // No temporary file, in the result folder or the data folder.
    if (QFileInfo(scene.result("")).isDir()) {
        for (const QString &entry :
             QDir(scene.result(""))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (!ResultNames.contains(entry) && !scene.placed.contains(entry) &&
                !resultNames(scene.state().programName).contains(entry))
                fail("left in the result folder: " + entry.toStdString());
        }
    }
    for (const QString &entry : QDir(scene.home("Orrisk")).entryList(QDir::Files | QDir::Hidden)) {
        if (!scene.untouched.count(scene.home("Orrisk/" + entry)))
            fail("left in the data folder: " + entry.toStdString());
    }
    return failures;
}

std::string runRow(Scene &scene, const Row &row)
{
    if (auto problem = scene.start(); !problem.empty())
        return problem;
    row.act(scene);
    const bool written = scene.writeFiles();
    return check(scene, row, written);
}

class Faults : public ::testing::TestWithParam<Row> {
protected:
    void run()
    {
        const Row &row = GetParam();
        Scene scene;
        if (!row.smallDisk) {
            EXPECT_EQ(runRow(scene, row), "");
            return;
        }
        // The result folder gets a file system of a few pages, in a child
        // process that has a private mount namespace.
        ASSERT_TRUE(QDir().mkpath(scene.result("")));
        const auto isolated = testing::onSmallFileSystem(
            scene.result(""), 256L * 1024, [&](const std::function<bool()> &remountReadOnly) {
                scene.remountReadOnly = remountReadOnly;
                return runRow(scene, row);
            });
        if (!isolated.skipped.empty())
            GTEST_SKIP() << isolated.skipped;
        EXPECT_EQ(isolated.failure, "");
    }
};

class BadInputs : public Faults {};

TEST_P(BadInputs, GetAClearMessageOrACorrectResult)
{
    run();
}

const std::string HeSaidHi = "He said \"hi\"\r\non two lines";

INSTANTIATE_TEST_SUITE_P(
    Table, BadInputs,
    ::testing::Values(
        // Program names.
        Row{"NoName", [](Scene &s) { s.state().programName.clear(); },
            texts::ProgramNameMissing.english, Ending::Refused},
        Row{"NameWithColon", [](Scene &s) { s.state().programName = "a:b"; },
            "holds the character \":\"", Ending::Refused},
        Row{"NameOfADevice", [](Scene &s) { s.state().programName = "CON"; }, "reserves CON",
            Ending::Refused},
        Row{"NameOfADeviceInSuperscript", [](Scene &s) { s.state().programName = "COM\xB9"; },
            "reserves COM\xC2\xB9", Ending::Refused},
        Row{"NameEndingInAPoint", [](Scene &s) { s.state().programName = "Demo."; },
            "ends with a blank or a point", Ending::Refused},
        Row{"NameTooLong", [](Scene &s) { s.state().programName = std::string(242, 'a'); },
            "too long", Ending::Refused},
        // Written twice: the second time each file is replaced through a
        // temporary file whose name is longer still.
        Row{"LongestName",
            [](Scene &s) {
                s.state().programName = std::string(241, 'a');
                s.writeFiles();
            },
            nullptr, Ending::Written},
        Row{"NameTooLongInBytes",
            [](Scene &s) { s.state().programName = std::string(130, '\xE9'); }, "too long",
            Ending::Refused},
        // Templates: the platform keeps the templates loaded before, and
        // CREATE CODE, which reads them as they stand now, says why it cannot.
        Row{"TemplateMissing",
            [](Scene &s) {
                QFile::remove(s.codeBase("SetInstalP.ebp"));
                s.choosePlatform("PocketPC");
            },
            "the file does not exist", Ending::Refused},
        Row{"FormTemplateOfOneLine",
            [](Scene &s) {
                writeFile(s.codeBase("SetInstalP.ebf"), "Testo = \"x\"\r\n");
                s.choosePlatform("PocketPC");
            },
            "at least two lines", Ending::Refused},
        Row{"TemplateIsAPipe",
            [](Scene &s) {
                QFile::remove(s.codeBase("SetInstalP.ebf"));
                mkfifo(QFile::encodeName(s.codeBase("SetInstalP.ebf")).constData(), 0600);
                s.choosePlatform("PocketPC");
            },
            "named pipe", Ending::Refused},
        Row{"TemplateIsAnEndlessDevice",
            [](Scene &s) {
                QFile::remove(s.codeBase("SetInstalP.ebp"));
                QFile::link("/dev/zero", s.codeBase("SetInstalP.ebp"));
                s.choosePlatform("PocketPC");
            },
            "a device", Ending::Refused},
        Row{"TemplateTooLarge",
            [](Scene &s) {
                QFile huge(s.codeBase("SetInstalP.ebf"));
                huge.open(QIODevice::ReadWrite);
                huge.resize(64 * 1024 * 1024 + 1); // sparse: costs no disk
                s.choosePlatform("PocketPC");
            },
            "larger than 64 MB", Ending::Refused},
        // Runtime folders.
        Row{"RuntimeNamesTheCodeCannotHold",
            [](Scene &s) {
                for (const char *name :
                     {"Basic.exe", "a.dll", "q\"uote.dll", "✓.dll", "two\nlines.dll"})
                    writeFile(s.home("Orrisk/PPC/Arm/") + QString::fromUtf8(name), "x");
                s.tickRuntime();
            },
            "were left out", Ending::Written, "\"/s \\Windows\\a.dll\""},
        Row{"RuntimeFolderMissing", [](Scene &s) { s.tickRuntime(); },
            "Add Runtime is ticked, but the runtime folder \"/", Ending::Written,
            "CreateNewKey HKEY_CLASSES_ROOT, \".nsb\""},
        Row{"RuntimeFolderEmpty",
            [](Scene &s) {
                QDir().mkpath(s.home("Orrisk/PPC/Arm"));
                s.tickRuntime();
            },
            "/Orrisk/PPC/Arm\" holds no file, so the set-up program will put no runtime on the "
            "device.",
            Ending::Written, "CreateNewKey HKEY_CLASSES_ROOT, \".nsb\""},
        // Entries of pages 2 and 3.
        Row{"LibraryWithPipe", [](Scene &s) { s.addLibrary("a|b.dll"); },
            "holds the character \"|\"", Ending::Written},
        Row{"LibraryThatIsAProgram", [](Scene &s) { s.addLibrary("setup.exe"); }, "is a program",
            Ending::Written},
        Row{"FileNameWithColon", [](Scene &s) { s.applyMove("c:x.txt", "\\Temp\\"); },
            "holds the character \":\"", Ending::Written},
        Row{"FolderWithQuestionMark", [](Scene &s) { s.applyMove("x.txt", "\\Te?mp\\"); },
            "holds the character \"?\"", Ending::Written},
        Row{"FolderWithoutItsBackslash", [](Scene &s) { s.applyMove("x.txt", "\\Temp"); }, nullptr,
            Ending::Written, "\"\\Windows\\x.txt\",\"\\Temp\\x.txt\""},
        // Licence.
        Row{"LicenceWithQuotesAndLineBreaks", [](Scene &s) { s.state().licenceText = HeSaidHi; },
            nullptr, Ending::Written,
            "Testo = \"He said \"\"hi\"\"\" & vbCrLf & \"on two lines\"\r\n"},
        Row{"LicenceWithControlCharacters",
            [](Scene &s) {
                s.state().licenceText = "a\x01"
                                        "b\tc\x7F";
            },
            nullptr, Ending::Written, "Testo = \"a\" & Chr(1) & \"b\tc\" & Chr(127) & \"\""},
        // Extension.
        Row{"ExtensionWithQuote", [](Scene &s) { s.chooseOthers("a\"b"); },
            "holds a quotation mark", Ending::Written, "Ext = \"\""},
        Row{"ExtensionTooLong", [](Scene &s) { s.chooseOthers("abcd"); },
            texts::ThreeLettersOnly.english, Ending::Written, "Ext = \"\""},
        Row{"ExtensionNotTyped", [](Scene &s) { s.chooseOthers("a|b", false); },
            "holds the character \"|\"", Ending::Refused},
        Row{"ExtensionWithApostrophe", [](Scene &s) { s.chooseOthers("n'b"); }, nullptr,
            Ending::Written, "Ext = \"n'b\""}),
    [](const auto &info) { return std::string(info.param.name); });

class FileSystemFaults : public Faults {};

TEST_P(FileSystemFaults, GetAClearMessageOrACorrectResult)
{
    run();
}

// New answers, so that a write that went through would show.
void changeAnswers(Scene &s)
{
    s.state().licenceText = "Changed";
}

// What a stopped run leaves in the result folder: a file on its way to
// replace a result file, and the probe of a lock that could not be made.
void leaveLeftovers(Scene &s)
{
    writeFile(s.result(".veltrane-Ab12Cd.tmp"), "half a form file");
    writeFile(s.result(".veltrane-probe.tmp"), "x");
}

// A lock file as Qt writes it on a computer of another name.
const QByteArray LockOfAnotherComputer = "4242\nveltrane\nbuild-server-7\n";

unsigned modeOf(const QString &path)
{
    struct stat info {};
    return stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FileSystemFaults,
    ::testing::Values(
        Row{"FullDisk",
            [](Scene &s) {
                changeAnswers(s);
                // Fill the disk to its last byte.
                QFile filler(s.result("filler"));
                filler.open(QIODevice::WriteOnly);
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {}
                s.placed << "filler";
            },
            "no space left on device. No result file was written.", Ending::Refused, nullptr, true},
        Row{"ReadOnlyResultFolder",
            [](Scene &s) {
                changeAnswers(s);
                s.remountReadOnly();
            },
            "read-only file system. No result file was written.", Ending::Refused, nullptr, true},
        Row{"ResultNameTakenByAFolder",
            [](Scene &s) {
                changeAnswers(s);
                QFile::remove(s.result("Demo.ebf"));
                QDir().mkdir(s.result("Demo.ebf"));
            },
            "could not be written", Ending::Refused},
        Row{"ResultFileIsALink",
            [](Scene &s) {
                changeAnswers(s);
                writeFile(s.home("outside.txt"), "keep me");
                s.untouched[s.home("outside.txt")] = "keep me";
                QFile::remove(s.result("Demo.ebp"));
                // Refused at once: no question whether to replace what the
                // link leads to (it would be answered No here).
                QFile::link(s.home("outside.txt"), s.result("Demo.ebp"));
            },
            "does not write through links", Ending::Refused},
        Row{"CodeResultReplacedByAFile",
            [](Scene &s) {
                changeAnswers(s);
                QDir(s.result("")).removeRecursively();
                writeFile(s.home("Orrisk/CodeResult"), "in the way");
                s.untouched[s.home("Orrisk/CodeResult")] = "in the way";
            },
            "a file of that name is in the way", Ending::Refused},
        Row{"CodeResultADanglingLink",
            [](Scene &s) {
                changeAnswers(s);
                QDir(s.result("")).removeRecursively();
                QFile::link(s.home("gone"), s.home("Orrisk/CodeResult"));
            },
            "which does not exist", Ending::Refused},
        Row{"WorkspaceTemplateDeletedAfterTheChoice",
            [](Scene &s) {
                changeAnswers(s);
                QFile::remove(s.codeBase("SetInstalP.vbw"));
            },
            "is missing from the CodeBase folder", Ending::Refused},
        // The templates as they stand now, as veltrane generate reads them.
        Row{"FormTemplateDeletedAfterTheChoice",
            [](Scene &s) {
                changeAnswers(s);
                QFile::remove(s.codeBase("SetInstalP.ebf"));
            },
            "SetInstalP.ebf\" cannot be read: the file does not exist", Ending::Refused},
        Row{"CodeBaseMissing",
            [](Scene &s) {
                changeAnswers(s);
                QDir(s.home("Orrisk/CodeBase")).removeRecursively();
            },
            nullptr, Ending::Written, "Testo = \"Changed\""},
        Row{"DataFolderMissing",
            [](Scene &s) {
                changeAnswers(s);
                QDir(s.home("Orrisk")).removeRecursively();
            },
            nullptr, Ending::Written, "Testo = \"Changed\""},
        // The disk fills up half way through a file: the system's reason.
        Row{"DiskFillsUpWhileAFileIsWritten",
            [](Scene &s) {
                // Larger than the room left, in the form and answers files.
                s.state().licenceText = std::string(96 * 1024, 'x');
                QFile filler(s.result("filler"));
                filler.open(QIODevice::WriteOnly);
                const QByteArray block(4096, 'x');
                while (filler.write(block) == block.size() && filler.flush()) {}
                filler.close();
                QFile::resize(s.result("filler"), QFileInfo(s.result("filler")).size() - 32 * 1024);
                s.placed << "filler";
            },
            "could not be written: no space left on device. No result file was "
            "written.",
            Ending::Refused, nullptr, true},
        // A file that cannot be compared may be someone's work.
        Row{"ResultFileTooLargeToCompare",
            [](Scene &s) {
                changeAnswers(s);
                QFile huge(s.result("Demo.ebf"));
                huge.open(QIODevice::ReadWrite);
                huge.resize(64 * 1024 * 1024 + 1); // sparse: costs no disk
                huge.close();
                s.earlier["Demo.ebf"] = contents(s.result("Demo.ebf"));
            },
            "Demo.ebf cannot be read (it is larger than 64 MB, more than Veltrane "
            "reads to compare), so Veltrane cannot tell whether it was changed by "
            "hand.",
            Ending::Refused},
        Row{"AnswersBesideThemCannotBeRead",
            [](Scene &s) {
                changeAnswers(s);
                writeFile(s.result("Demo.ebp"), "mine\r\n");
                writeFile(s.result("Demo.veltrane.json"), "{\"format\": 1,");
                s.earlier["Demo.ebp"] = "mine\r\n";
                s.earlier["Demo.veltrane.json"] = "{\"format\": 1,";
            },
            "Demo.ebp is not what Veltrane would write, and the answers file beside "
            "it, which would record what Veltrane wrote, cannot be read: it is not "
            "a JSON file",
            Ending::Refused},
        // A new file gets what the umask gives; a replaced one keeps its mode.
        Row{"FileModes",
            [](Scene &s) {
                changeAnswers(s);
                QFile::remove(s.result("Demo.ebf"));
                chmod(QFile::encodeName(s.result("Demo.veltrane.json")).constData(), 0604);
                umask(027);
            },
            nullptr, Ending::Written, "Testo = \"Changed\"", false,
            [](Scene &s) {
                umask(022);
                std::string broken;
                for (const auto &[name, mode] :
                     {std::pair{"Demo.ebf", 0640u}, {"Demo.veltrane.json", 0604u}}) {
                    if (modeOf(s.result(name)) != mode)
                        broken += std::string(name) + " has the mode " +
                                  std::to_string(modeOf(s.result(name))) + "; ";
                }
                return broken;
            }},
        // Whenever a run holds the lock, what stopped runs left goes.
        Row{"LeftoversWhenNothingIsToBeWritten", leaveLeftovers, nullptr, Ending::Written},
        Row{"LeftoversWhenAHandEditIsKept",
            [](Scene &s) {
                leaveLeftovers(s);
                writeFile(s.result("Demo.ebp"), s.earlier["Demo.ebp"] + "' mine\r\n");
                s.earlier["Demo.ebp"] += "' mine\r\n";
            },
            "Demo.ebp was changed after Veltrane wrote it.", Ending::Refused},
        // What stands in the lock's place and is no run's lock.
        Row{"LockIsAFolder",
            [](Scene &s) {
                changeAnswers(s);
                QDir().mkdir(s.result(".veltrane.lock"));
                s.placed << ".veltrane.lock";
            },
            ".veltrane.lock, the lock file that a run of Veltrane holds there while "
            "it writes, is a folder, and Veltrane makes no folder there. No result "
            "file was written: pls remove it and try again.",
            Ending::Refused},
        Row{"LockIsADanglingLink",
            [](Scene &s) {
                changeAnswers(s);
                QFile::link(s.home("gone"), s.result(".veltrane.lock"));
                s.placed << ".veltrane.lock";
            },
            ", which does not exist, and Veltrane makes no link there. No result "
            "file was written: pls remove it and try again.",
            Ending::Refused},
        Row{"LockLeftByAnotherComputer",
            [](Scene &s) {
                changeAnswers(s);
                writeFile(s.result(".veltrane.lock"), LockOfAnotherComputer);
            },
            nullptr, Ending::Written, "Testo = \"Changed\""},
        // A first start killed while it filled CodeBase left its folder: an
        // old one goes, one that another run may be filling now stays.
        Row{"FillingsOfCodeBaseLeftByKilledRuns",
            [](Scene &s) {
                QDir(s.home("Orrisk/CodeBase")).removeRecursively();
                for (const char *name :
                     {"Orrisk/.CodeBase-Old123.tmp", "Orrisk/.CodeBase-New123.tmp"})
                    writeFile(s.home(name) + "/SetInstalP.ebp", "half");
                std::filesystem::last_write_time(
                    s.home("Orrisk/.CodeBase-Old123.tmp").toStdString(),
                    std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
            },
            nullptr, Ending::Written, nullptr, false,
            [](Scene &s) {
                std::string broken;
                if (QFileInfo::exists(s.home("Orrisk/.CodeBase-Old123.tmp")))
                    broken += "the old filling stays; ";
                if (!QFileInfo::exists(s.home("Orrisk/.CodeBase-New123.tmp")))
                    broken += "the new filling was removed; ";
                if (QDir(s.codeBase("")).entryList(QDir::Files).size() != 12)
                    broken += "CodeBase is not whole; ";
                return broken;
            }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace veltrane
