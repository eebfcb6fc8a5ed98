#pragma once

#include "command_line.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>
#include <variant>

namespace veltrane {

class DesktopSystem;

// The one file a command reads: its name in the help and in the usage line,
// and the words when there is none or more than one.
struct CommandFile {
    QString name;        // in the help: "PROJECT"
    QString synopsis;    // in the usage line: "PROJECT.ebp"
    QString description; // its line in the help
    QString missing;     // "No project file given."
    QString tooMany;     // "One project file at a time can be given."
};

// What a command that reads no file says when it is given one.
struct NoFile {
    QString given;
};

// What sets one command of the program apart from the others.
struct CommandDefinition {
    std::string_view name;             // the word after `veltrane`, and of its rows in ExitCodes
    QString description;               // what it does: the head of its --help, above the exit codes
    QString dataFolderHelp;            // what --data-folder DIR means to it
    QList<QCommandLineOption> options; // its own, after --data-folder
    std::variant<CommandFile, NoFile> file;
    int helpShown;      // the exit code after --help
    int badCommandLine; // the exit code of a command line refused
};

// `veltrane <name> ...`, read as every command is: -h/--help, with the help
// made from the description, the exit codes and the options; --data-folder
// DIR; the usage line made from the options; the one file it takes; and a
// mistake in the command line said on standard error with the usage line
// under it.
class Command {
public:
    explicit Command(CommandDefinition definition);

    // Reads the program's arguments, the command's name second: nothing
    // when the command is to run; otherwise the exit code, the help or the
    // mistake having been printed.
    std::optional<int> read(const QStringList &arguments);

    // The mistake and the usage line on standard error: the exit code of a
    // bad command line.
    int refuse(const QString &mistake) const;

    // Gives the system the data folder --data-folder names, or the
    // standard one; the exit code of a bad command line, the mistake
    // printed, where there is none.
    std::optional<int> useDataFolder(DesktopSystem &system) const;

    bool isSet(const QCommandLineOption &option) const { return parser_.isSet(option); }
    QString value(const QCommandLineOption &option) const { return parser_.value(option); }
    const QCommandLineOption &dataFolder() const { return dataFolder_; }
    // The file given, once read() let the command run.
    QString file() const { return parser_.positionalArguments().value(0); }

private:
    QString usage() const;

    CommandDefinition definition_;
    QCommandLineOption dataFolder_;
    CommandLineParser parser_;
};

} // namespace veltrane
