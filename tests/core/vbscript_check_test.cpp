// The generated statements, licence line and extension line of every bundled
// template set, run through a real VBScript engine (Wine's cscript): the
// statements are valid VBScript as well as VB. Under Option Explicit, with the
// template's own declarations and stubs for the procedures and objects it
// defines, a string literal left open, a quotation mark that ends one early,
// a statement split over two lines or a bare word read as an undeclared
// variable stops the script before its last line. Wine's cscript reports none
// of these (it exits with 0 and prints nothing), so the script ends by
// printing a mark, and the stubs print what each statement was given.

#include "generated_lines.h"
#include "memory_system.h"
#include "recording_messages.h"
#include "text.h"
#include "vb_lines.h"
#include "wizard.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace veltrane {
namespace {

namespace fs = std::filesystem;

const std::string EndMark = "VELTRANE-SCRIPT-ENDED";

std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a shell command; its standard output, or nothing when it failed to start.
std::string run(const std::string &command)
{
    std::string out;
    if (FILE *pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

// A VBScript expression for the exact code-page bytes, built from Chr() so
// that it does not depend on the escaping under test.
std::string chrExpression(const std::string &bytes)
{
    if (bytes.empty())
        return "\"\"";
    std::string out;
    for (const char c : bytes) {
        if (!out.empty())
            out += " & ";
        out += "Chr(" + std::to_string(static_cast<unsigned char>(c)) + ")";
    }
    return out;
}

// Wine in a prefix of its own inside the build folder, so that the user's
// ~/.wine is never touched.
class Cscript {
public:
    static bool available() { return std::system("command -v wine >/dev/null 2>&1") == 0; }

    Cscript()
    {
        fs::create_directories(folder_);
        setenv("WINEPREFIX", (folder_ / "prefix").c_str(), 1);
        setenv("WINEDEBUG", "-all", 1);
        // No Mono or Gecko installer on the prefix's first start.
        setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
        // Windows-1252 as the script's code page, the code page of our lines.
        setenv("LC_ALL", "C", 1);
    }

    ~Cscript() { run("wineserver -k >/dev/null 2>&1"); }

    // Runs the script's lines; what it printed, one entry per line.
    std::vector<std::string> operator()(const std::vector<std::string> &lines)
    {
        const fs::path script = folder_ / "check.vbs";
        std::ofstream(script, std::ios::binary | std::ios::trunc)
            << veltrane::testing::fileText(lines);
        // cscript would take a path that starts with "/" for an option.
        std::string windowsPath = "Z:" + script.string();
        for (char &c : windowsPath)
            c = c == '/' ? '\\' : c;
        const std::string output = run("timeout 120 wine cscript.exe //nologo '" + windowsPath +
                                       "' 2>" + (folder_ / "stderr.txt").string());
        return splitLines(output);
    }

    std::string lastErrors() const { return readBytes(folder_ / "stderr.txt"); }

private:
    fs::path folder_ = fs::path(VELTRANE_WINE_FOLDER);
};

// Stubs of what the templates supply to the generated statements: each says
// what it was given.
const std::vector<std::string> Stubs = {
    "Class FileSystemStub",
    "Public Function Dir(Path, Attributes)",
    "WScript.Echo \"Dir \" & Path & \"|\" & Attributes",
    "Dir = \"found\"",
    "End Function",
    "Public Sub MoveFile(Source, Target)",
    "WScript.Echo \"MoveFile \" & Source & \"|\" & Target",
    "End Sub",
    "Public Sub MkDir(Path)",
    "WScript.Echo \"MkDir \" & Path",
    "End Sub",
    "End Class",
    "Class FileStub",
    "Public Sub Open(Path, Mode)",
    "WScript.Echo \"Open \" & Path & \"|\" & Mode",
    "End Sub",
    "End Class",
    "Function CreateProcess(Program, CommandLine, A, B, C, D, E, F, G, H)",
    "WScript.Echo \"CreateProcess \" & Program & \"|\" & CommandLine",
    "CreateProcess = 0",
    "End Function",
    "Sub CreateNewKey(RootKey, KeyName)",
    "WScript.Echo \"CreateNewKey \" & KeyName",
    "End Sub",
    "Sub SetKeyValue(RootKey, KeyName, ValueName, KeyValue, ValueType)",
    "WScript.Echo \"SetKeyValue \" & KeyName & \"|\" & ValueName & \"|\" & KeyValue",
    "End Sub",
    "Set FileSystem1 = New FileSystemStub",
    "Set File1 = New FileStub",
    "IntPath = \"\\Link\\\"",
    "ComPath = \"command\"",
};

// The template's own module-level declarations, up to its first procedure.
std::vector<std::string> declarationsOf(const LineList &formTemplate)
{
    std::vector<std::string> out;
    for (const auto &line : formTemplate) {
        if (startsWith(line, "Private Sub") || startsWith(line, "Sub ") ||
            startsWith(line, "Private Function") || startsWith(line, "Function "))
            break;
        if (startsWith(line, "Dim ") || startsWith(line, "Const "))
            out.push_back(line);
    }
    return out;
}

std::vector<std::string> script(const std::vector<std::string> &declarations,
                                const std::vector<std::string> &statements,
                                const std::vector<std::string> &checks = {})
{
    std::vector<std::string> lines{"Option Explicit"};
    lines.insert(lines.end(), declarations.begin(), declarations.end());
    lines.insert(lines.end(), Stubs.begin(), Stubs.end());
    lines.insert(lines.end(), statements.begin(), statements.end());
    lines.insert(lines.end(), checks.begin(), checks.end());
    lines.push_back("WScript.Echo \"" + EndMark + "\"");
    return lines;
}

class VBScriptCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (Cscript::available())
            cscript_ = new Cscript;
    }
    static void TearDownTestSuite()
    {
        delete cscript_;
        cscript_ = nullptr;
    }
    void SetUp() override
    {
        if (!cscript_)
            GTEST_SKIP() << "Wine is not installed, so no VBScript engine is at hand to check the "
                            "generated code (scripts/install-deps installs it)";
    }

    // Names the first statement that stops the script on its own.
    std::string firstFailing(const std::vector<std::string> &declarations,
                             const std::vector<std::string> &statements)
    {
        for (const auto &statement : statements) {
            const auto out = (*cscript_)(script(declarations, {statement}));
            if (out.empty() || out.back() != EndMark)
                return statement;
        }
        return "(none alone: together they fail)";
    }

    static Cscript *cscript_;
};

Cscript *VBScriptCheck::cscript_ = nullptr;

TEST_F(VBScriptCheck, CatchesTheFaultsOfABrokenStringOrABareWord)
{
    const std::vector<std::string> declarations{"Dim Testo",       "Dim Ext",   "Dim IntPath",
                                                "Dim FileSystem1", "Dim File1", "Dim ComPath"};
    const std::pair<const char *, std::vector<std::string>> broken[] = {
        {"unclosed string", {"Testo =\"abc"}},
        {"quote ends the string early", {"Testo = \"He said \"hi\"\""}},
        {"line break splits the statement", {"Testo = \"one", "two\""}},
        {"bare word under Option Explicit", {"Ext = abc"}},
    };
    for (const auto &[fault, statements] : broken) {
        const auto out = (*cscript_)(script(declarations, statements));
        EXPECT_TRUE(out.empty() || out.back() != EndMark) << "cscript let through: " << fault;
    }
    const auto sound =
        (*cscript_)(script(declarations, {"Testo = \"a\"\"b\" & vbCrLf & \"c\"", "Ext = \"abc\""}));
    ASSERT_FALSE(sound.empty()) << cscript_->lastErrors();
    EXPECT_EQ(sound.back(), EndMark);
}

struct TemplateSet {
    const char *system;
    const char *stem;
};

TEST_F(VBScriptCheck, GeneratedLinesOfEveryTemplateSetRunAsWritten)
{
    // What a user may well type: quotation marks and line breaks in the
    // licence, characters beyond ASCII, and names with blanks, apostrophes,
    // ampersands and percent signs, which must all stay inside their strings.
    const std::string licence =
        "He said \"hi\"\r\non two lines \xA9 Caf\xE9\r\n\t\"quoted\" & 'apostrophe' \x01";
    const std::string extension = "n'b";
    const std::string program = "Tom's & Co";

    for (const TemplateSet set :
         {TemplateSet{"PocketPC", "SetInstalP"}, TemplateSet{"WinCE 2.11", "SetInstalC"},
          TemplateSet{"CE HPC Pro", "SetInstalH"}, TemplateSet{"PC 2000", "SetInstalP2"}}) {
        SCOPED_TRACE(set.system);
        testing::MemorySystem system;
        testing::RecordingMessages messages;
        for (const char *extensionOfFile : {".ebp", ".ebf", ".vbw"}) {
            const std::string file = std::string(set.stem) + extensionOfFile;
            system.files["~\\Orrisk\\CodeBase\\" + file] =
                readBytes(fs::path(VELTRANE_TEMPLATES_DIR) / file);
        }
        Wizard wizard(system, messages);
        wizard.start();
        auto &state = wizard.state();
        state.platformText = set.system;
        wizard.choosePlatform();
        state.processorText = "Arm"; // the runtime ticked below comes for one processor
        wizard.chooseProcessor();
        const LineList formTemplate = state.formTemplateLines;
        ASSERT_FALSE(formTemplate.empty());

        state.processorName = "Arm";
        state.addRuntime = true; // ticked, then hidden by Others: still written
        wizard.applyRuntimeTick();
        // There is no runtime folder here, and the wizard says so: no concern of this test.
        messages.shown.clear();
        wizard.chooseOtherLanguage();
        state.extension = extension;
        state.programName = program;
        state.licenceText = licence;
        for (const char *library : {"my lib's & co.dll", "50%.dll"}) {
            state.libraryText = library;
            wizard.addLibrary();
        }
        for (const auto &[file, folder] :
             {std::pair("read me (1).txt", "\\My Documents"), std::pair("a&b.txt", "\\"),
              std::pair("Basic.exe", "\\Program Files\\NS Basic\\")}) {
            state.fileNameText = file;
            state.deviceFolderText = folder;
            wizard.applyMove();
        }
        const auto files = wizard.assembleResultFiles();
        ASSERT_TRUE(files);
        ASSERT_TRUE(messages.shown.empty()) << messages.shown.front().text;

        // The lines the wizard wrote or rewrote, in the order of the form file.
        std::vector<std::string> generated;
        for (const auto &line : files->files[FileRole::Form].lines) {
            if (rewrittenLine(RecognisedLine::File::Form, line) &&
                std::find(formTemplate.begin(), formTemplate.end(), line) == formTemplate.end())
                generated.push_back(line);
        }
        ASSERT_EQ(generated.size(), 4u) << "licence, extension and both open lines";
        for (const auto &line : state.installStatements())
            generated.push_back(line);
        for (const auto &line : state.runtimeStatements())
            generated.push_back(line);

        const auto declarations = declarationsOf(formTemplate);
        const auto out = (*cscript_)(script(
            declarations, generated,
            {"If Testo <> " + chrExpression(licence) + " Then WScript.Echo \"licence differs\"",
             "If Ext <> " + chrExpression(extension) +
                 " Then WScript.Echo \"extension differs\""}));
        ASSERT_FALSE(out.empty() || out.back() != EndMark)
            << "the script stopped at: " << firstFailing(declarations, generated) << "\n"
            << cscript_->lastErrors();

        std::vector<std::string> expected{
            "Open \\Link\\Tom's & Co.lnk|1",
            "Open \\Link\\Tom's & Co.lnk|2",
            "CreateProcess regsvrce.exe|/s \\Windows\\my lib's & co.dll",
            "CreateProcess regsvrce.exe|/s \\Windows\\50%.dll",
            "Dir \\My Documents|16",
            "MoveFile \\Windows\\read me (1).txt|\\My Documents\\read me (1).txt",
            "Dir |16",
            "MoveFile \\Windows\\a&b.txt|\\a&b.txt",
            "Dir \\Program Files\\NS Basic|16",
            "MoveFile \\Windows\\Basic.exe|\\Program Files\\NS Basic\\Basic.exe"};
        for (const char *key : {".nsb", "nsbfile", "nsbfile\\DefaultIcon", "nsbfile\\Shell",
                                "nsbfile\\Shell\\Open", "nsbfile\\Shell\\Open\\Command"})
            expected.push_back(std::string("CreateNewKey ") + key);
        for (const char *value :
             {".nsb|default|nsbfile", "nsbfile|default|NS Basic/CE Program",
              "nsbfile\\DefaultIcon|default|\\Program Files\\NS Basic\\Basic.exe,0",
              "nsbfile\\Shell\\Open\\Command|default|command"})
            expected.push_back(std::string("SetKeyValue ") + value);
        expected.push_back(EndMark);
        EXPECT_EQ(out, expected);
    }
}

} // namespace
} // namespace veltrane
