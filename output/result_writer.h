#pragma once

#include <string>

namespace veltrane {

class DesktopPlatform;
struct GeneratedFiles;

struct WriteOutcome {
    bool ok = false;
    std::string error;   // UTF-8, in the user's terms; names the file and the reason
};

// Makes sure the data folder holds CodeBase (filled with the bundled template
// sets when it is missing) and CodeResult. Run at start-up and before writing.
WriteOutcome ensureDataFolders(DesktopPlatform &platform, const std::string &workDrive);

// Writes the result project, form and workspace files, each atomically. Checks
// first that the workspace template exists; on any failure the earlier result
// files stay as they were and no temporary file is left.
WriteOutcome WriteResultFiles(DesktopPlatform &platform, const GeneratedFiles &files);

// Opens the result project with its associated application. On failure the
// error says so and tells where the files are.
WriteOutcome launchResult(DesktopPlatform &platform, const GeneratedFiles &files);

} // namespace veltrane
