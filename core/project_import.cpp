#include "project_import.h"

#include "code_assembly.h"
#include "names.h"
#include "platform.h"
#include "platform_table.h"
#include "statements.h"
#include "templates.h"
#include "text.h"
#include "wizard.h"

#include <algorithm>

namespace veltrane {

namespace {

// How a refusal that the user is to settle ends; the window and the command
// line each add how to give the choice.
constexpr TextSource ChooseThePlatform = VELTRANE_TR("Import",
                                                     "Choose the platform it was written for.");
constexpr TextSource ChooseTheProcessor = VELTRANE_TR("Import",
                                                      "Choose the processor whose runtime it is.");

constexpr std::size_t ShownDifferences = 3;
// Far more than any set-up program holds; a file of more lines is read no
// further, so that its lines cannot take the memory.
constexpr std::size_t MaxLines = 2'000'000;

// "Demo.ebf, line 12"
UserText lineOf(const std::string &file, std::size_t index)
{
    return VELTRANE_TR("Import", "%1, line %2").arg(file).arg(index + 1);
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
std::optional<UserText> notInCodePage(const ProjectFile &file)
{
    const UserText save = UserText::verbatim(" ") +
                          VELTRANE_TR("Import", "Veltrane writes its projects in the Windows code "
                                                "page (1252): pls save the file in that code page "
                                                "and import it again.");
    const std::string_view bytes = file.bytes;
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        return VELTRANE_TR("Import", "%1: the file starts with the mark of UTF-8 text.")
                   .arg(lineOf(file.name, 0)) +
               save;
    }
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return VELTRANE_TR("Import", "%1: the file is UTF-16 text.").arg(lineOf(file.name, 0)) +
               save;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lineEnds;
    }
    if (lineEnds > MaxLines) {
        return VELTRANE_TR("Import", "%1 holds more than %2 lines, far more than any project "
                                     "Veltrane writes: it is not read.")
            .arg(file.name)
            .arg(MaxLines);
    }
    if (bytes.find('\0') != std::string_view::npos) {
        const auto lines = splitLines(bytes);
        std::size_t index = 0;
        while (index < lines.size() && lines[index].find('\0') == std::string::npos)
            ++index;
        return VELTRANE_TR("Import", "%1: the line holds a NUL character, which no text Veltrane "
                                     "writes holds; the file is not text, or is in an encoding of "
                                     "two bytes per character.")
                   .arg(lineOf(file.name, index)) +
               save;
    }
    return std::nullopt;
}

bool projectLineRewritten(std::string_view line)
{
    return startsWith(line, "Form=") || startsWith(line, "Title") || startsWith(line, "ExeName32");
}

bool formLineRewritten(std::string_view line)
{
    return startsWith(line, "Testo =") || startsWith(line, "Ext") ||
           endsWith(line, "fsModeInput") || endsWith(line, "fsModeOutput");
}

// How well one template set's lines that the wizard never rewrites stand
// unchanged in the project's files.
struct SetMatch {
    const PlatformRow *row = nullptr;
    LoadedTemplates templates;
    std::optional<std::string> workspace;
    std::size_t compared = 0;
    std::size_t differing = 0;
    std::vector<UserText> differences; // the first few, in words
    std::optional<UserText> codePage;  // a line that matches once read as UTF-8

    std::string templateName(const char *extension) const { return row->templateStem + extension; }
};

void compareFile(SetMatch &match, const Reader &reader, const ProjectFile &file,
                 const TextLines &lines, const LineList &templateLines, std::size_t count,
                 const char *extension, bool (*rewritten)(std::string_view))
{
    const auto differ = [&](UserText words) {
        ++match.differing;
        if (match.differences.size() < ShownDifferences)
            match.differences.push_back(std::move(words));
    };
    for (std::size_t i = 0; i < count; ++i) {
        if (i < templateLines.count() && rewritten(templateLines.at(i)))
            continue;
        ++match.compared;
        if (i >= templateLines.count()) {
            differ(VELTRANE_TR("Import", "%1 is a line more than %2 has")
                       .arg(lineOf(file.name, i))
                       .arg(match.templateName(extension)));
            continue;
        }
        const std::string &expected = templateLines.at(i);
        if (i >= lines.size()) {
            differ(VELTRANE_TR("Import", "%1 ends before line %2, %3 in %4")
                       .arg(file.name)
                       .arg(i + 1)
                       .arg(reader.shown(expected))
                       .arg(match.templateName(extension)));
            continue;
        }
        if (lines[i] == expected)
            continue;
        if (!match.codePage && reader.text(expected) == lines[i]) {
            match.codePage = VELTRANE_TR("Import",
                                         "%1 is UTF-8 text, where %2 has the same line in "
                                         "the Windows code page (1252).")
                                 .arg(lineOf(file.name, i))
                                 .arg(match.templateName(extension));
        }
        differ(VELTRANE_TR("Import", "%1 reads %2 where %3 has %4")
                   .arg(lineOf(file.name, i))
                   .arg(reader.shown(lines[i]))
                   .arg(match.templateName(extension))
                   .arg(reader.shown(expected)));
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
    compareFile(match, reader, files.project, projectLines, t.projectLines,
                std::max(projectLines.size(), t.projectLines.count()), ".ebp",
                projectLineRewritten);
    // The form file goes on after the template's lines with the statements.
    compareFile(match, reader, files.form, formLines, t.formLines,
                formTemplateLinesKept(t.formLines), ".ebf", formLineRewritten);
    const auto workspace =
        reader.platform().readFile(reader.platform().currentDrive() + row.workspaceTemplate());
    if (workspace)
        match.workspace = *workspace;
    if (files.workspace && match.workspace) {
        ++match.compared;
        if (files.workspace->bytes != *match.workspace) {
            ++match.differing;
            if (match.differences.size() < ShownDifferences)
                match.differences.push_back(VELTRANE_TR("Import", "%1 is not %2")
                                                .arg(files.workspace->name)
                                                .arg(match.templateName(".vbw")));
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
Expected<FormBody, UserText> readStatements(const Reader &reader, const ProjectFile &file,
                                            const TextLines &lines, std::size_t first)
{
    const std::size_t count = lines.size();
    if (count < first + 2 || lines[count - 2] != "App.End" || lines[count - 1] != "End Sub") {
        const std::size_t last = count == 0 ? 0 : count - 1;
        if (count == 0) {
            return Unexpected(VELTRANE_TR("Import", "%1: the file does not end as the form files "
                                                    "Veltrane writes, with the lines App.End and "
                                                    "End Sub (it is empty). It may have been cut "
                                                    "short.")
                                  .arg(lineOf(file.name, last)));
        }
        return Unexpected(VELTRANE_TR("Import", "%1: the file does not end as the form files "
                                                "Veltrane writes, with the lines App.End and End "
                                                "Sub, but with %2. It may have been cut short.")
                              .arg(lineOf(file.name, last))
                              .arg(reader.shown(lines[last])));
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

    const std::string emptyRegistration = registrationLine("");
    const std::size_t nameAt = emptyRegistration.find("\\Windows\\") + 9;
    const std::string registrationHead = emptyRegistration.substr(0, nameAt);
    const std::string registrationTail = emptyRegistration.substr(nameAt);
    const std::string moveHead = "FileSystem1.MoveFile \"\\Windows\\";

    const auto refused = [&](std::size_t index, UserText what) {
        return Unexpected(
            VELTRANE_TR("Lists", "%1: %2").arg(lineOf(file.name, index)).arg(std::move(what)));
    };
    enum class Named { Library, File, Folder };
    const auto badName = [&](std::size_t index, Named what,
                             const std::string &name) -> std::optional<UserText> {
        auto bad = badNameCharacter(name,
                                    what == Named::Folder ? NameUse::Folder : NameUse::FileName);
        if (!bad)
            return std::nullopt;
        TextSource words;
        switch (what) {
        case Named::Library:
            words = VELTRANE_TR("Import", "%1: the library name %2 holds %3, which no Windows file "
                                          "name may hold, so Veltrane would not have written it.");
            break;
        case Named::File:
            words = VELTRANE_TR("Import", "%1: the file name %2 holds %3, which no Windows file "
                                          "name may hold, so Veltrane would not have written it.");
            break;
        case Named::Folder:
            words = VELTRANE_TR("Import", "%1: the device folder %2 holds %3, which no Windows "
                                          "path may hold, so Veltrane would not have written it.");
            break;
        }
        return words.arg(lineOf(file.name, index))
            .arg(reader.quotedName(name))
            .arg(std::move(*bad));
    };

    for (std::size_t i = first; i < end;) {
        const std::string_view line = lines[i];
        if (startsWith(line, registrationHead) && endsWith(line, registrationTail) &&
            line.size() > registrationHead.size() + registrationTail.size()) {
            std::string name(
                line.substr(registrationHead.size(),
                            line.size() - registrationHead.size() - registrationTail.size()));
            if (auto bad = badName(i, Named::Library, name))
                return Unexpected(*bad);
            if (endsWith(name, ".exe")) {
                return refused(i, VELTRANE_TR("Import", "the library %1 is a program, which "
                                                        "Veltrane never registers.")
                                      .arg(reader.quotedName(name)));
            }
            body.statements.push_back({Statement::Kind::Library, std::move(name), {}, i, 1});
            ++i;
            continue;
        }
        if (!startsWith(line, "If Len(FileSystem1.Dir(")) {
            body.addUnknown(i);
            ++i;
            continue;
        }
        // A move block: its move line names the file and the folder.
        if (i + 1 >= end) {
            return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed as "
                                                    "Veltrane writes it: no line follows it before "
                                                    "the closing lines."));
        }
        const std::string_view move = lines[i + 1];
        const std::size_t quote = move.find(Q, moveHead.size());
        if (!startsWith(move, moveHead) || quote == std::string::npos ||
            move.compare(quote, 2, "\",") != 0 || move.size() < quote + 4 || move.back() != Q ||
            move[quote + 2] != Q) {
            return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed as "
                                                    "Veltrane writes it: line %1 reads %2, where "
                                                    "the move of a file was expected.")
                                  .arg(i + 2)
                                  .arg(reader.shown(move)));
        }
        std::string name(move.substr(moveHead.size(), quote - moveHead.size()));
        const std::string target(move.substr(quote + 3, move.size() - quote - 4));
        if (name.empty() || !endsWith(target, name) || target.size() == name.size() ||
            !endsWith(std::string_view(target).substr(0, target.size() - name.size()), "\\")) {
            return refused(i + 1, VELTRANE_TR("Import", "the move %1 does not move a file into a "
                                                        "device folder, as Veltrane writes a move.")
                                      .arg(reader.shown(move)));
        }
        std::string folder = target.substr(0, target.size() - name.size());
        if (auto bad = badName(i + 1, Named::File, name))
            return Unexpected(*bad);
        if (auto bad = badName(i + 1, Named::Folder, folder))
            return Unexpected(*bad);
        const LineList block = moveBlock(name, folder);
        for (std::size_t k = 0; k < block.count(); ++k) {
            if (i + k >= end) {
                return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed "
                                                        "as Veltrane writes it: the statements end "
                                                        "at line %1 before its line %2.")
                                      .arg(end)
                                      .arg(reader.shown(block.at(k))));
            }
            if (lines[i + k] != block.at(k)) {
                return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed "
                                                        "as Veltrane writes it: line %1 reads %2 "
                                                        "where %3 was expected.")
                                      .arg(i + k + 1)
                                      .arg(reader.shown(lines[i + k]))
                                      .arg(reader.shown(block.at(k))));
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
    return RuntimeRoot + row.code + "\\" + processor + "\\";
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

// The first line that tells the chosen set from another: one that stands
// unchanged as the chosen set has it, where the other set has another.
struct DecidingLine {
    UserText line;                // "Demo.ebp, line 15 reads "..." as SetInstalP.ebp has it"
    std::vector<UserText> others; // "SetInstalC.ebp has "...""
};

std::optional<DecidingLine> decidingLine(const SetMatch &chosen, const SetMatch &other,
                                         const ProjectFiles &files, const Reader &reader,
                                         const TextLines &projectLines, const TextLines &formLines)
{
    const auto search = [&](const ProjectFile &file, const TextLines &lines, const LineList &mine,
                            std::size_t mineKept, const LineList &theirs, std::size_t theirsKept,
                            const char *extension,
                            bool (*rewritten)(std::string_view)) -> std::optional<DecidingLine> {
        for (std::size_t i = 0; i < mineKept && i < lines.size(); ++i) {
            if (rewritten(mine.at(i)) || lines[i] != mine.at(i))
                continue;
            if (i < theirsKept && theirs.at(i) == mine.at(i))
                continue;
            return DecidingLine{VELTRANE_TR("Import", "%1 reads %2 as %3 has it")
                                    .arg(lineOf(file.name, i))
                                    .arg(reader.shown(lines[i]))
                                    .arg(chosen.templateName(extension)),
                                {i < theirsKept ? VELTRANE_TR("Import", "%1 has %2")
                                                      .arg(other.templateName(extension))
                                                      .arg(reader.shown(theirs.at(i)))
                                                : VELTRANE_TR("Import", "%1 has no such line")
                                                      .arg(other.templateName(extension))}};
        }
        return std::nullopt;
    };
    const LineList &myProject = chosen.templates.projectLines;
    const LineList &theirProject = other.templates.projectLines;
    if (auto line = search(files.project, projectLines, myProject, myProject.count(), theirProject,
                           theirProject.count(), ".ebp", projectLineRewritten))
        return line;
    const LineList &myForm = chosen.templates.formLines;
    const LineList &theirForm = other.templates.formLines;
    return search(files.form, formLines, myForm, formTemplateLinesKept(myForm), theirForm,
                  formTemplateLinesKept(theirForm), ".ebf", formLineRewritten);
}

} // namespace

Expected<std::string, UserText> programOfProject(Platform &platform, const ProjectFile &project)
{
    if (auto problem = notInCodePage(project))
        return Unexpected(*problem);
    const Reader reader(platform);
    const TextLines lines(project.bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!startsWith(lines[i], "Form="))
            continue;
        if (!endsWith(lines[i], ".ebf") || lines[i].size() <= 9) {
            return Unexpected(VELTRANE_TR("Import", "%1 reads %2, where Veltrane writes the form "
                                                    "file's name as Form=<name>.ebf.")
                                  .arg(lineOf(project.name, i))
                                  .arg(reader.shown(lines[i])));
        }
        std::string name(lines[i].substr(5, lines[i].size() - 9));
        if (auto problem = programNameProblem(
                name, platform.visibleName(platform.fromCodePage(name)),
                [&](const std::string &text) { return platform.fileNameLength(text); })) {
            return Unexpected(VELTRANE_TR("Import", "%1: %2, so Veltrane would not have written "
                                                    "this project.")
                                  .arg(lineOf(project.name, i))
                                  .arg(std::move(*problem)));
        }
        return name;
    }
    return Unexpected(VELTRANE_TR("Import", "%1 names no form file: none of its lines reads "
                                            "Form=<name>.ebf, as in every project file Veltrane "
                                            "writes. It is no such project file.")
                          .arg(project.name));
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
    std::vector<UserText> unreadable;
    // A platform that is given is held to the other sets too: it settles a
    // tie, but does not make a project of another platform its own.
    for (const auto &row : PlatformTable::rows()) {
        const bool given = choices.platform.empty() || row.name == choices.platform;
        auto load = readTemplates(platform, drive + row.projectTemplate(),
                                  drive + row.formTemplate());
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
                const UserText mismatch =
                    VELTRANE_TR("Import", "%1 does not match the template set of the platform "
                                          "%2, which was given: %3.")
                        .arg(files.project.name)
                        .arg(set(*given))
                        .arg(given->differences.front());
                const UserText closer =
                    best->differing == 0
                        ? VELTRANE_TR("Import", "It matches the template set of %1.")
                              .arg(set(*best))
                        : VELTRANE_TR_N("Import",
                                        "The template set closest to it is that of %1, "
                                        "which differs in %2 of the %n lines.",
                                        "The template set closest to it is that of %1, which "
                                        "differs in %2 of the %n lines.")
                              .count(static_cast<std::int64_t>(best->compared))
                              .arg(set(*best))
                              .arg(best->differing);
                return Unexpected(mismatch + UserText::verbatim(" ") + closer);
            }
            SetMatch chosen = std::move(*given);
            sets.clear();
            sets.push_back(std::move(chosen));
        }
    }
    if (sets.empty()) {
        if (!choices.platform.empty() && unreadable.empty())
            return Unexpected(VELTRANE_TR("Import", "The platform %1 is none of the platform box's "
                                                    "list.")
                                  .arg(quotedInMessage(choices.platform)));
        return Unexpected(VELTRANE_TR("Import", "No template set could be read, so %1 cannot be "
                                                "matched with one: %2")
                              .arg(files.project.name)
                              .arg(joinedWithAnd(std::move(unreadable))));
    }
    std::stable_sort(sets.begin(), sets.end(), [](const SetMatch &a, const SetMatch &b) {
        return a.differing < b.differing;
    });
    const SetMatch &closest = sets.front();
    if (closest.codePage && closest.differing > 0) {
        return Unexpected(*closest.codePage + UserText::verbatim(" ") +
                          VELTRANE_TR("Import", "Pls save the project's files in that code page "
                                                "and import them again."));
    }
    if (choices.platform.empty() && closest.differing * 2 > closest.compared) {
        return Unexpected(
            VELTRANE_TR_N("Import",
                          "%1 matches no template set of the CodeBase folder. The "
                          "closest, %2 (%3), differs in %4 of the %n lines that "
                          "Veltrane takes from it unchanged, first in:%5",
                          "%1 matches no template set of the CodeBase folder. The closest, %2 "
                          "(%3), differs in %4 of the %n lines that Veltrane takes from it "
                          "unchanged, first in:%5")
                .count(static_cast<std::int64_t>(closest.compared))
                .arg(files.project.name)
                .arg(closest.row->templateStem)
                .arg(closest.row->name)
                .arg(closest.differing)
                .arg(listedInMessage(closest.differences, "- ")));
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
                VELTRANE_TR("Import", "%1 fits the template sets of the platforms %2 equally, and "
                                      "no runtime folder tells them apart.")
                        .arg(files.project.name)
                        .arg(joinedWithAnd(names)) +
                    UserText::verbatim(" ") + ChooseThePlatform,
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
        const bool given = !choices.platform.empty();
        UserText why =
            chosen.differing == 0
                ? (given ? VELTRANE_TR("Import", "The platform is %1: %2 and %3 match its template "
                                                 "set %4 in every line Veltrane takes from it "
                                                 "unchanged, and it was given.")
                         : VELTRANE_TR("Import", "The platform is %1: %2 and %3 match its template "
                                                 "set %4 in every line Veltrane takes from it "
                                                 "unchanged."))
                : (given ? VELTRANE_TR_N("Import",
                                         "The platform is %1: %2 and %3 match its "
                                         "template set %4 but for %5 of %n lines "
                                         "Veltrane takes from it unchanged, and it was "
                                         "given.",
                                         "The platform is %1: %2 and %3 match its template set "
                                         "%4 but for %5 of %n lines Veltrane takes from it "
                                         "unchanged, and it was given.")
                         : VELTRANE_TR_N("Import",
                                         "The platform is %1: %2 and %3 match its "
                                         "template set %4 but for %5 of %n lines "
                                         "Veltrane takes from it unchanged.",
                                         "The platform is %1: %2 and %3 match its template set "
                                         "%4 but for %5 of %n lines Veltrane takes from it "
                                         "unchanged."))
                      .count(static_cast<std::int64_t>(chosen.compared));
        notes.push_back(std::move(why)
                            .arg(row.name)
                            .arg(files.project.name)
                            .arg(files.form.name)
                            .arg(row.templateStem)
                            .arg(chosen.differing));
        // One note per line that decided, with what each other set has there.
        std::vector<DecidingLine> decided;
        for (const auto &other : sets) {
            if (&other == &chosen)
                continue;
            if (auto line = decidingLine(chosen, other, files, reader, projectLines, formLines)) {
                if (!decided.empty() && decided.back().line == line->line)
                    decided.back().others.push_back(std::move(line->others.front()));
                else
                    decided.push_back(std::move(*line));
            }
        }
        for (const auto &line : decided) {
            UserText others = line.others.front();
            for (std::size_t k = 1; k < line.others.size(); ++k)
                others = VELTRANE_TR("Lists", "%1, %2").arg(std::move(others)).arg(line.others[k]);
            notes.push_back(UserText::verbatim("- ") +
                            VELTRANE_TR("Import", "%1, where %2").arg(line.line).arg(others));
        }
    }
    if (!files.workspace) {
        notes.push_back(
            VELTRANE_TR("Import", "The workspace file %1.vbw is not beside the project.")
                .arg(reader.name(*name)));
    }

    // The form's rewritten lines: the licence and the extension.
    const LineList &formTemplate = chosen.templates.formLines;
    std::optional<std::string> licence;
    std::optional<std::string> extension;
    const std::size_t kept = formTemplateLinesKept(formTemplate);
    for (std::size_t i = 0; i < kept && i < formLines.size(); ++i) {
        const std::string &model = formTemplate.at(i);
        const std::string_view line = formLines[i];
        if (startsWith(model, "Testo =") && !licence) {
            const std::string head = "Testo = \"";
            if (!startsWith(line, head) || line.size() <= head.size() || line.back() != Q) {
                return Unexpected(VELTRANE_TR("Import", "%1 reads %2, where Veltrane writes the "
                                                        "licence text as Testo = \"...\".")
                                      .arg(lineOf(files.form.name, i))
                                      .arg(reader.shown(line)));
            }
            std::string text =
                vbStringText(std::string_view(line).substr(head.size(), line.size() - 10));
            if (licenceLine(text) != line) {
                return Unexpected(VELTRANE_TR("Import", "%1: the licence line does not read back: "
                                                        "the text between its quotation marks is "
                                                        "not written as Veltrane writes a text (a "
                                                        "quotation mark in it must be doubled).")
                                      .arg(lineOf(files.form.name, i)));
            }
            licence = std::move(text);
        } else if (startsWith(model, "Ext") && !extension && line != model) {
            const std::string head = "Ext = \"";
            if (!startsWith(line, head) || line.size() <= head.size() || line.back() != Q)
                continue; // a line changed by hand: the comparison shows it
            std::string text(line.substr(head.size(), line.size() - head.size() - 1));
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
        notes.push_back(VELTRANE_TR("Import", "%1 is no statement Veltrane writes: it is left "
                                              "out of the answers.")
                            .arg(lineOf(files.form.name, line)));
    }
    if (body->unknownCount > ShownDifferences) {
        notes.push_back(
            VELTRANE_TR_N("Import",
                          "... and %n more lines that are no statement "
                          "Veltrane writes.",
                          "... and %n more line that is no statement Veltrane writes.")
                .count(static_cast<std::int64_t>(body->unknownCount - ShownDifferences)));
    }

    // The runtime: the folder whose files make the block.
    const auto &statements = body->statements;
    std::optional<Placement> placement;
    answers.processor = choices.processor;
    if (body->runtimeLines) {
        const auto runtimes = bestRuntimes(platform, row, statements);
        const bool found = !runtimes.empty() && runtimes.front().placement.covered() > 0;
        const UserText where = lineOf(files.form.name, *body->runtimeLines);
        if (choices.processor.empty()) {
            std::vector<std::string> names;
            names.reserve(runtimes.size());
            for (const auto &runtime : runtimes)
                names.push_back(runtime.processor);
            if (!found) {
                return Unexpected(ImportRefusal(
                    VELTRANE_TR("Import", "%1 begins the lines that register the .nsb file type, "
                                          "so the runtime is included, but no runtime folder of "
                                          "%2 holds a file it registers or moves.")
                            .arg(where)
                            .arg(row.name) +
                        UserText::verbatim(" ") + ChooseTheProcessor,
                    ImportRefusal::Kind::ChooseProcessor));
            }
            if (runtimes.size() > 1) {
                return Unexpected(ImportRefusal(
                    VELTRANE_TR("Import", "%1 begins the lines that register the .nsb file type, "
                                          "so the runtime is included, and the runtime folders of "
                                          "%2 make it equally.")
                            .arg(where)
                            .arg(joinedWithAnd(names)) +
                        UserText::verbatim(" ") + ChooseTheProcessor,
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
        const std::string runtimeFolder =
            platform.displayPath(runtimeFolderOf(row, answers.processor));
        const bool covers = block.covered() > 0;
        const bool otherMaker = maker && maker->processor != answers.processor;
        TextSource words;
        if (!maker && found) {
            words = VELTRANE_TR("Import", "The runtime is %1's (%2), as given; its folder holds no "
                                          "file, so the runtime makes no statement.");
        } else if (!maker) {
            words = VELTRANE_TR("Import", "The runtime is %1's (%2), as given; no runtime folder "
                                          "makes a statement of the project.");
        } else if (otherMaker) {
            words = covers ? VELTRANE_TR_N("Import",
                                           "The runtime is %1's (%2), as given, though "
                                           "the folder of %3 makes the project's "
                                           "runtime block: its files make %4 and on, %n "
                                           "statements.",
                                           "The runtime is %1's (%2), as given, though the "
                                           "folder of %3 makes the project's runtime block: its "
                                           "files make %4 and on, %n statement.")
                           : VELTRANE_TR("Import", "The runtime is %1's (%2), as given, though "
                                                   "the folder of %3 makes the project's runtime "
                                                   "block.");
        } else {
            words = covers ? VELTRANE_TR_N("Import",
                                           "The runtime is %1's (%2): its files make %3 "
                                           "and on, %n statements.",
                                           "The runtime is %1's (%2): its files make %3 and on, "
                                           "%n statement.")
                           : VELTRANE_TR("Import", "The runtime is %1's (%2).");
        }
        UserText said = words.arg(answers.processor).arg(runtimeFolder);
        if (otherMaker)
            said = std::move(said).arg(maker->processor);
        if (covers) {
            said = std::move(said)
                       .arg(lineOf(files.form.name, statements[block.start].line))
                       .count(static_cast<std::int64_t>(block.covered()));
        }
        notes.push_back(std::move(said));
        if (!block.leftOut.empty()) {
            std::vector<std::string> shown;
            for (const auto &name : block.leftOut)
                shown.push_back(reader.name(name));
            notes.push_back(VELTRANE_TR("Import", "These runtime files are not in the project and "
                                                  "are recorded as left out (a file put into the "
                                                  "folder since cannot be told from one left "
                                                  "out): %1.")
                                .arg(joinedWithAnd(shown)));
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

Expected<RemadeFiles, UserText> remakeFiles(Platform &platform, const Answers &answers)
{
    Unheard unheard;
    Wizard wizard(platform, unheard);
    wizard.start();
    const Replay replay = replayAnswers(wizard, platform, answers);
    if (!replay.complete()) {
        return Unexpected(VELTRANE_TR("Import", "The answers read back cannot be replayed:%1")
                              .arg(listedInMessage(replay.texts(), "- ")));
    }
    const auto generated = wizard.createCode();
    if (!generated) {
        return Unexpected(VELTRANE_TR("Import", "The answers read back make no code: %1")
                              .arg(generated.error().text));
    }
    const auto workspace = platform.readFile(generated->workspaceTemplatePath);
    if (!workspace) {
        return Unexpected(VELTRANE_TR("Import", "The workspace template \"%1\" cannot be read: %2")
                              .arg(platform.displayPath(generated->workspaceTemplatePath))
                              .arg(workspace.error().reason));
    }
    return RemadeFiles{joinLines(generated->projectLines.lines()),
                       joinLines(generated->formLines.lines()), *workspace};
}

} // namespace veltrane
