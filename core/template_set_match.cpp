#include "template_set_match.h"

#include "code_assembly.h"
#include "runtime_placement.h"
#include "statement_reader.h"
#include "text.h"

#include <algorithm>

namespace veltrane {

namespace {

bool projectLineRewritten(std::string_view line)
{
    return rewrittenLine(RecognisedLine::File::Project, line);
}

bool formLineRewritten(std::string_view line)
{
    return rewrittenLine(RecognisedLine::File::Form, line);
}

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

// The first line that tells the chosen set from another: one that stands
// unchanged as the chosen set has it, where the other set has another.
struct DecidingLine {
    FileRole file = FileRole::Project; // which line: notes on the same line are one
    std::size_t index = 0;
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
                role, i,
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

Expected<MatchedSets, ImportRefusal> matchTemplateSets(Platform &platform, const Reader &reader,
                                                       const ProjectFiles &files,
                                                       const ImportChoices &choices,
                                                       const TextLines &projectLines,
                                                       const TextLines &formLines)
{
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
                          " cannot be matched with one: " + joinedWithAnd(unreadable));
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
                files.project.name + " fits the template sets of the platforms " +
                    joinedWithAnd(names) + " equally, and no runtime folder tells them apart. " +
                    ChooseThePlatform,
                ImportRefusal::Kind::ChoosePlatform));
        }
    }
    const auto chosen = static_cast<std::size_t>(tied.front() - sets.data());
    return MatchedSets{std::move(sets), chosen};
}

std::vector<std::string> platformNotes(const MatchedSets &matched, const ProjectFiles &files,
                                       const Reader &reader, const ImportChoices &choices,
                                       const TextLines &projectLines, const TextLines &formLines)
{
    std::vector<std::string> notes;
    const auto &sets = matched.sets;
    const SetMatch &chosen = matched.chosen();
    const PlatformRow &row = *chosen.row;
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
                if (!decided.empty() && decided.back().file == line->file &&
                    decided.back().index == line->index)
                    decided.back().other += ", " + line->other;
                else
                    decided.push_back(std::move(*line));
            }
        }
        for (const auto &line : decided)
            notes.push_back("- " + line.line + ", where " + line.other);
    }
    return notes;
}

} // namespace veltrane
