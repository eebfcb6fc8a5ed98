#pragma once

#include "file_path.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace veltrane {

class DesktopPlatform;

// Sets a command's parser up as every command's is: its description, long
// options with one dash as well, and -h/--help, which it gives back.
QCommandLineOption setUpCommandParser(QCommandLineParser &parser, const QString &description);

// The arguments a command's parser reads: the program's own, without the
// word that names the command.
QStringList commandArguments(const QStringList &arguments);

// The parser's help under a usage line of the command's own: the parser
// names the program as it was started.
QString commandHelp(const QCommandLineParser &parser, const QString &usage);

// The parser's message for a command line it refused, naming an unknown
// option as it was typed ("--bogus"), where the parser drops the dashes.
QString commandLineError(const QCommandLineParser &parser, const QStringList &arguments);

// Gives the platform the data folder a command line names (`folder`, or the
// standard one when it names none); or says why there is none, as a bad
// command line.
std::optional<QString> useDataFolder(const std::optional<QString> &folder,
                                     DesktopPlatform &platform);

// A folder the command line names, as an absolute path.
FilePath absoluteFolder(const QString &folder);

} // namespace veltrane
