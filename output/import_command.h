#pragma once

#include "exit_codes.h"
#include "expected.h"
#include "file_path.h"
#include "project_import.h"

#include <QStringList>

#include <string>
#include <vector>

namespace veltrane {

class DesktopPlatform;

// A project written before, read back: its files and the answers that make it.
struct ImportedProject {
    ProjectFiles files;
    RecoveredAnswers recovered;
    FilePath projectPath;
    FilePath answersPath; // <name>.veltrane.json beside the project
    FilePath formPath;
    FilePath workspacePath;
};

// Reads the project, its form file and its workspace file beside it and
// recovers the answers; writes nothing.
Expected<ImportedProject, std::string> importProject(const FilePath &project,
                                                     DesktopPlatform &platform,
                                                     const ImportChoices &choices);

// `veltrane import PROJECT.ebp [options]`: writes the answers that make a
// project written before, beside it, and proves them by making the files
// again. `arguments` are the program's own, "import" second. Messages go to
// standard error, the differences and help to standard output.
int runImportCommand(const QStringList &arguments, DesktopPlatform &platform);

} // namespace veltrane
