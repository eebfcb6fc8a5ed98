#pragma once

#include "exit_codes.h"

#include <QStringList>

namespace veltrane {

class DesktopSystem;

// `veltrane check-templates [--data-folder DIR] [--platform NAME]`: lists
// each template set in CodeBase with the lines of its templates that the
// wizard replaces, where they stand and which it lacks or holds twice.
// `arguments` are the program's own, "check-templates" second. The listing
// goes to standard output, a refused command line to standard error.
int runCheckTemplatesCommand(const QStringList &arguments, DesktopSystem &system);

} // namespace veltrane
