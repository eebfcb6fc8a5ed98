/*
 * Command wraps CommandLineParser with --data-folder added ahead of each command's own options.
 * read() drops the command word, parses, and answers --help or a wrong count of files. refuse()
 * prints the mistake and the usage line to standard error and returns the command's badCommandLine
 * code. useDataFolder() turns --data-folder, or the standard locations, into the system's data
 * locations. Callers run read() first, then their own checks, then useDataFolder().
 */
#include "command.h"

#include "data_folder.h"
#include "desktop_system.h"
#include "exit_codes.h"
#include "file_access.h"
#include "language.h"

#include <QFileInfo>
#include <QTextStream>

namespace veltrane {

namespace {

QString commandName(const CommandDefinition &definition)
{
    return QStringLiteral("veltrane ") +
           QString::fromUtf8(definition.name.data(), qsizetype(definition.name.size()));
}

// Gives the system the data folder `folder` names, or the standard one;
// or says why there is none.
std::optional<QString> giveDataFolder(const std::optional<QString> &folder, DesktopSystem &system)
{
    if (folder) {
        // "--data-folder=" is set but empty, and is refused rather than read as the current
        // folder.
        if (folder->isEmpty())
            return Commands::tr("%1 needs a folder.").arg(QStringLiteral("--data-folder"));
        // A file would be read as a data folder that holds nothing.
        const FilePath given = absoluteFolder(*folder);
        // Only an existing non-folder is refused; a path that does not exist yet is accepted.
        if (QFileInfo(given.qt()).exists() && !QFileInfo(given.qt()).isDir()) {
            return Commands::tr("%1 needs a folder, and %2 is a file.")
                .arg(QStringLiteral("--data-folder"), QString::fromStdString(quotedPath(given)));
        }
        system.setDataLocations(dataLocationsIn(given, system));
        return std::nullopt;
    }
    // Without the option the standard locations are used; their error is shown with a hint to name
    // a folder.
    auto standard = standardDataLocations(system);
    if (!standard) {
        return translated(standard.error()) + QLatin1Char(' ') +
               Commands::tr("Pls give one with %1.").arg(QStringLiteral("--data-folder DIR"));
    }
    system.setDataLocations(std::move(*standard));
    return std::nullopt;
}

} // namespace

Command::Command(CommandDefinition definition)
    : definition_(std::move(definition)),
      dataFolder_(QStringLiteral("data-folder"), definition_.dataFolderHelp, QStringLiteral("DIR")),
      parser_(definition_.description + QStringLiteral("\n\n") + exitCodeHelp(definition_.name),
              Commands::tr("Shows this help."))
{
    // --data-folder goes first, so it leads the options in both the help and the usage line.
    parser_.addOptions(QList<QCommandLineOption>{dataFolder_} + definition_.options);
    if (const auto *file = std::get_if<CommandFile>(&definition_.file))
        parser_.addPositionalArgument(file->name, file->description);
}

std::optional<int> Command::read(const QStringList &arguments)
{
    // The parser reads the program's name first, and no command.
    QStringList own = arguments;
    // "veltrane check-templates --platform X" becomes "veltrane --platform X", which Qt's parser
    // reads as the program's name and its options.
    if (own.size() > 1)
        own.removeAt(1);
    if (const auto mistake = parser_.parse(own))
        return refuse(*mistake);
    if (parser_.helpAsked()) {
        QString usage = commandName(definition_) + QStringLiteral(" [options]");
        if (const auto *file = std::get_if<CommandFile>(&definition_.file))
            usage += QLatin1Char(' ') + file->name;
        QTextStream(stdout) << parser_.help(usage);
        return definition_.helpShown;
    }
    const QStringList files = parser_.positionalArguments();
    if (const auto *file = std::get_if<CommandFile>(&definition_.file)) {
        // Exactly one file is taken: none gives the missing text, two or more the tooMany text.
        if (files.size() != 1)
            return refuse(files.isEmpty() ? file->missing : file->tooMany);
    } else if (!files.isEmpty()) {
        return refuse(std::get<NoFile>(definition_.file).given);
    }
    return std::nullopt;
}

QString Command::usage() const
{
    QString usage = commandName(definition_);
    if (const auto *file = std::get_if<CommandFile>(&definition_.file))
        usage += QLatin1Char(' ') + file->synopsis;
    for (const QCommandLineOption &option :
         QList<QCommandLineOption>{dataFolder_} + definition_.options) {
        // Each option shows its first name, with its value name if it has one, such as "
        // [--platform NAME]".
        usage += QStringLiteral(" [--") + option.names().constFirst();
        if (!option.valueName().isEmpty())
            usage += QLatin1Char(' ') + option.valueName();
        usage += QLatin1Char(']');
    }
    return usageLine(usage, commandName(definition_) + QStringLiteral(" --help"));
}

int Command::refuse(const QString &mistake) const
{
    QTextStream(stderr) << mistake << Qt::endl << usage() << Qt::endl;
    return definition_.badCommandLine;
}

std::optional<int> Command::useDataFolder(DesktopSystem &system) const
{
    // The folder is passed on only when the option was given, so an empty value still reaches the
    // check in giveDataFolder.
    const auto mistake = giveDataFolder(
        isSet(dataFolder_) ? std::optional(value(dataFolder_)) : std::nullopt, system);
    if (mistake)
        return refuse(*mistake);
    return std::nullopt;
}

} // namespace veltrane
