/*
 * Reads a project written before back into wizard answers, and remakes the files that answers
 * would produce so that the two can be compared. programOfProject takes the program name from the
 * project's first Form= line. recoverAnswers checks that both files are in the code page and
 * matches a template set to find the platform. It then reads the form's rewritten lines, the
 * statements after the kept template lines and the runtime block among them, and turns these into
 * ordered entries while collecting notes. remakeFiles runs a fresh wizard on the answers and
 * gathers each result role's text, either generated or read from the file it is copied from.
 */
#include "project_import.h"

#include "code_assembly.h"
#include "encoding_guard.h"
#include "generated_lines.h"
#include "import_reading.h"
#include "names.h"
#include "runtime_placement.h"
#include "statement_reader.h"
#include "system.h"
#include "template_set_match.h"
#include "text.h"
#include "wizard.h"

namespace veltrane {

namespace {

// The form's rewritten lines: the licence and the extension, into the answers.
Expected<void, ImportRefusal> readRewrittenLines(const SetMatch &chosen, const ProjectFiles &files,
                                                 const Reader &reader, const TextLines &formLines,
                                                 Answers &answers)
{
    const LineList &formTemplate = chosen.templates.formLines;
    std::optional<std::string> licence;
    std::optional<std::string> extension;
    // kept is the number of template lines that stand before the statements. Only those lines are
    // paired with the form lines, index by index, and a form shorter than that stops the walk
    // early.
    const std::size_t kept = formTemplateLinesKept(formTemplate);
    // Of the recognised lines, only the licence and extension models are used here.
    const auto &[formEntry, title, exeName, licenceModel, extensionModel, openInput,
                 openOutput] = RecognisedLines;
    for (std::size_t i = 0; i < kept && i < formLines.size(); ++i) {
        const std::string &model = formTemplate.at(i);
        const std::string_view line = formLines[i];
        // Only the first licence line counts. A Shape fault means the line is not of the Testo =
        // "..." form at all; any other fault means the quoted text is badly escaped. Each fault
        // refuses with its own message.
        if (licenceModel.matches(model) && !licence) {
            auto text = readLicenceLine(line);
            if (!text && text.error() == LicenceLineFault::Shape) {
                return Unexpected(VELTRANE_TR("Import", "%1 reads %2, where Veltrane writes the "
                                                        "licence text as Testo = \"...\".")
                                      .arg(lineOf(files.form.name, i))
                                      .arg(reader.shown(line)));
            }
            if (!text) {
                return Unexpected(VELTRANE_TR("Import", "%1: the licence line does not read back: "
                                                        "the text between its quotation marks is "
                                                        "not written as Veltrane writes a text (a "
                                                        "quotation mark in it must be doubled).")
                                      .arg(lineOf(files.form.name, i)));
            }
            licence = std::move(*text);
        } else if (extensionModel.matches(model) && !extension && line != model) {
            auto read = readExtensionLine(line);
            if (!read)
                continue; // a line changed by hand: the comparison shows it
            std::string text = std::move(*read);
            // Example: "bas" passes, while "basic" (5 characters) is refused, as is a 3-character
            // text holding a character a file name may not hold.
            if (text.size() > 3 || badNameCharacter(text, NameUse::FileName)) {
                return Unexpected(VELTRANE_TR("Import", "%1 gives the extension %2, which is no "
                                                        "extension Veltrane writes: it takes at "
                                                        "most 3 characters that a file name may "
                                                        "hold.")
                                      .arg(lineOf(files.form.name, i))
                                      .arg(reader.quotedName(text)));
            }
            extension = std::move(text);
        }
    }
    // A read extension means the language is no longer the template's own, so it becomes Others
    // with that extension. Without one, the language is left as it was.
    if (extension) {
        answers.language = Language::Others;
        answers.extension = reader.text(*extension);
    }
    // Without a licence line the licence box keeps the template's text.
    answers.licence = reader.text(
        licence ? *licence : chosen.templates.licenceText.value_or(WizardState().licenceText));
    return {};
}

// The lines that are no statement of the wizard's, as notes.
void noteUnknownLines(const FormBody &body, const ProjectFiles &files, std::vector<UserText> &notes)
{
    for (const std::size_t line : body.unknown) {
        notes.push_back(VELTRANE_TR("Import", "%1 is no statement Veltrane writes: it is left "
                                              "out of the answers.")
                            .arg(lineOf(files.form.name, line)));
    }
    // Each index in body.unknown gets its own note. When unknownCount exceeds ShownDifferences,
    // the excess is summarised in one plural note; for example, ShownDifferences + 3 unknown lines
    // end with "... and 3 more lines".
    if (body.unknownCount > ShownDifferences) {
        notes.push_back(
            VELTRANE_TR_N("Import",
                          "... and %n more lines that are no statement "
                          "Veltrane writes.",
                          "... and %n more line that is no statement Veltrane writes.")
                .count(static_cast<std::int64_t>(body.unknownCount - ShownDifferences)));
    }
}

// The answers' entries, in the order of the statements, the runtime block
// as one.
void addEntries(const std::vector<Statement> &statements, const std::optional<Placement> &placement,
                const Reader &reader, Answers &answers)
{
    using Kind = Answers::Entry::Kind;
    // Builds the single Runtime entry naming what the runtime folder leaves out. It is only called
    // while placement is set.
    const auto runtimeEntry = [&] {
        Answers::Entry entry{Kind::Runtime, {}, {}, {}};
        for (const auto &name : placement->leftOut)
            entry.leftOut.push_back(reader.text(name));
        return entry;
    };
    // i advances by hand: by one for an ordinary statement, and by placement->covered() where the
    // block starts. The block's statements thus make one entry between their neighbours. Example:
    // Library a, Library b, Move x with a block at 1 covering 2 give the entries Library a, then
    // Runtime.
    for (std::size_t i = 0; i < statements.size();) {
        if (placement && i == placement->start) {
            answers.entries.push_back(runtimeEntry());
            i += placement->covered();
            continue;
        }
        const Statement &one = statements[i++];
        if (one.kind == Statement::Kind::Library)
            answers.entries.push_back({Kind::Library, reader.text(one.name), {}, {}});
        else
            answers.entries.push_back(
                {Kind::File, reader.text(one.name), reader.text(one.folder), {}});
    }
    // A block that makes no statement carries start == statements.size(), since placeRuntime and
    // readRuntimeBlock both start it there. The loop therefore never meets it, and it is appended
    // after every other entry.
    if (placement && placement->start >= statements.size())
        answers.entries.push_back(runtimeEntry());
}

} // namespace

Expected<std::string, UserText> programOfProject(System &system, const ProjectFile &project)
{
    // The bytes must be code-page text before they are split into lines and read.
    if (auto problem = notInCodePage(project))
        return Unexpected(*problem);
    const Reader reader(system);
    const TextLines lines(project.bytes);
    // Only the first Form= line decides: it is either returned or refused, and later lines are
    // never read.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isFormEntryLine(lines[i]))
            continue;
        auto program = programOfFormEntryLine(lines[i]);
        if (!program) {
            return Unexpected(VELTRANE_TR("Import", "%1 reads %2, where Veltrane writes the form "
                                                    "file's name as Form=<name>.ebf.")
                                  .arg(lineOf(project.name, i))
                                  .arg(reader.shown(lines[i])));
        }
        std::string name = std::move(*program);
        // The name must also work as a file name. The check is given the code-page bytes, their
        // visible form and the system's measure of a file name's length.
        if (auto problem = programNameProblem(
                name, system.visibleName(system.fromCodePage(name)),
                [&](const std::string &text) { return system.fileNameLength(text); })) {
            return Unexpected(VELTRANE_TR("Import", "%1: %2, so Veltrane would not have written "
                                                    "this project.")
                                  .arg(lineOf(project.name, i))
                                  .arg(std::move(*problem)));
        }
        return name;
    }
    // Reached only when no line is a form entry line.
    return Unexpected(VELTRANE_TR("Import", "%1 names no form file: none of its lines reads "
                                            "Form=<name>.ebf, as in every project file Veltrane "
                                            "writes. It is no such project file.")
                          .arg(project.name));
}

Expected<RecoveredAnswers, ImportRefusal> recoverAnswers(System &system, const ProjectFiles &files,
                                                         const ImportChoices &choices)
{
    const Reader reader(system);
    // The files are text in the code page, and the project names its program.
    for (const ProjectFile *file : {&files.project, &files.form}) {
        if (auto problem = notInCodePage(*file))
            return Unexpected(*problem);
    }
    // Reads the project a second time, refusing with the same texts programOfProject gives when
    // called alone.
    const auto name = programOfProject(system, files.project);
    if (!name)
        return Unexpected(name.error());
    const TextLines projectLines(files.project.bytes);
    const TextLines formLines(files.form.bytes);

    // The template set they were written from: the platform.
    const auto matched = matchTemplateSets(system, reader, files, choices, projectLines, formLines);
    if (!matched)
        return Unexpected(matched.error());
    // The match may hold several sets; chosen() gives the one whose platform row the answers take.
    const SetMatch &chosen = matched->chosen();

    RecoveredAnswers recovered;
    auto &notes = recovered.notes;
    Answers &answers = recovered.answers;
    answers.platform = chosen.row->name;
    answers.programName = reader.text(*name);
    // This is an assignment, not an append, so it must come before any push_back onto notes.
    notes = platformNotes(*matched, files, reader, choices, projectLines, formLines);
    if (!files.workspace) {
        notes.push_back(
            VELTRANE_TR("Import", "The workspace file %1.vbw is not beside the project.")
                .arg(reader.name(*name)));
    }

    // The lines the wizard rewrote, the statements, the runtime block among
    // them, and the entries they make.
    if (auto read = readRewrittenLines(chosen, files, reader, formLines, answers); !read)
        return Unexpected(read.error());
    // Statements are read from the first line after the kept template lines, the same count
    // readRewrittenLines walked, so no line is read by both.
    const auto body = readStatements(reader, files.form, formLines,
                                     formTemplateLinesKept(chosen.templates.formLines));
    if (!body)
        return Unexpected(body.error());
    noteUnknownLines(*body, files, notes);
    // Writes the processor and its notes straight into recovered, and yields nullopt when the form
    // has no runtime lines. addEntries needs this placement to fold the block into one entry.
    const auto placement = readRuntimeBlock(system, reader, files, *chosen.row, *body, choices,
                                            recovered);
    if (!placement)
        return Unexpected(placement.error());
    addEntries(body->statements, *placement, reader, answers);
    return recovered;
}

Expected<RemadeFiles, UserText> remakeFiles(System &system, const Answers &answers)
{
    Unheard unheard;
    Wizard wizard(system, unheard);
    // The wizard must be started before the answers are replayed into it.
    wizard.start();
    const Replay replay = replayAnswers(wizard, system, answers);
    // An incomplete replay refuses, listing each of the replay's texts after "- ".
    if (!replay.complete()) {
        return Unexpected(VELTRANE_TR("Import", "The answers read back cannot be replayed:%1")
                              .arg(listedInMessage(replay.texts(), "- ")));
    }
    const auto generated = wizard.assembleResultFiles();
    if (!generated) {
        return Unexpected(VELTRANE_TR("Import", "The answers read back make no code: %1")
                              .arg(generated.error().text));
    }
    RemadeFiles remade;
    // Each result role is either generated, with its lines joined, or taken as readFile returns
    // the file named in copiedFrom. An unreadable copy source refuses the whole remake.
    for (const FileRole role : ResultFileRoles) {
        const GeneratedFile &file = generated->files[role];
        if (file.copiedFrom.empty()) {
            remade[role] = joinLines(file.lines.lines());
            continue;
        }
        const auto copied = system.readFile(file.copiedFrom);
        if (!copied) {
            return Unexpected(
                VELTRANE_TR("Import", "The workspace template \"%1\" cannot be read: %2")
                    .arg(system.displayPath(file.copiedFrom))
                    .arg(copied.error().reason));
        }
        remade[role] = *copied;
    }
    return remade;
}

} // namespace veltrane
