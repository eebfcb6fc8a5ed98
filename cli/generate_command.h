#pragma once

#include "exit_codes.h"

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace veltrane {

class DesktopPlatform;

// The parser's message for a command line it refused, naming an unknown
// option as it was typed ("--bogus"), where the parser drops the dashes.
QString commandLineError(const QCommandLineParser &parser, const QStringList &arguments);

// `veltrane generate ANSWERS [options]`: the result files of an answers file,
// made the way CREATE CODE makes them, with no window. `arguments` are the
// program's own, "generate" second. Messages go to standard error, help to
// standard output.
int runGenerateCommand(const QStringList &arguments, DesktopPlatform &platform);

} // namespace veltrane
