#include "command_line.h"

#include "platform_table.h"

#include <QDir>
#include <QFileInfo>

namespace veltrane {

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

FilePath absoluteFolder(const QString &folder)
{
    return FilePath(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
}

namespace {

// The first option in `arguments` (the program's name first) that is none
// of `known`, as it was typed ("--bogus" of "--bogus=1"), read as Qt's
// parser reads them: long options after one dash as well, an option's value
// after it or after "=", "-" a file, and no option after "--". Nothing when
// an option lacks its value or has one it does not take: Qt's parser says
// that first, in words of its own.
std::optional<QString> unknownOption(const QStringList &arguments,
                                     const QList<QCommandLineOption> &known)
{
    const auto find = [&](const QString &name) -> const QCommandLineOption * {
        for (const QCommandLineOption &option : known) {
            if (option.names().contains(name))
                return &option;
        }
        return nullptr;
    };
    std::optional<QString> unknown;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-"))
            continue;
        const QString typed = argument.section(QLatin1Char('='), 0, 0);
        const bool assigned = typed.size() < argument.size();
        const qsizetype dashes = typed.startsWith(QLatin1String("--")) ? 2 : 1;
        const QCommandLineOption *option = find(typed.mid(dashes));
        if (!option) {
            if (!unknown)
                unknown = typed;
        } else if (option->valueName().isEmpty()) {
            if (assigned)
                return std::nullopt;
        } else if (!assigned) {
            // Its value is the next argument, whatever it looks like.
            if (++i == arguments.size())
                return std::nullopt;
        }
    }
    return unknown;
}

} // namespace

CommandLineParser::CommandLineParser(const QString &description, const QString &helpMeaning)
    : help_({QStringLiteral("h"), QStringLiteral("help")}, helpMeaning)
{
    parser_.setApplicationDescription(description);
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOptions({help_});
}

void CommandLineParser::addOptions(const QList<QCommandLineOption> &options)
{
    parser_.addOptions(options);
    options_ += options;
}

void CommandLineParser::addPositionalArgument(const QString &name, const QString &description,
                                              const QString &syntax)
{
    parser_.addPositionalArgument(name, description, syntax);
}

std::optional<QString> CommandLineParser::parse(const QStringList &arguments)
{
    if (const auto unknown = unknownOption(arguments, options_))
        return Commands::tr("Unknown option '%1'.").arg(*unknown);
    if (!parser_.parse(arguments))
        return parser_.errorText();
    return std::nullopt;
}

QString CommandLineParser::help(const QString &usage) const
{
    QString text = parser_.helpText();
    text.replace(0, text.indexOf(QLatin1Char('\n')), Commands::tr("Usage: %1").arg(usage));
    return text;
}

} // namespace veltrane
