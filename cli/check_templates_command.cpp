/*
 * Runs the check-templates command: reads the command line through Command, takes the one platform
 * row --platform names or every row, settles the data folder, and then lists each chosen set. For
 * each row the project and form templates are read from CodeBase on the current drive and checked
 * with checkTemplateLines. It prints where each line the wizard replaces was found, then what
 * templateProblems reports. When CodeBase is missing, the sets are read through BuiltInTemplates,
 * so nothing is written. The exit code is TemplatesWhole only when every listed set could be read
 * and has no problems.
 */
#include "check_templates_command.h"

#include "built_in_templates.h"
#include "command.h"
#include "desktop_system.h"
#include "language.h"
#include "platform_table.h"
#include "template_check.h"
#include "text.h"

#include <QTextStream>

namespace veltrane {

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// Where the set holds one of the lines the wizard replaces.
QString whereFound(const TemplateCheck::Found &found)
{
    // Checked in order: the line numbers where the line was found win. Otherwise the numbers in
    // leftOut are named beside "missing", and with neither the line is plainly missing.
    if (!found.at.empty())
        return translated(lineNumbers(found.at));
    if (!found.leftOut.empty()) {
        return Commands::tr("missing; only at %1, among the last two, which the form file leaves "
                            "out")
            .arg(translated(lineNumbers(found.leftOut)));
    }
    return Commands::tr("missing");
}

// Lists one platform's set; true when it is whole.
bool listSet(const PlatformRow &row, DesktopSystem &system, QTextStream &out)
{
    const std::string drive = system.currentDrive();
    const TemplateNames names{row.templateName(FileRole::Project),
                              row.templateName(FileRole::Form)};
    const std::string codeBase = drive + CodeBaseFolder;
    // The last character of drive + CodeBaseFolder is dropped before the folder is shown in the
    // heading.
    const std::string folder = system.displayPath(codeBase.substr(0, codeBase.size() - 1));
    std::vector<std::string> texts;
    // The project template is read first and the form second: texts[0] and texts[1] are handed to
    // checkTemplateLines in that order.
    for (const std::string &path :
         {drive + row.templatePath(FileRole::Project), drive + row.templatePath(FileRole::Form)}) {
        auto read = system.readFile(path);
        // A template that cannot be read ends this set's listing at once as not whole; the other
        // file is not checked.
        if (!read) {
            out << Commands::tr("%1: the template \"%2\" cannot be read: %3.")
                       .arg(text(row.name), text(system.displayPath(path)),
                            translated(read.error().reason))
                << Qt::endl;
            return false;
        }
        texts.push_back(std::move(*read));
    }
    const TemplateCheck check = checkTemplateLines(LineList(splitLines(texts[0])),
                                                   LineList(splitLines(texts[1])));
    const auto problems = templateProblems(check, names, true);
    // The heading is worded on whether templateProblems found anything, which is also what listSet
    // returns.
    out << (problems.empty() ? Commands::tr("%1: %2 and %3 in \"%4\": whole.")
                             : Commands::tr("%1: %2 and %3 in \"%4\": not whole."))
               .arg(text(row.name), text(names.project), text(names.form), text(folder))
        << Qt::endl;
    // One indented line for each recognised line: the file it belongs to (project or form, after
    // line.file), its text, and where it was found.
    for (const TemplateCheck::Found &found : check.found) {
        const RecognisedLine &line = *found.line;
        const bool begins = line.test == RecognisedLine::Test::BeginsWith;
        QString said;
        // Lines that apply to other languages only are marked as such, so they are not taken for
        // the default language's lines.
        if (line.otherLanguageOnly) {
            said = begins ? Commands::tr("%1, the line that begins with \"%2\" (other languages): "
                                         "%3")
                          : Commands::tr("%1, the line that ends with \"%2\" (other languages): "
                                         "%3");
        } else {
            said = begins ? Commands::tr("%1, the line that begins with \"%2\": %3")
                          : Commands::tr("%1, the line that ends with \"%2\": %3");
        }
        out << QStringLiteral("  ")
            << said.arg(
                   text(line.file == RecognisedLine::File::Project ? names.project : names.form),
                   text(std::string(line.text)), whereFound(found))
            << Qt::endl;
    }
    // The problems follow the found lines, each indented the same way.
    for (const UserText &problem : problems)
        out << QStringLiteral("  ") << translated(problem) << Qt::endl;
    return problems.empty();
}

} // namespace

int runCheckTemplatesCommand(const QStringList &arguments, DesktopSystem &system)
{
    const QCommandLineOption platformOption(
        "platform",
        Commands::tr("Checks the set of this platform alone: %1.").arg(platformChoices()),
        QStringLiteral("NAME"));
    Command command({
        .name = "check-templates",
        .description = Commands::tr(
            "Lists each template set in CodeBase with the lines of its templates that "
            "the\nwizard replaces: the line numbers where it found each, and what a "
            "set lacks,\nholds twice or holds too few lines for. The wizard makes the "
            "files from such\na set all the same; the window and veltrane generate "
            "say what it lacks.\nNothing is written."),
        .dataFolderHelp = Commands::tr(
            "Checks the CodeBase folder of DIR instead of that of Orrisk "
            "on the work drive."),
        .options = {platformOption},
        .file = NoFile{Commands::tr("check-templates takes no file: it reads the template sets in "
                                    "the data folder's CodeBase.")},
        .helpShown = TemplatesWhole,
        .badCommandLine = CheckTemplatesBadCommandLine,
    });
    // Nothing back means the command is to run. Otherwise the help or the refused command line has
    // already been printed, and its exit code is returned.
    if (const auto exit = command.read(arguments))
        return *exit;
    std::vector<const PlatformRow *> rows;
    // An unknown --platform value is refused before the data folder is looked at, so a bad name
    // never depends on the folder.
    if (command.isSet(platformOption)) {
        const PlatformRow *row = PlatformTable::find(command.value(platformOption).toStdString());
        if (!row)
            return command.refuse(unknownPlatform(command.value(platformOption)));
        rows.push_back(row);
    } else {
        for (const auto &row : PlatformTable::rows())
            rows.push_back(&row);
    }
    // The data folder is set only after the options are settled, since a refusal here also prints
    // the usage line.
    if (const auto refused = command.useDataFolder(system))
        return *refused;

    QTextStream out(stdout);
    // Nothing is written: where CodeBase is missing, the sets the wizard
    // would put there are checked.
    BuiltInTemplates builtIn(system);
    const bool missing = builtIn.codeBaseMissing();
    if (missing) {
        out << Commands::tr(
                   "There is no CodeBase folder in \"%1\" yet: these are the template sets "
                   "built into the program, which the wizard puts there when it first "
                   "needs them.")
                   .arg(system.dataLocations().workRoot.native.native())
            << Qt::endl;
    }
    // BuiltInTemplates is itself a DesktopSystem; the cast gives both branches of the conditional
    // one type, so listSet reads either one alike.
    DesktopSystem &templates = missing ? static_cast<DesktopSystem &>(builtIn) : system;
    bool whole = true;
    // Every chosen set is listed even after one is found not whole; the result only records that
    // one failed.
    for (const PlatformRow *row : rows) {
        if (!listSet(*row, templates, out))
            whole = false;
    }
    return whole ? TemplatesWhole : TemplatesNotWhole;
}

} // namespace veltrane
