#include "project_import.h"

#include "code_assembly.h"
#include "generated_lines.h"
#include "names.h"
#include "platform.h"
#include "platform_table.h"
#include "templates.h"
#include "text.h"
#include "wizard.h"

#include <algorithm>

namespace veltrane {

namespace {

// How a refusal that the user is to settle ends; the window and the command
// line each add how to give the choice.
constexpr const char *ChooseThePlatform = "Choose the platform it was written for.";
constexpr const char *ChooseTheProcessor = "Choose the processor whose runtime it is.";

constexpr std::size_t ShownDifferences = 3;
// Far more than any set-up program holds; a file of more lines is read no
// further, so that its lines cannot take the memory.
constexpr std::size_t MaxLines = 2'000'000;

// "Demo.ebf, line 12"
std::string lineOf(const std::string &file, std::size_t index)
{
    return file + ", line " + std::to_string(index + 1);
}

class Reader {
public:
    explicit Reader(Platform &platform) : platform_(platform) {}
    // A line of a file, as a message quotes it.
    std::string shown(std::string_view line) const
    {
        return quotedInMessage(platform_.fromCodePage(std::string(line)));
    }
    std::string text(const std::string &bytes) const { return platform_.fromCodePage(bytes); }
    // A name of the file, as a message shows it: a character that shows
    // nothing is written by its code.
    std::string name(const std::string &bytes) const
    {
        return platform_.visibleName(platform_.fromCodePage(bytes));
    }
    std::string quotedName(const std::string &bytes) const { return quotedInMessage(name(bytes)); }
    Platform &platform() const { return platform_; }

private:
    Platform &platform_;
};

// Text in another encoding than the code page the wizard writes in, or too
// many lines to be a project of the wizard's.
std::optional<std::string> notInCodePage(const ProjectFile &file)
{
    const std::string save = " Veltrane writes its projects in the Windows code page (1252): pls "
                             "save the file in that code page and import it again.";
    const std::string_view bytes = file.bytes;
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return lineOf(file.name, 0) + ": the file starts with the mark of UTF-8 text." + save;
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return lineOf(file.name, 0) + ": the file is UTF-16 text." + save;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lineEnds;
    }
    if (lineEnds > MaxLines) {
        return file.name + " holds more than " + std::to_string(MaxLines) +
               " lines, far more than any project Veltrane writes: it is not read.";
    }
    if (bytes.find('\0') != std::string_view::npos) {
        const auto lines = splitLines(bytes);
        std::size_t index = 0;
        while (index < lines.size() && lines[index].find('\0') == std::string::npos)
            ++index;
        return lineOf(file.name, index) +
               ": the line holds a NUL character, which no text Veltrane writes holds; the file "
               "is not text, or is in an encoding of two bytes per character." +
               save;
    }
    return std::nullopt;
}

bool projectLineRewritten(std::string_view line)
{
    return rewrittenLine(RecognisedLine::File::Project, line);
}

bool formLineRewritten(std::string_view line)
{
    return rewrittenLine(RecognisedLine::File::Form, line);
}

// How well one template set's lines that the wizard never rewrites stand
// unchanged in the project's files.
struct SetMatch {
    const PlatformRow *row = nullptr;
    LoadedTemplates templates;
    std::optional<std::string> workspace;
    std::size_t compared = 0;
    std::size_t differing = 0;
    std::vector<std::string> differences; // the first few, in words
    std::optional<std::string> codePage;  // a line that matches once read as UTF-8

    std::string templateName(FileRole role) const { return row->templateName(role); }
};

void compareFile(SetMatch &match, const Reader &reader, const ProjectFile &file,
                 const TextLines &lines, const LineList &templateLines, std::size_t count,
                 FileRole role, bool (*rewritten)(std::string_view))
{
    const auto differ = [&](std::string words) {
        ++match.differing;
        if (match.differences.size() < ShownDifferences)
            match.differences.push_back(std::move(words));
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (i < templateLines.count() && rewritten(templateLines.at(i)))
            continue;
        ++match.compared;
        if (i >= templateLines.count()) {
            differ(lineOf(file.name, i) + " is a line more than " + match.templateName(role) +
                   " has");
            continue;
        }
        const std::string &expected = templateLines.at(i);
        if (i >= lines.size()) {
            differ(file.name + " ends before line " + std::to_string(i + 1) + ", " +
                   reader.shown(expected) + " in " + match.templateName(role));
            continue;
        }
        if (lines[i] == expected)
            continue;
        if (!match.codePage && reader.text(expected) == lines[i]) {
            match.codePage = lineOf(file.name, i) + " is UTF-8 text, where " +
                             match.templateName(role) +
                             " has the same line in the Windows code page (1252).";
        }
        differ(lineOf(file.name, i) + " reads " + reader.shown(lines[i]) + " where " +
               match.templateName(role) + " has " + reader.shown(expected));
    }
}

SetMatch matchSet(const PlatformRow &row, LoadedTemplates templates, const Reader &reader,
                  const ProjectFiles &files, const TextLines &projectLines,
                  const TextLines &formLines)
{
    SetMatch match;
    match.row = &row;
    match.templates = std::move(templates);
    const auto &t = match.templates;
    for (const FileRole role : ResultFileRoles) {
        switch (role) {
        case FileRole::Project:
            compareFile(match, reader, files.project, projectLines, t.projectLines,
                        std::max(projectLines.size(), t.projectLines.count()), FileRole::Project,
                        projectLineRewritten);
            break;
        case FileRole::Form:
            // The form file goes on after the template's lines with the statements.
            compareFile(match, reader, files.form, formLines, t.formLines,
                        formTemplateLinesKept(t.formLines), FileRole::Form, formLineRewritten);
            break;
        case FileRole::Workspace: {
            // Copied whole: the same bytes, or not.
            const auto workspace = reader.platform().readFile(
                reader.platform().currentDrive() + row.templatePath(FileRole::Workspace));
            if (workspace)
                match.workspace = *workspace;
            if (files.workspace && match.workspace) {
                ++match.compared;
                if (files.workspace->bytes != *match.workspace) {
                    ++match.differing;
                    if (match.differences.size() < ShownDifferences)
                        match.differences.push_back(files.workspace->name + " is not " +
                                                    match.templateName(FileRole::Workspace));
                }
            }
            break;
        }
        case FileRole::Answers:
            break;
        }
    }
    return match;
}

// One statement of the form file read back.
struct Statement {
    enum class Kind { Library, Move } kind = Kind::Library;
    std::string name;
    std::string folder;
    std::size_t line = 0; // where it starts, from 0
    std::size_t lines = 1;

    bool isRuntimeMove() const
    {
        return kind == Kind::Move && name == RuntimeProgram && folder == RuntimeProgramFolder;
    }
};

struct FormBody {
    std::vector<Statement> statements;
    // Lines that are no statement of the wizard's: the first few, and how
    // many, so that a file of a million such lines takes no more room.
    std::vector<std::size_t> unknown;
    std::size_t unknownCount = 0;
    void addUnknown(std::size_t line)
    {
        if (unknown.size() < ShownDifferences)
            unknown.push_back(line);
        ++unknownCount;
    }
    std::optional<std::size_t> runtimeLines; // where the .nsb lines start
};

// The statements between the template's lines and the closing lines.
Expected<FormBody, std::string> readStatements(const Reader &reader, const ProjectFile &file,
                                               const TextLines &lines, std::size_t first)
{
    const std::size_t count = lines.size();
    if (count < first + 2 || lines[count - 2] != "App.End" || lines[count - 1] != "End Sub") {
        const std::size_t last = count == 0 ? 0 : count - 1;
        return Unexpected(lineOf(file.name, last) + ": the file does not end as the form files " +
                          "Veltrane writes, with the lines App.End and End Sub" +
                          (count == 0 ? std::string(" (it is empty)")
                                      : ", but with " + reader.shown(lines[last])) +
                          ". It may have been cut short.");
    }
    FormBody body;
    std::size_t end = count - 2;
    // The lines that register the .nsb file type close the statements; lines
    // added by hand after them are no statements.
    const LineList &association = associationLines();
    for (std::size_t at = end; at >= first + association.count(); --at) {
        bool closing = true;
        for (std::size_t k = 0; closing && k < association.count(); ++k)
            closing = lines[at - association.count() + k] == association.at(k);
        if (closing) {
            for (std::size_t i = at; i < end; ++i)
                body.addUnknown(i);
            end = at - association.count();
            body.runtimeLines = end;
            break;
        }
    }

    const auto refused = [&](std::size_t index, const std::string &what) {
        return Unexpected(lineOf(file.name, index) + ": " + what);
    };
    const auto badName = [&](std::size_t index, const std::string &what, const std::string &name,
                             NameUse use) -> std::optional<std::string> {
        if (auto bad = badNameCharacter(name, use)) {
            return lineOf(file.name, index) + ": the " + what + " " + reader.quotedName(name) +
                   " holds " + *bad + ", which no Windows " +
                   (use == NameUse::FileName ? "file name" : "path") +
                   " may hold, so Veltrane would not have written it.";
        }
        return std::nullopt;
    };

    for (std::size_t i = first; i < end;) {
        const std::string_view line = lines[i];
        if (auto registered = readRegistrationLine(line)) {
            std::string name = std::move(*registered);
            if (auto bad = badName(i, "library name", name, NameUse::FileName))
                return Unexpected(*bad);
            if (isProgram(name)) {
                return refused(i, "the library " + reader.quotedName(name) +
                                      " is a program, which Veltrane never registers.");
            }
            body.statements.push_back({Statement::Kind::Library, std::move(name), {}, i, 1});
            ++i;
            continue;
        }
        if (!opensMoveBlock(line)) {
            body.addUnknown(i);
            ++i;
            continue;
        }
        // A move block: its move line names the file and the folder.
        const std::string broken = "the move that starts here is not closed as Veltrane writes "
                                   "it: ";
        if (i + 1 >= end)
            return refused(i, broken + "no line follows it before the closing lines.");
        const std::string_view move = lines[i + 1];
        auto moved = readMoveLine(move);
        if (!moved) {
            return refused(i, broken + "line " + std::to_string(i + 2) + " reads " +
                                  reader.shown(move) + ", where the move of a file was expected.");
        }
        auto into = moved->folder();
        std::string name = std::move(moved->file);
        if (!into) {
            return refused(i + 1, "the move " + reader.shown(move) +
                                      " does not move a file into a device folder, as "
                                      "Veltrane writes a move.");
        }
        std::string folder = std::move(*into);
        if (auto bad = badName(i + 1, "file name", name, NameUse::FileName))
            return Unexpected(*bad);
        if (auto bad = badName(i + 1, "device folder", folder, NameUse::Folder))
            return Unexpected(*bad);
        const LineList block = moveBlock(name, folder);
        for (std::size_t k = 0; k < block.count(); ++k) {
            if (i + k >= end) {
                return refused(i, broken + "the statements end at line " + std::to_string(end) +
                                      " before its line " + reader.shown(block.at(k)) + ".");
            }
            if (lines[i + k] != block.at(k)) {
                return refused(i, broken + "line " + std::to_string(i + k + 1) + " reads " +
                                      reader.shown(lines[i + k]) + " where " +
                                      reader.shown(block.at(k)) + " was expected.");
            }
        }
        body.statements.push_back(
            {Statement::Kind::Move, std::move(name), std::move(folder), i, block.count()});
        i += block.count();
    }
    return body;
}

// Where a runtime folder's files stand among the statements: a run of its
// libraries, in the order the runtime registers them, with its program moved
// after them. What the folder cannot make there is the user's own: any
// project reads back into answers that make it again.
struct Placement {
    std::size_t start = 0;
    std::size_t libraries = 0;
    bool program = false;
    std::vector<std::string> taken; // the folder's libraries the run registers
    std::vector<std::string> leftOut;

    // How many statements the folder's files make there.
    std::size_t covered() const { return libraries + (program ? 1 : 0); }
};

Placement placeRuntime(const std::vector<Statement> &statements, const RuntimeFiles &files)
{
    const auto &programs = files.programs;
    // Sorted by their bytes, as the runtime registers them.
    const auto &libraries = files.libraries;
    const bool hasProgram = std::find(programs.begin(), programs.end(), RuntimeProgram) !=
                            programs.end();
    Placement best;
    best.start = statements.size();
    for (std::size_t start = 0; start < statements.size();) {
        // The folder's libraries in its order, then its program.
        Placement here;
        here.start = start;
        auto from = libraries.begin();
        std::size_t i = start;
        for (; i < statements.size() && statements[i].kind == Statement::Kind::Library; ++i) {
            const auto found = std::lower_bound(from, libraries.end(), statements[i].name);
            if (found == libraries.end() || *found != statements[i].name)
                break;
            here.taken.push_back(*found);
            from = found + 1;
        }
        here.libraries = here.taken.size();
        here.program = hasProgram && i < statements.size() && statements[i].isRuntimeMove();
        if (here.covered() > best.covered())
            best = std::move(here);
        // A run that starts inside this one ends where it does: it makes less.
        start = std::max(start + 1, i);
    }
    for (const auto &name : libraries) {
        if (!std::binary_search(best.taken.begin(), best.taken.end(), name))
            best.leftOut.push_back(name);
    }
    if (hasProgram && !best.program)
        best.leftOut.emplace_back(RuntimeProgram);
    return best;
}

struct RuntimeChoice {
    std::string processor;
    RuntimeFiles files;
    Placement placement;
};

std::string runtimeFolderOf(const PlatformRow &row, const std::string &processor)
{
    return runtimeFolder(row.code, processor);
}

// The processors whose runtime folder makes most of the block, each with it.
std::vector<RuntimeChoice> bestRuntimes(Platform &platform, const PlatformRow &row,
                                        const std::vector<Statement> &statements,
                                        const std::string &only = {})
{
    std::vector<RuntimeChoice> best;
    for (const auto &processor : processorNames()) {
        if (!only.empty() && processor != only)
            continue;
        RuntimeFiles files = readRuntimeFolder(platform, runtimeFolderOf(row, processor));
        if (files.libraries.empty() && files.programs.empty())
            continue;
        Placement placement = placeRuntime(statements, files);
        if (!best.empty() && placement.covered() < best.front().placement.covered())
            continue;
        if (!best.empty() && placement.covered() > best.front().placement.covered())
            best.clear();
        best.push_back({processor, std::move(files), std::move(placement)});
    }
    return best;
}

std::string listed(const std::vector<std::string> &names, const std::string &last = "and")
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += i + 1 == names.size() ? " " + last + " " : ", ";
        out += names[i];
    }
    return out;
}

// The first line that tells the chosen set from another: one that stands
// unchanged as the chosen set has it, where the other set has another.
struct DecidingLine {
    std::string line;  // "Demo.ebp, line 15 reads "..." as SetInstalP.ebp has it"
    std::string other; // "SetInstalC.ebp has "...""
};

std::optional<DecidingLine> decidingLine(const SetMatch &chosen, const SetMatch &other,
                                         const ProjectFiles &files, const Reader &reader,
                                         const TextLines &projectLines, const TextLines &formLines)
{
    const auto search = [&](const ProjectFile &file, const TextLines &lines, const LineList &mine,
                            std::size_t mineKept, const LineList &theirs, std::size_t theirsKept,
                            FileRole role,
                            bool (*rewritten)(std::string_view)) -> std::optional<DecidingLine> {
        for (std::size_t i = 0; i < mineKept && i < lines.size(); ++i) {
            if (rewritten(mine.at(i)) || lines[i] != mine.at(i))
                continue;
            if (i < theirsKept && theirs.at(i) == mine.at(i))
                continue;
            return DecidingLine{
                lineOf(file.name, i) + " reads " + reader.shown(lines[i]) + " as " +
                    chosen.templateName(role) + " has it",
                other.templateName(role) +
                    (i < theirsKept ? " has " + reader.shown(theirs.at(i)) : " has no such line")};
        }
        return std::nullopt;
    };
    const LineList &myProject = chosen.templates.projectLines;
    const LineList &theirProject = other.templates.projectLines;
    if (auto line = search(files.project, projectLines, myProject, myProject.count(), theirProject,
                           theirProject.count(), FileRole::Project, projectLineRewritten))
        return line;
    const LineList &myForm = chosen.templates.formLines;
    const LineList &theirForm = other.templates.formLines;
    return search(files.form, formLines, myForm, formTemplateLinesKept(myForm), theirForm,
                  formTemplateLinesKept(theirForm), FileRole::Form, formLineRewritten);
}

} // namespace

Expected<std::string, std::string> programOfProject(Platform &platform, const ProjectFile &project)
{
    if (auto problem = notInCodePage(project))
        return Unexpected(*problem);
    const Reader reader(platform);
    const TextLines lines(project.bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isFormEntryLine(lines[i]))
            continue;
        auto program = programOfFormEntryLine(lines[i]);
        if (!program) {
            return Unexpected(lineOf(project.name, i) + " reads " + reader.shown(lines[i]) +
                              ", where Veltrane writes the form file's name as Form=<name>.ebf.");
        }
        std::string name = std::move(*program);
        if (auto problem = programNameProblem(
                name, platform.visibleName(platform.fromCodePage(name)),
                [&](const std::string &text) { return platform.fileNameLength(text); })) {
            return Unexpected(lineOf(project.name, i) + ": " + *problem +
                              ", so Veltrane would not have written this project.");
        }
        return name;
    }
    return Unexpected(project.name +
                      " names no form file: none of its lines reads Form=<name>.ebf, as in every "
                      "project file Veltrane writes. It is no such project file.");
}

Expected<RecoveredAnswers, ImportRefusal> recoverAnswers(Platform &platform,
                                                         const ProjectFiles &files,
                                                         const ImportChoices &choices)
{
    const Reader reader(platform);
    for (const ProjectFile *file : {&files.project, &files.form}) {
        if (auto problem = notInCodePage(*file))
            return Unexpected(*problem);
    }
    const auto name = programOfProject(platform, files.project);
    if (!name)
        return Unexpected(name.error());
    const TextLines projectLines(files.project.bytes);
    const TextLines formLines(files.form.bytes);

    // Every template set that can be read, against the files.
    const std::string drive = platform.currentDrive();
    std::vector<SetMatch> sets;
    std::vector<std::string> unreadable;
    // A platform that is given is held to the other sets too: it settles a
    // tie, but does not make a project of another platform its own.
    for (const auto &row : PlatformTable::rows()) {
        const bool given = choices.platform.empty() || row.name == choices.platform;
        auto load = readTemplates(platform, drive + row.templatePath(FileRole::Project),
                                  drive + row.templatePath(FileRole::Form));
        if (!load) {
            if (given)
                unreadable.push_back(std::move(load).error());
            continue;
        }
        sets.push_back(matchSet(row, std::move(*load), reader, files, projectLines, formLines));
    }
    if (!choices.platform.empty()) {
        const auto given = std::find_if(sets.begin(), sets.end(), [&](const SetMatch &set) {
            return set.row->name == choices.platform;
        });
        if (given == sets.end()) {
            sets.clear();
        } else {
            const auto best = std::min_element(
                sets.begin(), sets.end(),
                [](const SetMatch &a, const SetMatch &b) { return a.differing < b.differing; });
            if (best->differing < given->differing) {
                const auto set = [](const SetMatch &match) {
                    return Q + match.row->name + Q + " (" + match.row->templateStem + ")";
                };
                return Unexpected(
                    files.project.name + " does not match the template set of the platform " +
                    set(*given) + ", which was given: " + given->differences.front() + ". " +
                    (best->differing == 0
                         ? "It matches the template set of " + set(*best) + "."
                         : "The template set closest to it is that of " + set(*best) +
                               ", which differs in " + std::to_string(best->differing) +
                               " of the " + std::to_string(best->compared) + " lines."));
            }
            SetMatch chosen = std::move(*given);
            sets.clear();
            sets.push_back(std::move(chosen));
        }
    }
    if (sets.empty()) {
        if (!choices.platform.empty() && unreadable.empty())
            return Unexpected("The platform " + quotedInMessage(choices.platform) +
                              " is none of the platform box's list.");
        return Unexpected("No template set could be read, so " + files.project.name +
                          " cannot be matched with one: " + listed(unreadable));
    }
    std::stable_sort(sets.begin(), sets.end(), [](const SetMatch &a, const SetMatch &b) {
        return a.differing < b.differing;
    });
    const SetMatch &closest = sets.front();
    if (closest.codePage && closest.differing > 0) {
        return Unexpected(*closest.codePage +
                          " Pls save the project's files in that code page and import them "
                          "again.");
    }
    if (choices.platform.empty() && closest.differing * 2 > closest.compared) {
        std::string text = files.project.name + " matches no template set of the CodeBase " +
                           "folder. The closest, " + closest.row->templateStem + " (" +
                           closest.row->name + "), differs in " +
                           std::to_string(closest.differing) + " of the " +
                           std::to_string(closest.compared) +
                           " lines that Veltrane takes from it unchanged, first in:";
        return Unexpected(text + listedInMessage(closest.differences, "- "));
    }

    // Sets that fit equally: the form's statements decide, then the user.
    std::vector<const SetMatch *> tied;
    for (const auto &set : sets) {
        if (set.differing == closest.differing)
            tied.push_back(&set);
    }
    const auto bodyOf = [&](const SetMatch &set) {
        return readStatements(reader, files.form, formLines,
                              formTemplateLinesKept(set.templates.formLines));
    };
    if (tied.size() > 1) {
        std::vector<const SetMatch *> byRuntime;
        std::size_t most = 0;
        for (const SetMatch *set : tied) {
            const auto body = bodyOf(*set);
            if (!body || !body->runtimeLines)
                continue;
            const auto runtimes = bestRuntimes(platform, *set->row, body->statements,
                                               choices.processor);
            const std::size_t covered = runtimes.empty() ? 0 : runtimes.front().placement.covered();
            if (covered == 0 || covered < most)
                continue;
            if (covered > most)
                byRuntime.clear();
            most = covered;
            byRuntime.push_back(set);
        }
        if (byRuntime.size() == 1) {
            tied = byRuntime;
        } else {
            std::vector<std::string> names;
            names.reserve(tied.size());
            for (const SetMatch *set : tied)
                names.push_back(Q + set->row->name + Q);
            return Unexpected(ImportRefusal(
                files.project.name + " fits the template sets of the platforms " + listed(names) +
                    " equally, and no runtime folder tells them apart. " + ChooseThePlatform,
                ImportRefusal::Kind::ChoosePlatform));
        }
    }
    const SetMatch &chosen = *tied.front();
    const PlatformRow &row = *chosen.row;

    RecoveredAnswers recovered;
    auto &notes = recovered.notes;
    Answers &answers = recovered.answers;
    answers.platform = row.name;
    answers.programName = reader.text(*name);
    {
        std::string why = "The platform is " + row.name + ": " + files.project.name + " and " +
                          files.form.name + " match its template set " + row.templateStem;
        why += chosen.differing == 0 ? " in every line Veltrane takes from it unchanged"
                                     : " but for " + std::to_string(chosen.differing) + " of " +
                                           std::to_string(chosen.compared) +
                                           " lines Veltrane takes from it unchanged";
        why += choices.platform.empty() ? "." : ", and it was given.";
        notes.push_back(why);
        // One note per line that decided, with what each other set has there.
        std::vector<DecidingLine> decided;
        for (const auto &other : sets) {
            if (&other == &chosen)
                continue;
            if (auto line = decidingLine(chosen, other, files, reader, projectLines, formLines)) {
                if (!decided.empty() && decided.back().line == line->line)
                    decided.back().other += ", " + line->other;
                else
                    decided.push_back(std::move(*line));
            }
        }
        for (const auto &line : decided)
            notes.push_back("- " + line.line + ", where " + line.other);
    }
    if (!files.workspace)
        notes.push_back("The workspace file " + reader.name(*name) +
                        ".vbw is not beside the project.");

    // The form's rewritten lines: the licence and the extension.
    const LineList &formTemplate = chosen.templates.formLines;
    std::optional<std::string> licence;
    std::optional<std::string> extension;
    const std::size_t kept = formTemplateLinesKept(formTemplate);
    const auto &[formEntry, title, exeName, licenceModel, extensionModel, openInput,
                 openOutput] = RecognisedLines;
    for (std::size_t i = 0; i < kept && i < formLines.size(); ++i) {
        const std::string &model = formTemplate.at(i);
        const std::string_view line = formLines[i];
        if (licenceModel.matches(model) && !licence) {
            auto text = readLicenceLine(line);
            if (!text && text.error() == LicenceLineFault::Shape) {
                return Unexpected(lineOf(files.form.name, i) + " reads " + reader.shown(line) +
                                  ", where Veltrane writes the licence text as Testo = \"...\".");
            }
            if (!text) {
                return Unexpected(lineOf(files.form.name, i) +
                                  ": the licence line does not read back: the text between its "
                                  "quotation marks is not written as Veltrane writes a text (a "
                                  "quotation mark in it must be doubled).");
            }
            licence = std::move(*text);
        } else if (extensionModel.matches(model) && !extension && line != model) {
            auto read = readExtensionLine(line);
            if (!read)
                continue; // a line changed by hand: the comparison shows it
            std::string text = std::move(*read);
            if (text.size() > 3 || badNameCharacter(text, NameUse::FileName)) {
                return Unexpected(lineOf(files.form.name, i) + " gives the extension " +
                                  reader.quotedName(text) +
                                  ", which is no extension Veltrane writes: it takes at most 3 "
                                  "characters that a file name may hold.");
            }
            extension = std::move(text);
        }
    }
    if (extension) {
        answers.language = Language::Others;
        answers.extension = reader.text(*extension);
    }
    // Without a licence line the licence box keeps the template's text.
    answers.licence = reader.text(
        licence ? *licence : chosen.templates.licenceText.value_or(WizardState().licenceText));

    auto body = bodyOf(chosen);
    if (!body)
        return Unexpected(body.error());
    for (const std::size_t line : body->unknown) {
        notes.push_back(lineOf(files.form.name, line) + " is no statement Veltrane " +
                        "writes: it is left out of the answers.");
    }
    if (body->unknownCount > ShownDifferences) {
        notes.push_back("... and " + std::to_string(body->unknownCount - ShownDifferences) +
                        " more lines that are no statement Veltrane writes.");
    }

    // The runtime: the folder whose files make the block.
    const auto &statements = body->statements;
    std::optional<Placement> placement;
    answers.processor = choices.processor;
    if (body->runtimeLines) {
        const auto runtimes = bestRuntimes(platform, row, statements);
        const bool found = !runtimes.empty() && runtimes.front().placement.covered() > 0;
        const std::string where = lineOf(files.form.name, *body->runtimeLines) +
                                  " begins the lines that register the .nsb file type, so the "
                                  "runtime is included";
        if (choices.processor.empty()) {
            std::vector<std::string> names;
            names.reserve(runtimes.size());
            for (const auto &runtime : runtimes)
                names.push_back(runtime.processor);
            if (!found) {
                return Unexpected(ImportRefusal(where + ", but no runtime folder of " + row.name +
                                                    " holds a file it registers or moves. " +
                                                    ChooseTheProcessor,
                                                ImportRefusal::Kind::ChooseProcessor));
            }
            if (runtimes.size() > 1) {
                return Unexpected(ImportRefusal(where + ", and the runtime folders of " +
                                                    listed(names) + " make it equally. " +
                                                    ChooseTheProcessor,
                                                ImportRefusal::Kind::ChooseProcessor));
            }
        }
        const auto given = std::find_if(runtimes.begin(), runtimes.end(), [&](const auto &one) {
            return one.processor == choices.processor;
        });
        const RuntimeChoice *maker = found ? &runtimes.front() : nullptr;
        if (given != runtimes.end()) {
            maker = &*given;
        } else if (!choices.processor.empty()) {
            // A runtime of no files makes nothing: the block stands anywhere.
            const RuntimeFiles own = readRuntimeFolder(platform,
                                                       runtimeFolderOf(row, choices.processor));
            if (own.libraries.empty() && own.programs.empty())
                maker = nullptr;
        }
        if (choices.processor.empty())
            answers.processor = maker->processor;
        // Where the block stands is what the files show; what it leaves out is
        // the chosen processor's folder less the files it makes.
        Placement block;
        block.start = statements.size();
        if (maker)
            block = maker->placement;
        const RuntimeFiles folder =
            maker && maker->processor == answers.processor
                ? maker->files
                : readRuntimeFolder(platform, runtimeFolderOf(row, answers.processor));
        block.leftOut = placeRuntime({}, folder).leftOut;
        std::vector<std::string> made;
        for (std::size_t k = block.start; k < block.start + block.covered(); ++k)
            made.push_back(statements[k].name);
        std::sort(made.begin(), made.end());
        std::erase_if(block.leftOut, [&](const std::string &name) {
            return std::binary_search(made.begin(), made.end(), name);
        });
        std::sort(block.leftOut.begin(), block.leftOut.end());
        std::string said = "The runtime is " + answers.processor + "'s (" +
                           platform.displayPath(runtimeFolderOf(row, answers.processor)) + ")";
        if (!maker && found)
            said += ", as given; its folder holds no file, so the runtime makes no statement";
        else if (!maker)
            said += ", as given; no runtime folder makes a statement of the project";
        else if (maker->processor != answers.processor)
            said += ", as given, though the folder of " + maker->processor +
                    " makes the project's runtime block";
        if (block.covered() > 0) {
            said += ": its files make " + lineOf(files.form.name, statements[block.start].line) +
                    " and on, " + std::to_string(block.covered()) + " statements";
        }
        notes.push_back(said + ".");
        if (!block.leftOut.empty()) {
            std::vector<std::string> shown;
            for (const auto &name : block.leftOut)
                shown.push_back(reader.name(name));
            notes.push_back("These runtime files are not in the project and are recorded as left "
                            "out (a file put into the folder since cannot be told from one left "
                            "out): " +
                            listed(shown) + ".");
        }
        placement = std::move(block);
    }

    using Kind = Answers::Entry::Kind;
    const auto runtimeEntry = [&] {
        Answers::Entry entry{Kind::Runtime, {}, {}, {}};
        for (const auto &name : placement->leftOut)
            entry.leftOut.push_back(reader.text(name));
        return entry;
    };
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
    if (placement && placement->start >= statements.size())
        answers.entries.push_back(runtimeEntry());
    return recovered;
}

namespace {
class Unheard : public MessageSink {
public:
    void show(const Message &) override {}
};
} // namespace

Expected<RemadeFiles, std::string> remakeFiles(Platform &platform, const Answers &answers)
{
    Unheard unheard;
    Wizard wizard(platform, unheard);
    wizard.start();
    const Replay replay = replayAnswers(wizard, platform, answers);
    if (!replay.complete()) {
        std::string text = "The answers read back cannot be replayed:";
        return Unexpected(text + listedInMessage(replay.texts(), "- "));
    }
    const auto generated = wizard.createCode();
    if (!generated)
        return Unexpected("The answers read back make no code: " + generated.error().text);
    RemadeFiles remade;
    for (const FileRole role : ResultFileRoles) {
        const GeneratedFile &file = generated->files[role];
        if (file.copiedFrom.empty()) {
            remade[role] = joinLines(file.lines.lines());
            continue;
        }
        const auto copied = platform.readFile(file.copiedFrom);
        if (!copied) {
            return Unexpected("The workspace template \"" + platform.displayPath(file.copiedFrom) +
                              "\" cannot be read: " + copied.error().reason);
        }
        remade[role] = *copied;
    }
    return remade;
}

} // namespace veltrane
