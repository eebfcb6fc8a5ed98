#pragma once

#include "expected.h"
#include "file_path.h"
#include "project_import.h"

#include <string>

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
Expected<ImportedProject, ImportRefusal> importProject(const FilePath &project,
                                                       DesktopPlatform &platform,
                                                       const ImportChoices &choices);

} // namespace veltrane
