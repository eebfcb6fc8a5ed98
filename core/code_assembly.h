#pragma once

#include "file_role.h"
#include "generated_lines.h"
#include "line_list.h"
#include "names.h"
#include "text.h"
#include "user_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// A line of a template that CREATE CODE replaces, told by how it begins or
// ends (exact, case-sensitive). Form lines count among the template's lines
// the form file keeps: all but its last two.
struct RecognisedLine {
    enum class File { Project, Form };
    enum class Test { BeginsWith, EndsWith };
    File file;
    Test test;
    std::string_view text;
    bool otherLanguageOnly; // replaced only while a language other than NS Basic is chosen
    TextSource role;        // what the wizard writes there, for messages (after "writes")

    bool matches(std::string_view line) const
    {
        return test == Test::BeginsWith ? startsWith(line, text) : endsWith(line, text);
    }
};

// Every line the wizard replaces, in the order its tests are made on a line.
inline constexpr std::array<RecognisedLine, 7> RecognisedLines{{
    {RecognisedLine::File::Project, RecognisedLine::Test::BeginsWith, "Form=", false,
     VELTRANE_TR("Templates", "the name of the form file")},
    {RecognisedLine::File::Project, RecognisedLine::Test::BeginsWith, "Title", false,
     VELTRANE_TR("Templates", "the program's title")},
    {RecognisedLine::File::Project, RecognisedLine::Test::BeginsWith, "ExeName32", false,
     VELTRANE_TR("Templates", "the name of the compiled program")},
    {RecognisedLine::File::Form, RecognisedLine::Test::BeginsWith, "Testo =", false,
     VELTRANE_TR("Templates", "the licence text")},
    {RecognisedLine::File::Form, RecognisedLine::Test::BeginsWith, "Ext", true,
     VELTRANE_TR("Templates", "the extension of the other language")},
    {RecognisedLine::File::Form, RecognisedLine::Test::EndsWith, "fsModeInput", false,
     VELTRANE_TR("Templates", "the opening of the program's shortcut for reading")},
    {RecognisedLine::File::Form, RecognisedLine::Test::EndsWith, "fsModeOutput", false,
     VELTRANE_TR("Templates", "the opening of the program's shortcut for writing")},
}};

// Whether a template line of that file is one the wizard replaces (in any
// language): the lines a project read back is not compared on.
bool rewrittenLine(RecognisedLine::File file, std::string_view line);

struct AssemblyInput {
    std::string programName;
    std::string licenceText;
    bool otherLanguage = false;
    std::string extension;
    const LineList &projectTemplate;
    const LineList &formTemplate; // whole, as read
    const LineList &installStatements;
    const LineList &runtimeStatements; // empty unless the runtime goes on the device
};

// The project and form files, whole, as CREATE CODE writes them.
struct Assembly {
    // The project template, its recognised lines rewritten for the program.
    LineList projectLines;
    // The form template but its last two lines, its recognised lines
    // rewritten; then the install statements, the runtime's and the closing
    // lines, which take the place of the template's last two.
    LineList formLines;
};

// Makes both files from the templates and the answers; pure.
Assembly assembleCode(const AssemblyInput &input);

// How many of the form template's lines begin the form file: all but its
// last two.
std::size_t formTemplateLinesKept(const LineList &formTemplate);
std::size_t formTemplateLinesKept(std::size_t formTemplateLines);

// Which lines of an assembled file the wizard wrote, rather than took from
// its template unchanged: the lines it rewrote, and all that follow the
// template's lines the file keeps (statements, runtime lines, closing lines).
std::vector<bool> linesOfTheWizard(const LineList &projectTemplate, const LineList &projectLines);
std::vector<bool> formLinesOfTheWizard(const LineList &formTemplate, const LineList &formLines);

// A result file as a value: where it goes and what it holds.
struct GeneratedFile {
    std::string path;
    LineList lines;         // the lines the wizard made, unless it is copied
    std::string copiedFrom; // a template copied whole (the workspace file); empty when made

    friend bool operator==(const GeneratedFile &, const GeneratedFile &) = default;
};

// The three result files, as values: nothing is written here.
struct GeneratedFiles {
    std::string resultFolder; // backslash form, ends with a backslash
    PerRole<GeneratedFile> files;
    std::string answersPath; // the answers that made them
};

} // namespace veltrane
