/*
 * Runs `veltrane import`: it checks --platform against PlatformTable and --processor against
 * processorNames, sets the data folder, and calls importAnswers on the project. It reads the
 * built-in templates when CodeBase is missing. Notes from importAnswers reach standard error as
 * they arrive. The outcome is then turned into an ImportExit code: failures and their messages,
 * exact answers (possibly with links named), or answers that differ, whose diffs are printed on
 * standard output.
 */
#include "import_command.h"

#include "built_in_templates.h"
#include "command.h"
#include "data_folder.h"
#include "desktop_system.h"
#include "file_access.h"
#include "imported_project.h"
#include "language.h"
#include "line_diff.h"
#include "platform_table.h"
#include "text.h"
#include "wizard.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace veltrane {

namespace {

// The options of its own, after --data-folder.
struct ImportOptions {
    // The help text lists the known platforms as platformChoices gives them.
    const QCommandLineOption platform{
        "platform",
        Commands::tr("The platform the project was written for, where two template sets fit it "
                     "equally: %1.")
            .arg(platformChoices()),
        QStringLiteral("NAME")};
    const QCommandLineOption processor{
        "processor",
        Commands::tr("The processor whose runtime the project includes, where two runtime folders "
                     "fit it equally: %1.")
            .arg(Commands::tr("%1 or %2").arg(QStringLiteral("Arm, Mips"), QStringLiteral("SH3"))),
        QStringLiteral("NAME")};
    const QCommandLineOption force{"force",
                                   Commands::tr("Replaces an answers file that stands there.")};
};

// The command takes exactly one PROJECT file. Help exits with 0 and a bad command line exits with
// 2.
CommandDefinition importCommand(const ImportOptions &options)
{
    return {
        .name = "import",
        .description = Commands::tr(
            "Reads the answers back from a project written before (PROJECT.ebp, with "
            "the\nform and workspace files beside it that it names) and writes them "
            "beside it\nas <name>.veltrane.json. The answers are proved by making the "
            "files again\nfrom them, as CREATE CODE would. Nothing else is written. "
            "Messages go to\nstandard error; which lines decided the platform and the "
            "runtime is said there."),
        .dataFolderHelp = Commands::tr("Uses DIR as the data folder (CodeBase and the runtime "
                                       "folders) instead of Orrisk on the work drive."),
        .options = {options.platform, options.processor, options.force},
        .file = CommandFile{QStringLiteral("PROJECT"), QStringLiteral("PROJECT.ebp"),
                            Commands::tr("The project file written before, <name>.ebp."),
                            Commands::tr("No project file given."),
                            Commands::tr("One project file at a time can be given.")},
        .helpShown = ImportExact,
        .badCommandLine = ImportBadCommandLine,
    };
}

// The differences, as `generate --diff` shows them: from the file on disk
// to the file the answers make.
void printDifferences(const ImportedProject &imported, const RemadeFiles &remade,
                      DesktopSystem &system)
{
    const auto text = [&](const std::string &bytes) { return system.fromCodePage(bytes); };
    const auto render = [](const UserText &words) { return translated(words).toStdString(); };
    std::string out;
    // A file the project lacks is shown as wholly new, diffed from "/dev/null". A file present
    // with identical bytes adds nothing. Any other file is diffed from its bytes on disk to the
    // remade bytes.
    const auto one = [&](const FilePath &path, const ProjectFile *file, const std::string &bytes) {
        const std::string name = path.native().toStdString();
        if (!file) {
            out += unifiedDiff("/dev/null", "", name, text(bytes), render);
            return;
        }
        if (file->bytes != bytes)
            out += unifiedDiff(name, text(file->bytes), name + " (new)", text(bytes), render);
    };
    // The diffs follow the order of ResultFileRoles. Each role's path, project file and remade
    // bytes are looked up by that same role.
    for (const FileRole role : ResultFileRoles)
        one(imported.paths[role], imported.files.file(role), remade[role]);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

} // namespace

int runImportCommand(const QStringList &arguments, DesktopSystem &system)
{
    const ImportOptions options;
    Command command(importCommand(options));
    if (const auto exit = command.read(arguments))
        return *exit;
    // Both choices stay empty unless their options are given.
    ImportChoices choices;
    if (command.isSet(options.platform)) {
        choices.platform = command.value(options.platform).toStdString();
        // An unknown platform name is refused as a bad command line before any data folder is set.
        if (!PlatformTable::find(choices.platform))
            return command.refuse(unknownPlatform(command.value(options.platform)));
    }
    if (command.isSet(options.processor)) {
        choices.processor = command.value(options.processor).toStdString();
        const auto &names = processorNames();
        // The processor must match one of processorNames exactly, since std::find compares whole
        // strings.
        if (std::find(names.begin(), names.end(), choices.processor) == names.end()) {
            return command.refuse(
                Commands::tr("The processor \"%1\" is unknown: it must be one "
                             "of %2.")
                    .arg(command.value(options.processor), QStringLiteral("Arm, Mips, SH3")));
        }
    }
    if (const auto refused = command.useDataFolder(system))
        return *refused;

    QTextStream err(stderr);
    // Nothing but the answers file is written: where CodeBase is missing,
    // the templates built into the program are read instead of put there.
    BuiltInTemplates builtIn(system);
    // The static_cast gives both branches of the conditional the common base type.
    DesktopSystem &templates = builtIn.codeBaseMissing() ? static_cast<DesktopSystem &>(builtIn)
                                                         : system;
    ImportRequest request;
    request.choices = choices;
    request.force = command.isSet(options.force);
    // err is captured by reference. It stays valid because the note is only called during
    // importAnswers, while this function is still running.
    request.note = [&](const UserText &note) { err << translated(note) << Qt::endl; };
    const auto report = importAnswers(absoluteFolder(command.file()), templates, request);
    if (!report) {
        const ImportFailure &failure = report.error();
        const QString text = translated(failure.text);
        const QString nothing = translated(nothingWritten(Writing::AnswersFile));
        const auto giveIt = [](const char *option) {
            return QLatin1Char(' ') +
                   Commands::tr("Pls give it with %1.").arg(QLatin1String(option));
        };
        // When the answers were not read back, the message is followed by "nothing written".
        // ChoosePlatform and ChooseProcessor also append the option to give. NotWritten and
        // AnswersStand print the failure's own text only. AnswersStand alone exits 4; every other
        // failure exits 1.
        switch (failure.kind) {
        case ImportFailure::Kind::NotReadBack:
            err << text << Qt::endl << nothing << Qt::endl;
            return ImportFailed;
        case ImportFailure::Kind::ChoosePlatform:
            err << text << giveIt("--platform NAME") << Qt::endl << nothing << Qt::endl;
            return ImportFailed;
        case ImportFailure::Kind::ChooseProcessor:
            err << text << giveIt("--processor NAME") << Qt::endl << nothing << Qt::endl;
            return ImportFailed;
        case ImportFailure::Kind::NotWritten:
            err << text << Qt::endl;
            return ImportFailed;
        case ImportFailure::Kind::AnswersStand:
            err << text << Qt::endl;
            return ImportAnswersStand;
        }
    }
    const QString answersPath = QString::fromStdString(quotedPath(report->imported.answersPath));
    if (report->exact) {
        // Exact answers with no links exit 0 after a single sentence.
        if (report->links.empty()) {
            err << Commands::tr("The answers are in %1. They make the project's three files byte "
                                "for byte, so veltrane generate replaces them without asking.")
                       .arg(answersPath)
                << Qt::endl;
            return ImportExact;
        }
        // generate leaves a link that holds what it would write, and never
        // writes through one: only that is promised.
        QStringList links;
        // Links are named by file name only and joined with ", ". The plural or singular sentence
        // is chosen by their count.
        for (const FilePath &link : report->links)
            links << link.fileName();
        err << Commands::tr("The answers are in %1. They make the project's three files byte for "
                            "byte, so veltrane generate takes them as its own.")
                   .arg(answersPath)
            << QLatin1Char(' ')
            << translated(VELTRANE_TR_N("Commands",
                                        "%1 are links, which it does not write through: it leaves "
                                        "them while they hold what would be written, and refuses "
                                        "to replace them.",
                                        "%1 is a link, which it does not write through: it leaves "
                                        "it while it holds what would be written, and refuses to "
                                        "replace it.")
                              .count(static_cast<std::int64_t>(links.size()))
                              .arg(links.join(QStringLiteral(", ")).toStdString()))
            << Qt::endl;
        return ImportExact;
    }
    // Answers that do not remake the files exactly are still written. The explanation comes first
    // on standard error, then the diffs on standard output, then exit 3.
    err << Commands::tr("The answers are in %1, but they make other files than the project's "
                        "(lines changed by hand, a file missing, or templates or runtime folders "
                        "changed since): the differences follow. The answers file records none "
                        "of the files as Veltrane's, so the next CREATE CODE or veltrane generate "
                        "asks before replacing them.")
               .arg(answersPath)
        << Qt::endl;
    printDifferences(report->imported, report->remade, templates);
    return ImportDiffers;
}

} // namespace veltrane
