#pragma once

#include "line_list.h"

#include <optional>
#include <string>

namespace veltrane {

struct AssemblyInput {
    std::string programName;
    std::string licenceText;
    bool otherLanguage = false;
    std::string extension;
    const LineList *projectTemplate = nullptr;
    const LineList *formTemplate = nullptr;
    const LineList *installStatements = nullptr;
};

struct Assembly {
    LineList substitutionLines;   // the five setting lines
    LineList projectLines;
    LineList formLines;           // with the installer statements appended
};

// Rewrites the recognised template lines for the program; pure.
Assembly assembleCode(const AssemblyInput &input);

// Why a program name cannot name the result files on Windows or here, in the
// user's terms; nothing when it can. `shown` is the name as the user typed it.
std::optional<std::string> programNameProblem(const std::string &name, const std::string &shown);

// The three result files, as values: nothing is written here.
struct GeneratedFiles {
    std::string resultFolder;            // backslash form, ends with a backslash
    std::string projectPath;
    LineList projectLines;
    std::string formPath;
    LineList formLines;
    std::string workspaceTemplatePath;   // copied whole
    std::string workspacePath;
    std::string answersPath;             // the answers that made them
};

} // namespace veltrane
