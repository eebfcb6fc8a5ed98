#include "command_line.h"

#include "data_folder.h"
#include "desktop_platform.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace veltrane {

QCommandLineOption setUpCommandParser(QCommandLineParser &parser, const QString &description)
{
    parser.setApplicationDescription(description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    QCommandLineOption help({"h", "help"}, QStringLiteral("Shows this help."));
    parser.addOption(help);
    return help;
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
    text.replace(0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: ") + usage);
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
    if (unknown.isEmpty() || !error.startsWith(QLatin1String("Unknown option")))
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
            return QStringLiteral("Unknown option '%1'.").arg(typed);
    }
    return QStringLiteral("Unknown option '--%1'.").arg(name);
}

std::optional<QString> useDataFolder(const std::optional<QString> &folder,
                                     DesktopPlatform &platform)
{
    if (folder) {
        if (folder->isEmpty())
            return QStringLiteral("--data-folder needs a folder.");
        platform.setDataLocations(dataLocationsIn(absoluteFolder(*folder), platform));
        return std::nullopt;
    }
    auto standard = standardDataLocations(platform);
    if (!standard)
        return QString::fromStdString(standard.error()) +
               QStringLiteral(" Pls give one with --data-folder DIR.");
    platform.setDataLocations(std::move(*standard));
    return std::nullopt;
}

} // namespace veltrane
