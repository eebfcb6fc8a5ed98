#pragma once

#include "exit_codes.h"

#include <QStringList>

namespace veltrane {

class DesktopSystem;

// `veltrane import PROJECT.ebp [options]`: writes the answers that make a
// project written before, beside it, and proves them by making the files
// again. `arguments` are the program's own, "import" second. Messages go to
// standard error, the differences and help to standard output.
int runImportCommand(const QStringList &arguments, DesktopSystem &system);

} // namespace veltrane
