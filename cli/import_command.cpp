#include "import_command.h"

#include "answers_file.h"
#include "built_in_templates.h"
#include "data_folder.h"
#include "desktop_platform.h"
#include "file_access.h"
#include "file_role.h"
#include "fingerprint.h"
#include "imported_project.h"
#include "line_diff.h"
#include "names.h"
#include "platform_table.h"
#include "result_writer.h"
#include "text.h"
#include "wizard.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace veltrane {

namespace {

const char *const Usage = "Usage: veltrane import PROJECT.ebp [--data-folder DIR] [--platform "
                          "NAME] [--processor NAME] [--force]; see veltrane import --help.";

QByteArray toBytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// What the command does, with its exit codes: the head of its --help.
QString importHelp()
{
    return QStringLiteral(
               "Reads the answers back from a project written before (PROJECT.ebp, with the\n"
               "form and workspace files beside it that it names) and writes them beside it\n"
               "as <name>.veltrane.json. The answers are proved by making the files again\n"
               "from them, as CREATE CODE would. Nothing else is written. Messages go to\n"
               "standard error; which lines decided the platform and the runtime is said there.\n"
               "\n") +
           exitCodeHelp("import");
}

// The differences, as `generate --diff` shows them: from the file on disk
// to the file the answers make.
void printDifferences(const ImportedProject &imported, const RemadeFiles &remade,
                      DesktopPlatform &platform)
{
    const auto text = [&](const std::string &bytes) { return platform.fromCodePage(bytes); };
    std::string out;
    const auto one = [&](const FilePath &path, const std::optional<ProjectFile> &file,
                         const std::string &bytes) {
        const std::string name = path.native().toStdString();
        if (!file) {
            out += unifiedDiff("/dev/null", "", name, text(bytes));
            return;
        }
        if (file->bytes != bytes)
            out += unifiedDiff(name, text(file->bytes), name + " (new)", text(bytes));
    };
    const auto &files = imported.files;
    one(imported.projectPath, files.project, remade.project);
    one(imported.formPath, files.form, remade.form);
    one(imported.workspacePath, files.workspace, remade.workspace);
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
}

FilePath absolute(const QString &path)
{
    return FilePath(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

} // namespace

int runImportCommand(const QStringList &arguments, DesktopPlatform &platform)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(importHelp());
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Shows this help."));
    const QCommandLineOption dataFolder(
        "data-folder",
        QStringLiteral("Uses DIR as the data folder (CodeBase and the runtime folders) instead "
                       "of Orrisk on the work drive."),
        QStringLiteral("DIR"));
    const QCommandLineOption platformOption(
        "platform",
        QStringLiteral("The platform the project was written for, where two template sets "
                       "fit it equally: PocketPC, \"WinCE 2.11\", \"CE HPC Pro\" or \"PC 2000\"."),
        QStringLiteral("NAME"));
    const QCommandLineOption processorOption(
        "processor",
        QStringLiteral("The processor whose runtime the project includes, where two runtime "
                       "folders fit it equally: Arm, Mips or SH3."),
        QStringLiteral("NAME"));
    const QCommandLineOption force("force",
                                   QStringLiteral("Replaces an answers file that stands there."));
    parser.addOptions({help, dataFolder, platformOption, processorOption, force});
    parser.addPositionalArgument(QStringLiteral("PROJECT"),
                                 QStringLiteral("The project file written before, <name>.ebp."));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto badCommandLine = [&](const QString &error) {
        err << error << Qt::endl << Usage << Qt::endl;
        return ImportBadCommandLine;
    };
    QStringList own = arguments;
    if (own.size() > 1)
        own.removeAt(1);
    if (!parser.parse(own))
        return badCommandLine(parser.errorText());
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QStringLiteral("Usage: veltrane import [options] PROJECT"));
        out << text;
        return ImportExact;
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        return badCommandLine(positional.isEmpty()
                                  ? QStringLiteral("No project file given.")
                                  : QStringLiteral("One project file at a time can be given."));
    }
    ImportChoices choices;
    if (parser.isSet(platformOption)) {
        choices.platform = parser.value(platformOption).toStdString();
        if (!PlatformTable::find(choices.platform)) {
            QStringList names;
            for (const auto &row : PlatformTable::rows())
                names << QString::fromStdString(row.name);
            return badCommandLine("The platform \"" + parser.value(platformOption) +
                                  "\" is unknown: it must be one of " +
                                  names.join(QStringLiteral(", ")) + ".");
        }
    }
    if (parser.isSet(processorOption)) {
        choices.processor = parser.value(processorOption).toStdString();
        const auto &names = processorNames();
        if (std::find(names.begin(), names.end(), choices.processor) == names.end()) {
            return badCommandLine("The processor \"" + parser.value(processorOption) +
                                  "\" is unknown: it must be one of Arm, Mips, SH3.");
        }
    }
    if (parser.isSet(dataFolder)) {
        if (parser.value(dataFolder).isEmpty())
            return badCommandLine(QStringLiteral("--data-folder needs a folder."));
        platform.setDataLocations(dataLocationsIn(absolute(parser.value(dataFolder)), platform));
    } else if (auto standard = standardDataLocations(platform)) {
        platform.setDataLocations(std::move(*standard));
    } else {
        return badCommandLine(QString::fromStdString(standard.error()) +
                              QStringLiteral(" Pls give one with --data-folder DIR."));
    }

    const auto fail = [&](const std::string &text) {
        err << QString::fromStdString(text) << Qt::endl
            << QStringLiteral("No answers file was written.") << Qt::endl;
        return ImportFailed;
    };

    // Nothing but the answers file is written: where CodeBase is missing,
    // the templates built into the program are read instead of put there.
    BuiltInTemplates builtIn(platform);
    DesktopPlatform &templates = builtIn.codeBaseMissing() ? static_cast<DesktopPlatform &>(builtIn)
                                                           : platform;
    const auto imported = importProject(absolute(positional.constFirst()), templates, choices);
    if (!imported) {
        const ImportRefusal &refusal = imported.error();
        switch (refusal.kind) {
        case ImportRefusal::Kind::Refused:
            return fail(refusal.text);
        case ImportRefusal::Kind::ChoosePlatform:
            return fail(refusal.text + " Pls give it with --platform NAME.");
        case ImportRefusal::Kind::ChooseProcessor:
            return fail(refusal.text + " Pls give it with --processor NAME.");
        }
    }
    const FilePath &answersPath = imported->answersPath;
    if (!parser.isSet(force) && QFileInfo::exists(answersPath.qt())) {
        err << QString::fromStdString("The answers file " + quotedPath(answersPath) +
                                      " stands there already. It was kept; to replace it with "
                                      "the answers read back, give --force.")
            << Qt::endl;
        return ImportAnswersStand;
    }
    for (const auto &note : imported->recovered.notes)
        err << QString::fromStdString(note) << Qt::endl;

    Answers answers = imported->recovered.answers;
    const auto remade = remakeFiles(templates, answers);
    if (!remade)
        return fail(remade.error());
    const auto &files = imported->files;
    const bool exact = files.project.bytes == remade->project && files.form.bytes == remade->form &&
                       files.workspace && files.workspace->bytes == remade->workspace;
    if (exact) {
        const std::pair<FileRole, const std::string *> made[] = {
            {FileRole::Project, &remade->project},
            {FileRole::Form, &remade->form},
            {FileRole::Workspace, &remade->workspace}};
        for (const auto &[role, bytes] : made)
            answers.written[std::string(attributesOf(role).extension)] = {
                fingerprint(toBytes(*bytes))};
    }
    if (auto written = WriteResultFiles(answersPath.folder(),
                                        {{answersPath, answersJson(answers)}});
        !written) {
        return fail(written.error().reason);
    }
    if (exact) {
        err << QString::fromStdString("The answers are in " + quotedPath(answersPath) +
                                      ". They make the project's three files byte for byte, so "
                                      "veltrane generate replaces them without asking.")
            << Qt::endl;
        return ImportExact;
    }
    err << QString::fromStdString(
               "The answers are in " + quotedPath(answersPath) +
               ", but they make other files than the project's (lines changed by hand, a file "
               "missing, or templates or runtime folders changed since): the differences "
               "follow. The "
               "answers file records none of the files as Veltrane's, so the next CREATE CODE "
               "or veltrane generate asks before replacing them.")
        << Qt::endl;
    printDifferences(*imported, *remade, templates);
    return ImportDiffers;
}

} // namespace veltrane
