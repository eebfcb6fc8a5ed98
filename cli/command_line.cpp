#include "command_line.h"

#include "data_folder.h"
#include "desktop_system.h"
#include "file_access.h"
#include "language.h"
#include "platform_table.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace veltrane {

QCommandLineOption setUpCommandParser(QCommandLineParser &parser, const QString &description)
{
    parser.setApplicationDescription(description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help({"h", "help"}, Commands::tr("Shows this help."));
    parser.addOption(help);
    return help;
}

QString usageLine(const QString &usage, const QString &help)
{
    return Commands::tr("Usage: %1; see %2.").arg(usage, help);
}

QString platformChoices()
{
    QString choices;
    const auto &rows = PlatformTable::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QString name = QString::fromStdString(rows[i].name);
        if (name.contains(QLatin1Char(' ')))
            name = QLatin1Char('"') + name + QLatin1Char('"');
        if (i == 0)
            choices = name;
        else if (i + 1 < rows.size())
            choices = Commands::tr("%1, %2").arg(choices, name);
        else
            choices = Commands::tr("%1 or %2").arg(choices, name);
    }
    return choices;
}

QString unknownPlatform(const QString &name)
{
    QStringList names;
    for (const auto &row : PlatformTable::rows())
        names << QString::fromStdString(row.name);
    return Commands::tr("The platform \"%1\" is unknown: it must be one of %2.")
        .arg(name, names.join(QStringLiteral(", ")));
}

QStringList commandArguments(const QStringList &arguments)
{
    QStringList own = arguments;
    if (own.size() > 1)
        own.removeAt(1);
    return own;
}

QString commandHelp(const QCommandLineParser &parser, const QString &usage)
{
    QString text = parser.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), Commands::tr("Usage: %1").arg(usage));
    return text;
}

FilePath absoluteFolder(const QString &folder)
{
    return FilePath(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

QString commandLineError(const QCommandLineParser &parser, const QStringList &arguments)
{
    QString error = parser.errorText();
    const QStringList unknown = parser.unknownOptionNames();
    // Qt's words for an unknown option, in the language in use, which name
    // it without its dashes; any other mistake it words well.
    const char *const context = "QCommandLineParser";
    const char *const one = "Unknown option '%1'.";
    const char *const many = "Unknown options: %1.";
    const QString qtWords =
        unknown.size() == 1
            ? QCoreApplication::translate(context, one).arg(unknown.constFirst())
            : QCoreApplication::translate(context, many).arg(unknown.join(QStringLiteral(", ")));
    if (unknown.isEmpty() || error != qtWords)
        return error;
    const QString &name = unknown.constFirst();
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        QString bare = typed;
        while (bare.startsWith(QLatin1Char('-')))
            bare.remove(0, 1);
        if (typed.startsWith(QLatin1Char('-')) && bare == name)
            return Commands::tr("Unknown option '%1'.").arg(typed);
    }
    return Commands::tr("Unknown option '%1'.").arg(QStringLiteral("--") + name);
}

std::optional<QString> useDataFolder(const std::optional<QString> &folder, DesktopSystem &system)
{
    if (folder) {
        if (folder->isEmpty())
            return Commands::tr("%1 needs a folder.").arg(QStringLiteral("--data-folder"));
        // A file would be read as a data folder that holds nothing.
        const FilePath given = absoluteFolder(*folder);
        if (QFileInfo(given.qt()).exists() && !QFileInfo(given.qt()).isDir()) {
            return Commands::tr("%1 needs a folder, and %2 is a file.")
                .arg(QStringLiteral("--data-folder"), QString::fromStdString(quotedPath(given)));
        }
        system.setDataLocations(dataLocationsIn(given, system));
        return std::nullopt;
    }
    auto standard = standardDataLocations(system);
    if (!standard) {
        return translated(standard.error()) + QLatin1Char(' ') +
               Commands::tr("Pls give one with %1.").arg(QStringLiteral("--data-folder DIR"));
    }
    system.setDataLocations(std::move(*standard));
    return std::nullopt;
}

} // namespace veltrane
