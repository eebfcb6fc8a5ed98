// Reading the answers back from a project written before: what CREATE CODE
// wrote imports to the answers that wrote it, input that Veltrane would not
// have written is refused with the file and line, and a project that was
// changed since is read back but no longer made again byte for byte.

#include "memory_system.h"
#include "project_import.h"
#include "text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace veltrane {
namespace {

namespace fs = std::filesystem;
using Kind = Answers::Entry::Kind;

// Reads the whole file as raw bytes, with no newline translation, so that madeAgain can compare CR
// LF line ends byte for byte; a file that cannot be opened yields an empty string rather than an
// error.
std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The four template-set stems of the CodeBase folder; SetUp copies the .ebp, .ebf and .vbw of
// each, 12 files in all, and GoldenProjectsImportExactly expects a golden folder under each stem.
const char *const Stems[] = {"SetInstalP", "SetInstalC", "SetInstalH", "SetInstalP2"};
// The Arm runtime folder of PocketPC, whose listing lets recovery tell the processor from the
// runtime block; refusal cases copy that listing to a Mips or CE211 folder to make a tie.
const char *const ArmFolder = "C:\\Orrisk\\PPC\\Arm\\";

// The line of the bytes (from 0) that `find` returns true for, changed by `edit`.
void editLine(std::string &bytes, const std::function<bool(const std::string &)> &find,
              const std::function<std::optional<std::string>(const std::string &)> &edit)
{
    // Every line that find accepts, not only the first, goes to edit; a nullopt from edit drops
    // the line, which is how several cases take a line out.
    std::vector<std::string> lines;
    for (auto &line : splitLines(bytes)) {
        if (find(line)) {
            if (auto edited = edit(line))
                lines.push_back(*edited);
        } else {
            lines.push_back(line);
        }
    }
    // The bytes are rebuilt from the kept lines, so an edit that returns text holding CR LF adds a
    // line, as the MsgBox case below does.
    bytes = joinLines(lines);
}

} // namespace

// Answers as a reader compares them in a failure.
void PrintTo(const Answers &answers, std::ostream *os)
{
    *os << answers.platform << " / " << answers.processor << " / "
        << (answers.language == Language::Others ? "Others " + answers.extension : "NSBasic")
        << " / " << answers.programName << " / licence of " << answers.licence.size() << " bytes;";
    // Each entry prints as runtime or its name, then its device folder and each left-out file with
    // a minus, so answers that differ in entry order or left-out names print apart; the licence
    // shows only its size, keeping its bytes out of the failure text.
    for (const auto &entry : answers.entries) {
        *os << (entry.kind == Kind::Runtime ? " runtime" : " " + entry.name);
        if (!entry.folder.empty())
            *os << " to " << entry.folder;
        for (const auto &name : entry.leftOut)
            *os << " -" << name;
        *os << ",";
    }
}

namespace {

// Whole-line equality with no trimming: a line with a blank added or in another case does not
// match, and editLine then keeps it unchanged.
bool is(const std::string &line, const std::string &text)
{
    return line == text;
}

// Each test gets an in-memory system holding copies of the shipped templates under
// ~\Orrisk\CodeBase and one runtime folder; written and madeAgain both call remakeFiles on that
// same system, so a case that changes the system also changes what is made again.
class ProjectImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *stem : Stems) {
            for (const char *extension : {".ebp", ".ebf", ".vbw"}) {
                // For stem SetInstalP and extension .ebf this gives SetInstalP.ebf, stored under
                // the CodeBase key with its bytes read from the templates directory.
                const std::string file = std::string(stem) + extension;
                system.files["~\\Orrisk\\CodeBase\\" + file] =
                    readBytes(fs::path(VELTRANE_TEMPLATES_DIR) / file);
            }
        }
        // Only the Arm folder of PocketPC exists, so a written runtime block settles the processor
        // as Arm; the left-out names in the round-trip cases are taken from this listing.
        system.folders[ArmFolder] = {"Basic.exe", "Tool.exe", "a.dll", "b.dll"};
    }

    // What a user typically answers: two libraries and a file move, the
    // runtime ticked first.
    static Answers typical()
    {
        // The licence holds quote marks, a CR LF and bytes above 127, so one round trip goes
        // through the form file's quoting, line joining and code page together.
        Answers answers;
        answers.platform = "PocketPC";
        answers.processor = "Arm";
        answers.programName = "Demo";
        answers.licence = "It comes \"as is\".\r\n\xC2\xA9 2024 Demo Works";
        // Each entry is kind, name, device folder and left-out files; the runtime entry has no
        // name, and a library name holding a blank must read back whole.
        answers.entries = {{Kind::Runtime, {}, {}, {}},
                           {Kind::Library, "mylib.dll", {}, {}},
                           {Kind::Library, "Demo Tools.dll", {}, {}},
                           {Kind::File, "readme.txt", "\\Temp\\", {}}};
        return answers;
    }

    ProjectFiles written(const Answers &answers)
    {
        // The same call CREATE CODE makes; a failure is recorded without stopping the test and
        // yields empty files, so the case fails later at recovery instead of reading a missing
        // value.
        const auto made = remakeFiles(system, answers);
        EXPECT_TRUE(made.has_value()) << (made ? "" : made.error().english());
        if (!made)
            return {};
        // The files are named Demo.* here whatever programName says; the workspace sits in an
        // extra pair of braces because ProjectFiles holds it as optional, which
        // NamesInMessagesShowWhatTheyHold resets.
        return {{"Demo.ebp", (*made)[FileRole::Project]},
                {"Demo.ebf", (*made)[FileRole::Form]},
                {{"Demo.vbw", (*made)[FileRole::Workspace]}}};
    }

    bool madeAgain(const ProjectFiles &files, const Answers &answers)
    {
        // Makes the files again from the recovered answers on the current system, so a template or
        // runtime folder changed after writing makes the bytes differ.
        const auto made = remakeFiles(system, answers);
        // The && keeps a failed result from being dereferenced; a role for which files holds no
        // file counts as a difference, as does any differing byte.
        return made &&
               std::all_of(ResultFileRoles.begin(), ResultFileRoles.end(), [&](FileRole role) {
                   const ProjectFile *file = files.file(role);
                   return file && file->bytes == (*made)[role];
               });
    }

    testing::MemorySystem system;
};

// One round-trip case: change turns the typical answers into the ones this case writes.
struct RoundTrip {
    const char *name;
    std::function<void(Answers &)> change;
};

TEST_F(ProjectImport, WhatCreateCodeWroteImportsToTheAnswersThatWroteIt)
{
    const RoundTrip cases[] = {
        {"typical", [](Answers &) {}},
        {"WinCE without runtime",
         [](Answers &a) {
             // Without the runtime entry the processor is cleared too, since recovery learns it
             // only from the runtime block, as the Basic.exe case below notes.
             a.platform = "WinCE 2.11";
             a.processor.clear();
             a.entries.erase(a.entries.begin());
         }},
        {"CE HPC Pro",
         [](Answers &a) {
             a.platform = "CE HPC Pro";
             a.processor.clear();
             a.entries.erase(a.entries.begin());
         }},
        {"other language",
         [](Answers &a) {
             a.language = Language::Others;
             a.extension = "abc";
         }},
        {"runtime among the entries", [](Answers &a) { std::swap(a.entries[0], a.entries[2]); }},
        {"runtime with files left out",
         [](Answers &a) {
             // Both names are in the Arm folder's listing from SetUp, so recovery must work out
             // which of its files the block lacks.
             a.entries[0].leftOut = {"Basic.exe", "a.dll"};
         }},
        {"runtime last, a library of its own before it",
         [](Answers &a) {
             a.entries = {{Kind::Library, "zz.dll", {}, {}}, {Kind::Runtime, {}, {}, {}}};
         }},
        {"Basic.exe moved elsewhere by hand",
         [](Answers &a) {
             a.processor.clear(); // nothing in the files tells it without the runtime
             // Basic.exe also lies in the runtime folder, yet as a plain moved file it must read
             // back as a file entry, not as the runtime.
             a.entries = {{Kind::File, "Basic.exe", "\\Storage Card\\", {}},
                          {Kind::File, "x.txt", "\\", {}}};
         }},
        {"no entries, empty licence",
         [](Answers &a) {
             a.entries.clear();
             a.processor.clear();
             a.licence.clear();
         }},
    };
    // No case here changes the system, so SetUp is not repeated; each case starts from typical()
    // and must both recover its own answers exactly and make the same bytes again from them.
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        Answers answers = typical();
        one.change(answers);
        const ProjectFiles files = written(answers);
        // Empty choices: platform and processor must come from the files and runtime folders
        // alone.
        const auto recovered = recoverAnswers(system, files, {});
        ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
        EXPECT_EQ(recovered->answers, answers);
        EXPECT_TRUE(madeAgain(files, recovered->answers));
    }
}

TEST_F(ProjectImport, GoldenProjectsImportExactly)
{
    // Projects stored from an earlier run; the workspace comes from the template copy rather than
    // the golden folder, and each golden set holds three entries.
    const fs::path golden = fs::path(VELTRANE_TEST_DATA_DIR) / "golden";
    for (const char *stem : Stems) {
        SCOPED_TRACE(stem);
        const ProjectFiles files{
            {"Demo.ebp", readBytes(golden / stem / "Demo.ebp")},
            {"Demo.ebf", readBytes(golden / stem / "Demo.ebf")},
            {{"Demo.vbw", system.files["~\\Orrisk\\CodeBase\\" + std::string(stem) + ".vbw"]}}};
        const auto recovered = recoverAnswers(system, files, {});
        ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
        EXPECT_TRUE(madeAgain(files, recovered->answers));
        EXPECT_EQ(recovered->answers.entries.size(), 3u);
    }
    // The PocketPC project with a form that holds a runtime block: the processor must come back as
    // Arm, from the one runtime folder SetUp makes, with the runtime as the first entry.
    const ProjectFiles runtime{{"Demo.ebp", readBytes(golden / "SetInstalP" / "Demo.ebp")},
                               {"Demo.ebf", readBytes(golden / "runtime" / "Demo.ebf")},
                               {{"Demo.vbw", system.files["~\\Orrisk\\CodeBase\\SetInstalP.vbw"]}}};
    const auto recovered = recoverAnswers(system, runtime, {});
    ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
    EXPECT_TRUE(madeAgain(runtime, recovered->answers));
    EXPECT_EQ(recovered->answers.processor, "Arm");
    EXPECT_EQ(recovered->answers.entries.front().kind, Kind::Runtime);
}

// One refusal: change spoils the written files or the system, says is a part of the expected
// English text matched as a substring, and kind defaults to the plain refusal.
struct Refusal {
    const char *name;
    std::function<void(ProjectFiles &, testing::MemorySystem &)> change;
    const char *says;
    // What settles it, which the window and the command line ask for.
    ImportRefusal::Kind kind = ImportRefusal::Kind::NotReadBack;
};

TEST_F(ProjectImport, RefusesWhatVeltraneWouldNotHaveWrittenNamingFileAndLine)
{
    // Builds a change that replaces each line equal to from by to, or drops it when to is nullopt;
    // from and to are copied into the returned lambda because it runs after formLine returns.
    const auto formLine = [](const std::string &from, std::optional<std::string> to) {
        return [from, to](ProjectFiles &files, testing::MemorySystem &) {
            editLine(
                files.form.bytes, [&](const std::string &line) { return is(line, from); },
                [&](const std::string &) { return to; });
        };
    };
    // The registration line the typical answers write for mylib.dll; the doubled backslashes are
    // C++ escaping of the device path.
    const std::string registration =
        "Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\mylib.dll\", 0, 0, 0, 0, 0, 0, "
        "0, 0)";
    // The line numbers in the expected texts are those of the form written from typical() with the
    // shipped templates, so a change to those templates moves them.
    const Refusal cases[] = {
        {"a library name no file name may hold",
         formLine(registration,
                  "Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\my|lib.dll\", 0, 0, "
                  "0, 0, 0, 0, 0, 0)"),
         "Demo.ebf, line 127: the library name \"my|lib.dll\" holds the character \"|\""},
        {"a device folder no path may hold",
         formLine("FileSystem1.MoveFile \"\\Windows\\readme.txt\",\"\\Temp\\readme.txt\"",
                  "FileSystem1.MoveFile \"\\Windows\\readme.txt\",\"\\T<mp\\readme.txt\""),
         "Demo.ebf, line 130: the device folder \"\\T<mp\\\" holds the character \"<\""},
        {"a licence line that does not read back",
         [](ProjectFiles &files, testing::MemorySystem &) {
             editLine(
                 files.form.bytes,
                 [](const std::string &line) { return startsWith(line, "Testo = "); },
                 [](const std::string &) { return "Testo = \"He said \"hi\"\""; });
         },
         "Demo.ebf, line 107: the licence line does not read back"},
        {"an unclosed block", formLine("End if", std::nullopt),
         "Demo.ebf, line 120: the move that starts here is not closed"},
        {"a form file cut short",
         [](ProjectFiles &files, testing::MemorySystem &) {
             // Drops the last nine bytes, so the form no longer ends as written; this message
             // names the file's ending rather than a line.
             files.form.bytes.resize(files.form.bytes.size() - 9);
         },
         "does not end as the form files Veltrane writes"},
        {"a form file in UTF-8",
         [](ProjectFiles &files, testing::MemorySystem &system) {
             // Converts the code-page form to UTF-8; the refusal names the line where that shows,
             // not only the file.
             files.form.bytes = system.fromCodePage(files.form.bytes);
         },
         "Demo.ebf, line 33 is UTF-8 text"},
        {"a project in UTF-16",
         [](ProjectFiles &files, testing::MemorySystem &) {
             // FF FE is the UTF-16 little-endian byte-order mark, put before the project's first
             // line.
             files.project.bytes = "\xFF\xFE" + files.project.bytes;
         },
         "Demo.ebp, line 1: the file is UTF-16 text"},
        {"a form file that starts with the mark of UTF-8",
         [](ProjectFiles &files, testing::MemorySystem &) {
             // EF BB BF is the UTF-8 byte-order mark; the refusal goes on to name the code page
             // the files are expected in.
             files.form.bytes = "\xEF\xBB\xBF" + files.form.bytes;
         },
         "Demo.ebf, line 1: the file starts with the mark of UTF-8 text. Veltrane writes its "
         "projects in the Windows code page (1252)"},
        {"a NUL in the form file",
         [](ProjectFiles &files, testing::MemorySystem &) {
             files.form.bytes.insert(files.form.bytes.find("\r\n") + 2, 1, '\0');
         },
         "Demo.ebf, line 2: the line holds a NUL character, which no text Veltrane writes "
         "holds"},
        {"a form of more lines than any project",
         [](ProjectFiles &files, testing::MemorySystem &) {
             // 2,000,001 newline bytes, beyond the 2000000-line limit the message names; the count
             // alone is enough to be refused.
             files.form.bytes = std::string(2'000'001, '\n');
         },
         "Demo.ebf holds more than 2000000 lines"},
        {"a project that names no form file",
         [](ProjectFiles &files, testing::MemorySystem &) {
             // Removes the Form= line, so the project no longer says which form file it uses.
             editLine(
                 files.project.bytes, [](const std::string &l) { return startsWith(l, "Form="); },
                 [](const std::string &) { return std::nullopt; });
         },
         "Demo.ebp names no form file"},
        {"a project of another program",
         [](ProjectFiles &files, testing::MemorySystem &) {
             // Both files replaced by text unlike any template set; the message goes on to name
             // the closest set.
             files.project.bytes = "Form=Demo.ebf\r\nSomething=else\r\n";
             files.form.bytes = "Some form\r\nApp.End\r\nEnd Sub\r\n";
         },
         "Demo.ebp matches no template set of the CodeBase folder. The closest"},
        {"two runtime folders make the block",
         [](ProjectFiles &, testing::MemorySystem &system) {
             // A Mips folder with the Arm listing makes the same block as Arm, so the processor is
             // a tie the user must settle.
             system.folders["C:\\Orrisk\\PPC\\Mips\\"] = system.folders[ArmFolder];
         },
         "the runtime folders of Arm and Mips make it equally. Choose the processor",
         ImportRefusal::Kind::ChooseProcessor},
        {"no runtime folder holds the block",
         [](ProjectFiles &, testing::MemorySystem &system) { system.folders.clear(); },
         "no runtime folder of PocketPC holds a file it registers or moves",
         ImportRefusal::Kind::ChooseProcessor},
        {"two platforms' template sets and runtimes make it",
         [](ProjectFiles &, testing::MemorySystem &system) {
             // Makes the WinCE 2.11 set a copy of PocketPC's and gives CE211 an Arm folder with
             // the same files, so templates and runtime folders both fit two platforms.
             for (const char *extension : {".ebp", ".ebf", ".vbw"}) {
                 system.files[std::string("~\\Orrisk\\CodeBase\\SetInstalC") + extension] =
                     system.files[std::string("~\\Orrisk\\CodeBase\\SetInstalP") + extension];
             }
             system.folders["C:\\Orrisk\\CE211\\Arm\\"] = system.folders[ArmFolder];
         },
         "the platforms \"PocketPC\" and \"WinCE 2.11\" equally, and no runtime folder tells "
         "them apart. Choose the platform",
         ImportRefusal::Kind::ChoosePlatform},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        // SetUp again so the templates and Arm folder a previous case changed are written back
        // before this case changes them.
        SetUp();
        ProjectFiles files = written(typical());
        one.change(files, system);
        const auto recovered = recoverAnswers(system, files, {});
        ASSERT_FALSE(recovered.has_value());
        // The expected text need only occur somewhere in the English message, so says may be its
        // start, middle or end.
        EXPECT_NE(recovered.error().text.english().find(one.says), std::string::npos)
            << recovered.error().text;
        EXPECT_EQ(recovered.error().kind, one.kind);
    }
}

// One case that still reads back: change may alter the written files, the system's templates or
// folders, or the choices handed to recoverAnswers.
struct Changed {
    const char *name;
    std::function<void(ProjectFiles &, testing::MemorySystem &, ImportChoices &)> change;
};

TEST_F(ProjectImport, ReadsBackAProjectChangedSinceButDoesNotMakeItAgain)
{
    const Changed cases[] = {
        {"a line edited by hand",
         [](ProjectFiles &files, testing::MemorySystem &, ImportChoices &) {
             editLine(
                 files.form.bytes, [](const std::string &line) { return is(line, "Dim Ext"); },
                 [](const std::string &) { return "Dim Ext, Extra"; });
         }},
        {"a line added among the statements",
         [](ProjectFiles &files, testing::MemorySystem &, ImportChoices &) {
             editLine(
                 files.form.bytes, [](const std::string &line) { return is(line, "App.End"); },
                 [](const std::string &) { return "MsgBox \"Done\"\r\nApp.End"; });
         }},
        {"the template changed after",
         [](ProjectFiles &, testing::MemorySystem &system, ImportChoices &) {
             // Edits the template after the files were written: the project still reads back, but
             // remaking from the new template gives other bytes.
             editLine(
                 system.files["~\\Orrisk\\CodeBase\\SetInstalP.ebf"],
                 [](const std::string &line) { return is(line, "Dim ComPath"); },
                 [](const std::string &) { return "Dim ComPath ' the .nsb command"; });
         }},
        {"another processor's folder",
         [](ProjectFiles &, testing::MemorySystem &system, ImportChoices &choices) {
             // A Mips folder with other files, chosen as processor: recovery follows the choice,
             // and the remade runtime block lists the Mips files instead.
             system.folders["C:\\Orrisk\\PPC\\Mips\\"] = {"Basic.exe", "m.dll"};
             choices.processor = "Mips";
         }},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        SetUp();
        ProjectFiles files = written(typical());
        ImportChoices choices;
        one.change(files, system, choices);
        const auto recovered = recoverAnswers(system, files, choices);
        ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
        // Reading back still yields the program name and all four entries, while madeAgain must be
        // false since the bytes no longer follow from them.
        EXPECT_EQ(recovered->answers.programName, "Demo");
        EXPECT_EQ(recovered->answers.entries.size(), typical().entries.size());
        EXPECT_FALSE(madeAgain(files, recovered->answers));
    }
}

// A platform that is given settles a tie; given for a project of another
// platform, it is named with the line where the files leave its set and the
// set they match.
TEST_F(ProjectImport, AGivenPlatformThatTheFilesDoNotMatchIsNamed)
{
    const ProjectFiles files = written(typical());
    // The choices give the platform and then the processor; PC 2000 is given, whose set
    // SetInstalP2 differs from the PocketPC project.
    const auto recovered = recoverAnswers(system, files, {"PC 2000", ""});
    ASSERT_FALSE(recovered.has_value());
    EXPECT_EQ(recovered.error().kind, ImportRefusal::Kind::NotReadBack);
    const std::string text = recovered.error().text.english();
    EXPECT_TRUE(startsWith(text, "Demo.ebp does not match the template set of the platform "
                                 "\"PC 2000\" (SetInstalP2), which was given: Demo.ebp, line 15 "
                                 "reads "))
        << text;
    EXPECT_TRUE(endsWith(text, ". It matches the template set of \"PocketPC\" (SetInstalP)."))
        << text;

    // Given the right platform, recovery reads back exactly the typical answers.
    const auto given = recoverAnswers(system, files, {"PocketPC", ""});
    ASSERT_TRUE(given.has_value()) << given.error().text;
    EXPECT_EQ(given->answers, typical());
}

// A name in a message is text of the user's, whatever byte of the code page
// it holds: a character that shows nothing is written by its code.
TEST_F(ProjectImport, NamesInMessagesShowWhatTheyHold)
{
    Answers cafe = typical();
    // A program name with bytes above 127, which must appear unchanged in the note below.
    cafe.programName = "Caf\xC3\xA9";
    ProjectFiles files = written(cafe);
    // Without the workspace file, recovery still succeeds and adds a note naming the missing .vbw
    // by the program name.
    files.workspace.reset();
    const auto recovered = recoverAnswers(system, files, {});
    ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
    EXPECT_NE(std::find(recovered->notes.begin(), recovered->notes.end(),
                        "The workspace file Caf\xC3\xA9.vbw is not beside the project."),
              recovered->notes.end());

    files = written(typical());
    editLine(
        files.form.bytes,
        [](const std::string &line) { return line.find("mylib.dll") != line.npos; },
        [](const std::string &line) {
            std::string program = line;
            // 9 is the length of mylib.dll; the new name holds a byte that shows nothing and ends
            // in .exe, so it names a program rather than a library.
            program.replace(program.find("mylib.dll"), 9, "my\x81lib.exe");
            return program;
        });
    const auto refused = recoverAnswers(system, files, {});
    ASSERT_FALSE(refused.has_value());
    // The message writes that byte as the literal text backslash, x, 81.
    EXPECT_NE(refused.error().text.english().find("the library \"my\\x81lib.exe\" is a program"),
              std::string::npos)
        << refused.error().text;
}

TEST_F(ProjectImport, SaysWhichLinesDecidedThePlatform)
{
    const ProjectFiles files = written(typical());
    const auto recovered = recoverAnswers(system, files, {});
    ASSERT_TRUE(recovered.has_value()) << recovered.error().text;
    // At least two notes: the platform first, then the line that decided it.
    ASSERT_GE(recovered->notes.size(), 2u);
    EXPECT_TRUE(startsWith(recovered->notes[0].english(), "The platform is PocketPC"));
    // One line tells PocketPC's set from the three others.
    const std::string decided = recovered->notes[1].english();
    EXPECT_TRUE(startsWith(decided, "- Demo.ebp, line 15 reads ")) << decided;
    // The deciding note names each of the other three sets' .ebp file and what it has at that
    // line.
    for (const char *other : {"SetInstalC.ebp has", "SetInstalH.ebp has", "SetInstalP2.ebp has"})
        EXPECT_NE(decided.find(other), std::string::npos) << decided;
}

} // namespace
} // namespace veltrane
