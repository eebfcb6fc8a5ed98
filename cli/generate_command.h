#pragma once

#include "command_line.h"
#include "exit_codes.h"

#include <QString>
#include <QStringList>

namespace veltrane {

class DesktopSystem;

// `veltrane generate ANSWERS [options]`: the result files of an answers file,
// made the way CREATE CODE makes them, with no window. `arguments` are the
// program's own, "generate" second. Messages go to standard error, help to
// standard output.
int runGenerateCommand(const QStringList &arguments, DesktopSystem &system);

} // namespace veltrane
