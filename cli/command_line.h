#pragma once

#include "file_path.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace veltrane {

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

// A folder the command line names, as an absolute path.
FilePath absoluteFolder(const QString &folder);

// Qt's parser, set up as the program reads every command line: long options
// with one dash as well, and -h/--help, whose line in the help is
// `helpMeaning`.
class CommandLineParser {
public:
    CommandLineParser(const QString &description, const QString &helpMeaning);

    void addOptions(const QList<QCommandLineOption> &options);
    void addPositionalArgument(const QString &name, const QString &description,
                               const QString &syntax = {});

    // Reads `arguments`, the program's name first: the mistake in them,
    // worded for the user, or nothing. An unknown option is named as it was
    // typed, where Qt's parser drops its dashes; any other mistake Qt words.
    std::optional<QString> parse(const QStringList &arguments);

    bool helpAsked() const { return parser_.isSet(help_); }
    // The help under a usage line of the command's own: Qt's names the
    // program as it was started.
    QString help(const QString &usage) const;

    bool isSet(const QCommandLineOption &option) const { return parser_.isSet(option); }
    QString value(const QCommandLineOption &option) const { return parser_.value(option); }
    QStringList positionalArguments() const { return parser_.positionalArguments(); }

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QList<QCommandLineOption> options_;
};

} // namespace veltrane
