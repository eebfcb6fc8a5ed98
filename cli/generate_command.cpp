/*
 * Runs `veltrane generate` without a window: it reads the command line and the answers file,
 * replays the answers into a Wizard, and then writes the result files, compares them (--check) or
 * prints unified diffs (--diff). The steps run in a fixed order: command.read, readRun (which sets
 * the data folder), readAnswersFile, wizard.start, ensureDataFolders for writing runs only, then
 * replayAnswers. Each step that fails returns its GenerateExit code at once. Messages reach
 * standard error through StandardErrorMessages, while diffs go to standard output.
 */
#include "generate_command.h"

#include "command.h"
#include "line_diff.h"

#include "answers_file.h"
#include "built_in_templates.h"
#include "create_code.h"
#include "data_folder.h"
#include "desktop_system.h"
#include "language.h"
#include "messages.h"
#include "result_writer.h"
#include "wizard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>
#include <optional>

namespace veltrane {

namespace {

// The messages the window would show, in the same words, one after another.
class StandardErrorMessages : public MessageSink {
public:
    // Every message is printed as its translated text on its own line; the icon is not shown.
    void show(const Message &message) override
    {
        QTextStream(stderr) << translated(message.text) << Qt::endl;
    }
};

// Each path is joined after a leading "\n", so the sentence comes first and every differing file
// follows on a line of its own.
void reportOutOfDate(MessageSink &messages, const std::vector<FilePath> &differing)
{
    std::string paths;
    for (const FilePath &path : differing)
        paths += "\n" + path.native().toStdString();
    messages.show({VELTRANE_TR("Commands", "These result files are not up to date with the "
                                           "answers:%1")
                       .arg(paths),
                   MessageIcon::Critical});
}

// --diff: what would change in each result file, as unified diffs in UTF-8
// on standard output; the exit code of --check.
int printDifferences(const std::vector<PreviewFile> &files, DesktopSystem &system)
{
    std::string out;
    bool changes = false;
    // Only changed or new result files count; if every file is Unchanged, nothing is printed and
    // the result is 0.
    for (const PreviewFile &file : files) {
        // The answers file is no result file.
        if (file.role == FileRole::Answers || file.state == PreviewFile::State::Unchanged)
            continue;
        changes = true;
        const std::string path = file.path.native().toStdString();
        if (!file.unreadable.empty()) {
            // No lines to show: a note where the lines would be, as for line ends.
            out.append("--- ").append(path).append("\n+++ ").append(path);
            out.append(" (new)\n\\ ");
            out.append(Commands::tr("%1 cannot be compared: it cannot be read (%2)")
                           .arg(QString::fromStdString(path), translated(file.unreadable))
                           .toStdString());
            out.append("\n");
            continue;
        }
        // A new file is diffed from "/dev/null" to its path. A file that exists is diffed from its
        // path to "path (new)".
        const bool isNew = file.state == PreviewFile::State::New;
        // The bytes on disk and the bytes to be written are both decoded from the code page before
        // being compared line by line.
        const auto text = [&](const QByteArray &bytes) {
            return system.fromCodePage(std::string_view(bytes.constData(), bytes.size()));
        };
        out += unifiedDiff(isNew ? std::string("/dev/null") : path, text(file.onDisk),
                           path + (isNew ? "" : " (new)"), text(file.bytes),
                           [](const UserText &words) { return translated(words).toStdString(); });
    }
    // The whole diff text is written in one go and flushed, so it reaches standard output before
    // the exit code is returned.
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    // For example, one changed file gives 3 (GenerateOutOfDate), and no changed file gives 0
    // (GenerateWritten).
    return changes ? GenerateOutOfDate : GenerateWritten;
}

// The words of the command line for what CREATE CODE reports: how to go on
// is said in options, where the window would ask or point to its button.
int reportFailure(MessageSink &messages, const Failure &failure)
{
    // Refused, Disk and Busy failures show the reason alone and exit 1. HandEdited adds a line
    // naming --force and exits 4. Unfinished adds advice to run the command again and exits 1.
    UserText text = failure.reason;
    int exit = GenerateFailed;
    switch (failure.kind) {
    case Failure::Kind::Refused:
    case Failure::Kind::Disk:
    case Failure::Kind::Busy:
        break;
    case Failure::Kind::HandEdited:
        text += UserText::verbatim("\n") +
                VELTRANE_TR("Commands", "No result file was written, so that those changes are "
                                        "kept. To replace them all the same, give %1.")
                    .arg("--force");
        exit = GenerateHandEdited;
        break;
    case Failure::Kind::Unfinished:
        text += UserText::verbatim(" ") +
                VELTRANE_TR("Commands", "Run the same command again once the cause is mended: it "
                                        "finishes the set.");
        break;
    }
    messages.show({text, MessageIcon::Critical});
    return exit;
}

// The options of its own, after --data-folder.
struct GenerateOptions {
    const QCommandLineOption output{"output",
                                    Commands::tr("Writes the files to DIR instead of CodeResult."),
                                    QStringLiteral("DIR")};
    // The 3 in this help text is GenerateOutOfDate.
    const QCommandLineOption check{
        "check", Commands::tr("Writes nothing; exits with 3 and names each result file that would "
                              "change.")};
    const QCommandLineOption diff{
        "diff", Commands::tr("Writes nothing; shows what would change in each result file as a "
                             "unified diff on standard output, and exits as --check does.")};
    const QCommandLineOption force{
        "force", Commands::tr("Replaces result files that were changed by hand.")};
    const QCommandLineOption open{
        "open", Commands::tr("Opens the result project afterwards, as the window does.")};
};

// The command takes exactly one ANSWERS file. Help exits with 0 and a bad command line exits with
// 2.
CommandDefinition generateCommand(const GenerateOptions &options)
{
    return {
        .name = "generate",
        .description = Commands::tr("Writes the result files of an answers file, as CREATE CODE "
                                    "does, without a\nwindow. Messages go to standard error."),
        .dataFolderHelp = Commands::tr("Uses DIR as the data folder (CodeBase, CodeResult and the "
                                       "runtime folders) instead of Orrisk on the work drive."),
        .options = {options.output, options.check, options.diff, options.force, options.open},
        .file = CommandFile{QStringLiteral("ANSWERS"), QStringLiteral("ANSWERS"),
                            Commands::tr("The answers file, <name>.veltrane.json."),
                            Commands::tr("No answers file given."),
                            Commands::tr("Only one answers file can be given.")},
        .helpShown = GenerateWritten,
        .badCommandLine = GenerateBadCommandLine,
    };
}

// What the command line asks for, once it is understood.
struct GenerateRun {
    FilePath answersPath;
    // The request passed to runCreateCode or previewCreateCode, filled from the options by
    // readRun.
    CreateCodeRequest request;
    bool check = false;
    bool diff = false;
};

// The run a command line read asks for, once the data folder it names is
// set; or the exit code of a command line it refuses.
Expected<GenerateRun, int> readRun(const Command &command, const GenerateOptions &options,
                                   DesktopSystem &system)
{
    // --force cannot be combined with --check or --diff. The message names the option by its first
    // name, for example "--check writes nothing, so --force cannot go with it."
    for (const auto *readOnly : {&options.check, &options.diff}) {
        if (command.isSet(*readOnly) && command.isSet(options.force))
            return Unexpected(command.refuse(
                Commands::tr("%1 writes nothing, so %2 cannot go with it.")
                    .arg("--" + readOnly->names().constFirst(), QStringLiteral("--force"))));
    }
    // An empty value given to --data-folder or --output is refused before any data folder is set.
    for (const auto *option : {&command.dataFolder(), &options.output}) {
        if (command.isSet(*option) && command.value(*option).isEmpty())
            return Unexpected(command.refuse(
                Commands::tr("%1 needs a folder.").arg("--" + option->names().constFirst())));
    }
    // useDataFolder returns an exit code only when it refuses the folder.
    if (const auto refused = command.useDataFolder(system))
        return Unexpected(*refused);

    GenerateRun run;
    run.answersPath = FilePath(command.file());
    run.check = command.isSet(options.check);
    run.diff = command.isSet(options.diff);
    // Without --output, outputFolder keeps the request's default.
    if (command.isSet(options.output))
        run.request.outputFolder = absoluteFolder(command.value(options.output));
    // Either --check or --diff makes the run check-only, so neither of them writes anything.
    run.request.checkOnly = run.check || run.diff;
    // Without --force, files changed by hand are refused rather than replaced.
    run.request.handEdits = command.isSet(options.force) ? HandEdits::Replace : HandEdits::Refuse;
    run.request.open = command.isSet(options.open);
    return run;
}

// --diff: the differences on standard output; with --check the files that
// differ are named as well.
int showDifferences(Wizard &wizard, DesktopSystem &templates, const GenerateRun &run,
                    MessageSink &messages)
{
    const auto preview = previewCreateCode(wizard, templates, run.request);
    // A preview that fails is reported just as a failed write would be, with the same exit codes.
    if (!preview)
        return reportFailure(messages, preview.error());
    std::vector<FilePath> differing;
    for (const PreviewFile &file : *preview) {
        // This uses the same filter as printDifferences, so the files named here are exactly the
        // files diffed.
        if (file.role != FileRole::Answers && file.state != PreviewFile::State::Unchanged)
            differing.push_back(file.path);
    }
    // With --check as well, the files are named on standard error before the diffs are printed on
    // standard output.
    if (run.check && !differing.empty())
        reportOutOfDate(messages, differing);
    return printDifferences(*preview, templates);
}

// Writes the result files as CREATE CODE does, or with --check compares them.
int writeOrCheck(Wizard &wizard, DesktopSystem &templates, const GenerateRun &run,
                 MessageSink &messages)
{
    const auto report = runCreateCode(wizard, templates, run.request);
    if (!report)
        return reportFailure(messages, report.error());
    switch (report->kind) {
    case CreateCodeReport::Kind::Written:
        // The files were written but the project could not be opened. The message is shown, yet
        // the exit code stays 0.
        if (report->notOpened)
            messages.show({*report->notOpened, MessageIcon::Critical});
        return GenerateWritten;
    case CreateCodeReport::Kind::UpToDate:
        return GenerateWritten;
    case CreateCodeReport::Kind::OutOfDate:
        // Only OutOfDate leaves the switch: it names the files that differ and exits 3.
        break;
    }
    reportOutOfDate(messages, report->differing);
    return GenerateOutOfDate;
}

} // namespace

int runGenerateCommand(const QStringList &arguments, DesktopSystem &system)
{
    const GenerateOptions options;
    Command command(generateCommand(options));
    // read returns an exit code when it ends the run, such as after help or a bad command line,
    // and nothing when the run should go on.
    if (const auto exit = command.read(arguments))
        return *exit;
    const auto run = readRun(command, options, system);
    if (!run)
        return run.error();

    StandardErrorMessages messages;
    // The answers are read before any templates or folders are touched. An unusable file gives
    // exit 1, with a message saying that nothing was written.
    const auto read = readAnswersFile(run->answersPath);
    if (!read) {
        messages.show({unusableAnswersMessage(run->answersPath, read.error()) +
                           UserText::verbatim(" ") + nothingWritten(Writing::ResultFiles),
                       MessageIcon::Critical});
        return GenerateFailed;
    }

    // A run that writes nothing reads the built-in templates where CodeBase
    // is missing, rather than make it; any other run puts them in place
    // first, as the window's start does.
    BuiltInTemplates builtIn(system);
    const bool useBuiltIn = run->request.checkOnly && builtIn.codeBaseMissing();
    // The static_cast gives both branches of the conditional the common base type, so templates
    // can refer to either object.
    DesktopSystem &templates = useBuiltIn ? static_cast<DesktopSystem &>(builtIn) : system;
    Wizard wizard(templates, messages);
    wizard.start();
    // Only a writing run makes sure the data folders exist. If it cannot, the failure is reported
    // as CREATE CODE's failures are.
    if (!run->request.checkOnly) {
        if (auto ready = ensureDataFolders(system.dataLocations(), false); !ready)
            return reportFailure(messages, ready.error());
    }
    // The answers are replayed into the state of the wizard that was just started.
    const Replay replay = replayAnswers(wizard, templates, *read);
    // If the replay is incomplete, its problems are listed with the answers path and the run exits
    // 1 before anything is written.
    if (!replay.complete()) {
        messages.show({replayProblemsMessage(run->answersPath, replay) + UserText::verbatim("\n") +
                           nothingWritten(Writing::ResultFiles),
                       MessageIcon::Critical});
        return GenerateFailed;
    }
    // --diff takes precedence when both options are given. In that case --check still names the
    // files through showDifferences.
    if (run->diff)
        return showDifferences(wizard, templates, *run, messages);
    return writeOrCheck(wizard, templates, *run, messages);
}

} // namespace veltrane
