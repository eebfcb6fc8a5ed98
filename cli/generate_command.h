#pragma once

#include "exit_codes.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace veltrane {

class DesktopPlatform;

// The parser's message for a command line it refused, naming an unknown
// option as it was typed ("--bogus"), where the parser drops the dashes.
QString commandLineError(const QCommandLineParser &parser, const QStringList &arguments);

// Gives the platform the data folder a command line names (`folder`, or the
// standard one when it names none); or says why there is none, as a bad
// command line.
std::optional<QString> useDataFolder(const std::optional<QString> &folder,
                                     DesktopPlatform &platform);

// `veltrane generate ANSWERS [options]`: the result files of an answers file,
// made the way CREATE CODE makes them, with no window. `arguments` are the
// program's own, "generate" second. Messages go to standard error, help to
// standard output.
int runGenerateCommand(const QStringList &arguments, DesktopPlatform &platform);

} // namespace veltrane
