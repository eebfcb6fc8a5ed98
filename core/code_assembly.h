#pragma once

#include "line_list.h"
#include "names.h"

#include <optional>
#include <string>
#include <vector>

namespace veltrane {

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

// The form line that carries the licence text, on one line whatever it holds:
// Testo = "He said ""hi""" & vbCrLf & "on two lines"
std::string licenceLine(const std::string &licenceText);
// Ext = "abc": the extension is text, not a name of the generated program.
std::string extensionLine(const std::string &extension);

// Which lines of an assembled file the wizard wrote, rather than took from
// its template unchanged: the lines it rewrote, and all that follow the
// template's lines the file keeps (statements, runtime lines, closing lines).
std::vector<bool> linesOfTheWizard(const LineList &projectTemplate, const LineList &projectLines);
std::vector<bool> formLinesOfTheWizard(const LineList &formTemplate, const LineList &formLines);

// The three result files, as values: nothing is written here.
struct GeneratedFiles {
    std::string resultFolder; // backslash form, ends with a backslash
    std::string projectPath;
    LineList projectLines;
    std::string formPath;
    LineList formLines;
    std::string workspaceTemplatePath; // copied whole
    std::string workspacePath;
    std::string answersPath; // the answers that made them
};

} // namespace veltrane
