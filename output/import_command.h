#pragma once

#include "expected.h"
#include "file_path.h"
#include "project_import.h"

#include <QStringList>

#include <string>
#include <vector>

namespace veltrane {

class DesktopPlatform;

// What `veltrane import` tells its caller. Kept apart from the other
// commands' codes until they share one table.
enum ImportExit {
    ImportExact = 0,  // answers written; they make the project's files byte for byte
    ImportFailed = 1, // the project cannot be read or matches no template set; nothing written
    ImportBadCommandLine = 2,
    ImportDiffers = 3,      // answers written without fingerprints; the differences are shown
    ImportAnswersStand = 4, // an answers file stands there already (--force replaces it)
};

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
