#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace veltrane {

class DesktopPlatform;

struct WriteOutcome {
    bool ok = false;
    std::string error;   // UTF-8, in the user's terms; names the file and the reason
};

// Makes sure the data folder holds CodeBase (filled with the bundled template
// sets when it is missing) and, unless told otherwise, CodeResult.
WriteOutcome ensureDataFolders(DesktopPlatform &platform, const std::string &workDrive,
                               bool makeResultFolder = true);

// One result file: its native path and everything it is to hold.
struct ResultFile {
    QString path;
    QByteArray bytes;
};

// Writes the files into their folder (native; made when it is missing), all
// or none: every file is written in full to a temporary file and checked
// before the first one replaces its result file, and each is checked again
// once in place. On failure the earlier result files stay as they were and
// no temporary file is left. Links are not written through.
WriteOutcome WriteResultFiles(const QString &folder, const std::vector<ResultFile> &files);

// Opens the result project (a native path) with its associated application.
// On failure the error says so and tells where the files are.
WriteOutcome launchResult(DesktopPlatform &platform, const QString &project);

} // namespace veltrane
