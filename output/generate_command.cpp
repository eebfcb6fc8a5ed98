/*
 * Runs the generate command: parses the command line, reads the answers file, loads a wizard with
 * no window, replays the answers into it and runs CREATE CODE, turning the outcome into an exit
 * code. Messages the window would show go to standard error through StandardErrorMessages; help
 * and version go to standard output. A bad command line, unusable answers, a data folder that
 * cannot be made ready or a replay with problems each return before CREATE CODE runs.
 */
#include "generate_command.h"

#include "answers_file.h"
#include "create_code.h"
#include "desktop_platform.h"
#include "messages.h"
#include "result_writer.h"
#include "wizard.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace veltrane {

namespace {

// The messages the window would show, in the same words, one after another.
class StandardErrorMessages : public MessageSink {
public:
    void show(const Message &message) override
    {
        // One message per line, flushed by endl so it shows at once.
        QTextStream(stderr) << QString::fromStdString(message.text) << Qt::endl;
    }
};

QString absoluteFolder(const QString &folder)
{
    // Relative folders are taken against the working directory and cleaned, so "out/../res"
    // becomes the working directory followed by "/res".
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace

int runGenerateCommand(const QStringList &arguments, DesktopPlatform &platform)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the result files of an answers file, as CREATE CODE does, "
                       "without a window.\n\nExit codes: 0 written (or up to date with --check), "
                       "1 refused or failed (nothing written), 2 bad command line, 3 out of date "
                       "(--check), 4 a result file changed by hand was kept."));
    // A single dash takes a word, so "-check" means the same as "--check".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({"v", "version"}, QStringLiteral("Shows the version."));
    const QCommandLineOption dataFolder(
        "data-folder",
        QStringLiteral("Uses DIR as the data folder (CodeBase, CodeResult and the runtime "
                       "folders) instead of Orrisk on the work drive."),
        QStringLiteral("DIR"));
    const QCommandLineOption output(
        "output", QStringLiteral("Writes the files to DIR instead of CodeResult."),
        QStringLiteral("DIR"));
    const QCommandLineOption check(
        "check", QStringLiteral("Writes nothing; exits with 3 and names each result file that "
                                "would change."));
    const QCommandLineOption force(
        "force", QStringLiteral("Replaces result files that were changed by hand."));
    const QCommandLineOption open(
        "open", QStringLiteral("Opens the result project afterwards, as the window does."));
    parser.addOptions({help, version, dataFolder, output, check, force, open});
    parser.addPositionalArgument(QStringLiteral("generate"), QStringLiteral("The command."));
    parser.addPositionalArgument(QStringLiteral("ANSWERS"),
                                 QStringLiteral("The answers file, <name>.veltrane.json."));

    QTextStream out(stdout);
    QTextStream err(stderr);
    // Prints the reason and a usage line, and returns the code the help calls a bad command line.
    const auto badCommandLine = [&](const QString &error) {
        err << error << Qt::endl
            << "Usage: veltrane generate ANSWERS [--data-folder DIR] [--output DIR] [--check] "
               "[--force] [--open]; see veltrane generate --help."
            << Qt::endl;
        return GenerateBadCommandLine;
    };
    // parse rather than process, so unknown options come back here as text instead of ending the
    // program.
    if (!parser.parse(arguments))
        return badCommandLine(parser.errorText());
    if (parser.isSet(help)) {
        out << parser.helpText();
        return GenerateWritten;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' '
            << QCoreApplication::applicationVersion() << Qt::endl;
        return GenerateWritten;
    }
    const QStringList positional = parser.positionalArguments();
    // The command word counts as a positional argument, so "veltrane generate a.veltrane.json"
    // gives exactly two.
    if (positional.size() != 2)
        return badCommandLine(positional.size() < 2 ? QStringLiteral("No answers file given.")
                                                    : QStringLiteral("Only one answers file "
                                                                     "can be given."));
    // --check writes nothing, so asking it to replace hand-edited files contradicts it.
    if (parser.isSet(check) && parser.isSet(force))
        return badCommandLine(QStringLiteral("--check writes nothing, so --force cannot go "
                                             "with it."));
    // names().constFirst() gives "data-folder" or "output" for the message.
    for (const auto *option : {&dataFolder, &output}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return badCommandLine("--" + option->names().constFirst() + " needs a folder.");
    }

    StandardErrorMessages messages;
    const QString answersPath = positional.at(1);
    // The answers are read before anything else is touched, so unusable answers leave the data
    // folders as they were.
    const auto read = readAnswersFile(answersPath);
    if (!read.answers) {
        messages.show({unusableAnswersMessage(answersPath, read.error) +
                           " No result file was written.",
                       MessageIcon::Critical});
        return GenerateFailed;
    }

    // Set before the wizard is made, so the wizard works from this folder.
    if (parser.isSet(dataFolder))
        platform.setDataFolder(absoluteFolder(parser.value(dataFolder)));
    Wizard wizard(platform, messages);
    // Loaded before the answers are replayed into it.
    wizard.Form_Load();
    // The templates are put in place first, as the window's start does.
    if (const auto ready = ensureDataFolders(platform, wizard.state().workDrive, false);
        !ready.ok) {
        messages.show({ready.error, MessageIcon::Critical});
        return GenerateFailed;
    }
    // Any problem in replaying the answers stops the run before CREATE CODE.
    const Replay replay = replayAnswers(wizard, platform, *read.answers);
    if (!replay.problems.empty()) {
        messages.show({replayProblemsMessage(answersPath, replay) + "\nNo result file was written.",
                       MessageIcon::Critical});
        return GenerateFailed;
    }

    CreateCodeRequest request;
    if (parser.isSet(output))
        request.outputFolder = absoluteFolder(parser.value(output));
    request.checkOnly = parser.isSet(check);
    // There is no window to ask, so hand edits are refused unless --force replaces them.
    request.handEdits = parser.isSet(force) ? HandEdits::Replace : HandEdits::Refuse;
    // Unlike the window, the result project opens only when --open is given.
    request.open = parser.isSet(open);
    // Written and up to date both exit as written; a refused run falls through to the failure
    // code.
    switch (runCreateCode(wizard, platform, messages, request)) {
    case CreateCodeStatus::Written:
    case CreateCodeStatus::UpToDate:
        return GenerateWritten;
    case CreateCodeStatus::OutOfDate:
        return GenerateOutOfDate;
    case CreateCodeStatus::HandEditsKept:
        return GenerateHandEdited;
    case CreateCodeStatus::Refused:
        break;
    }
    // Any status not named in the switch ends as a failure too.
    return GenerateFailed;
}

} // namespace veltrane
