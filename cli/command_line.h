#pragma once

#include "file_path.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

namespace veltrane {

class DesktopSystem;

// The commands' own words: one context for the translators.
struct Commands {
    Q_DECLARE_TR_FUNCTIONS(Commands)
};

// "Usage: <usage>; see <help>." under a command line refused.
QString usageLine(const QString &usage, const QString &help);

// The names --platform takes, as its help gives them: PocketPC, "WinCE
// 2.11", "CE HPC Pro" or "PC 2000".
QString platformChoices();
// A platform that --platform does not take, and those it does.
QString unknownPlatform(const QString &name);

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

// Gives the system the data folder a command line names (`folder`, or the
// standard one when it names none); or says why there is none, as a bad
// command line, in the language in use.
std::optional<QString> useDataFolder(const std::optional<QString> &folder, DesktopSystem &system);

// A folder the command line names, as an absolute path.
FilePath absoluteFolder(const QString &folder);

} // namespace veltrane
