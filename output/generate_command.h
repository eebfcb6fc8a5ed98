#pragma once

#include <QString>
#include <QStringList>

namespace veltrane {

class DesktopPlatform;

// What `veltrane generate` tells its caller.
enum GenerateExit {
    GenerateWritten = 0, // written, or up to date with --check
    GenerateFailed = 1,  // refused or failed; the message names any file replaced
    GenerateBadCommandLine = 2,
    GenerateOutOfDate = 3,  // --check: a result file would change
    GenerateHandEdited = 4, // a result file changed by hand was kept
};

// `veltrane generate ANSWERS [options]`: the result files of an answers file,
// made the way CREATE CODE makes them, with no window. `arguments` are the
// program's own, "generate" second. Messages go to standard error, help to
// standard output.
int runGenerateCommand(const QStringList &arguments, DesktopPlatform &platform);

} // namespace veltrane
