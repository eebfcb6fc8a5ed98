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
    const LineList &formTemplate;
    const LineList &installStatements;
};

struct Assembly {
    LineList projectLines;
    LineList formLines; // with the installer statements appended
};

// Rewrites the recognised template lines for the program; pure.
Assembly assembleCode(const AssemblyInput &input);

// The form line that carries the licence text, on one line whatever it holds:
// Testo = "He said ""hi""" & vbCrLf & "on two lines"
std::string licenceLine(const std::string &licenceText);
// Ext = "abc": the extension is text, not a name of the generated program.
std::string extensionLine(const std::string &extension);

// Which lines of an assembled file the wizard wrote, rather than took from
// its template unchanged: the lines it rewrote, and all that follow the
// template's lines (statements, runtime lines, closing lines).
std::vector<bool> linesOfTheWizard(const LineList &templateLines, const LineList &assembled);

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
