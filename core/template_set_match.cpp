/*
 * Picks the platform whose template set an imported project, form and workspace were made from.
 * matchSet compares each file with one set's templates, leaving out the lines the wizard rewrites,
 * and counts compared and differing lines while keeping the first ShownDifferences descriptions;
 * the workspace is compared whole. matchTemplateSets matches every readable set, holds a given
 * platform against the best of them, refuses when a code page difference or too many differing
 * lines show, and breaks ties by the runtime statements of the form. platformNotes then explains
 * the choice made, naming for each other set the first line that tells it apart.
 */
#include "template_set_match.h"

#include "code_assembly.h"
#include "runtime_placement.h"
#include "statement_reader.h"
#include "text.h"

#include <algorithm>

namespace veltrane {

namespace {

// Bound to one file, so compareFile and the search in decidingLine can take a plain function
// pointer.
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
    // Every difference is counted, but only the first ShownDifferences of them are described.
    const auto differ = [&](UserText words) {
        ++match.differing;
        if (match.differences.size() < ShownDifferences)
            match.differences.push_back(std::move(words));
    };
    for (std::size_t i = 0; i < count; ++i) {
        // A template line the wizard rewrites is neither compared nor counted; a file line past
        // the template's end always counts.
        if (i < templateLines.count() && rewritten(templateLines.at(i)))
            continue;
        ++match.compared;
        if (i >= templateLines.count()) {
            differ(VELTRANE_TR("Import", "%1 is a line more than %2 has")
                       .arg(lineOf(file.name, i))
                       .arg(match.templateName(role)));
            continue;
        }
        const std::string &expected = templateLines.at(i);
        // The file ends before the template does: each missing line counts as one difference.
        if (i >= lines.size()) {
            differ(VELTRANE_TR("Import", "%1 ends before line %2, %3 in %4")
                       .arg(file.name)
                       .arg(i + 1)
                       .arg(reader.shown(expected))
                       .arg(match.templateName(role)));
            continue;
        }
        if (lines[i] == expected)
            continue;
        // Noted for the first line only that matches once the template's code-page line is read as
        // text; the line still counts as differing, and the note turns the refusal in
        // matchTemplateSets into a request to save again.
        if (!match.codePage && reader.text(expected) == lines[i]) {
            match.codePage = VELTRANE_TR("Import",
                                         "%1 is UTF-8 text, where %2 has the same line in "
                                         "the Windows code page (1252).")
                                 .arg(lineOf(file.name, i))
                                 .arg(match.templateName(role));
        }
        differ(VELTRANE_TR("Import", "%1 reads %2 where %3 has %4")
                   .arg(lineOf(file.name, i))
                   .arg(reader.shown(lines[i]))
                   .arg(match.templateName(role))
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
    for (const FileRole role : ResultFileRoles) {
        switch (role) {
        case FileRole::Project:
            // The longer of the two counts is compared, so extra lines on either side count as
            // differences.
            compareFile(match, reader, files.project, projectLines, t.projectLines,
                        std::max(projectLines.size(), t.projectLines.count()), FileRole::Project,
                        projectLineRewritten);
            break;
        // Only the template's kept lines are compared, so the statements after them never count
        // against a set.
        case FileRole::Form:
            // The form file goes on after the template's lines with the statements.
            compareFile(match, reader, files.form, formLines, t.formLines,
                        formTemplateLinesKept(t.formLines), FileRole::Form, formLineRewritten);
            break;
        case FileRole::Workspace: {
            // Copied whole: the same bytes, or not.
            const auto workspace = reader.system().readFile(reader.system().currentDrive() +
                                                            row.templatePath(FileRole::Workspace));
            if (workspace)
                match.workspace = *workspace;
            if (files.workspace && match.workspace) {
                ++match.compared;
                if (files.workspace->bytes != *match.workspace) {
                    ++match.differing;
                    if (match.differences.size() < ShownDifferences)
                        match.differences.push_back(
                            VELTRANE_TR("Import", "%1 is not %2")
                                .arg(files.workspace->name)
                                .arg(match.templateName(FileRole::Workspace)));
                }
            }
            break;
        }
        // The answers file is not compared with any template.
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
    UserText line;                // "Demo.ebp, line 15 reads "..." as SetInstalP.ebp has it"
    std::vector<UserText> others; // "SetInstalC.ebp has "...""
};

std::optional<DecidingLine> decidingLine(const SetMatch &chosen, const SetMatch &other,
                                         const ProjectFiles &files, const Reader &reader,
                                         const TextLines &projectLines, const TextLines &formLines)
{
    const auto search = [&](const ProjectFile &file, const TextLines &lines, const LineList &mine,
                            std::size_t mineKept, const LineList &theirs, std::size_t theirsKept,
                            FileRole role,
                            bool (*rewritten)(std::string_view)) -> std::optional<DecidingLine> {
        // A line decides only if the chosen set does not rewrite it, the file has it exactly as
        // the chosen set does, and the other set has it otherwise or not at all, being past its
        // kept lines.
        for (std::size_t i = 0; i < mineKept && i < lines.size(); ++i) {
            if (rewritten(mine.at(i)) || lines[i] != mine.at(i))
                continue;
            if (i < theirsKept && theirs.at(i) == mine.at(i))
                continue;
            return DecidingLine{
                role,
                i,
                VELTRANE_TR("Import", "%1 reads %2 as %3 has it")
                    .arg(lineOf(file.name, i))
                    .arg(reader.shown(lines[i]))
                    .arg(chosen.templateName(role)),
                {i < theirsKept
                     ? VELTRANE_TR("Import", "%1 has %2")
                           .arg(other.templateName(role))
                           .arg(reader.shown(theirs.at(i)))
                     : VELTRANE_TR("Import", "%1 has no such line").arg(other.templateName(role))}};
        }
        return std::nullopt;
    };
    const LineList &myProject = chosen.templates.projectLines;
    const LineList &theirProject = other.templates.projectLines;
    // The project file is searched first; the form file only when no project line tells the two
    // sets apart.
    if (auto line = search(files.project, projectLines, myProject, myProject.count(), theirProject,
                           theirProject.count(), FileRole::Project, projectLineRewritten))
        return line;
    const LineList &myForm = chosen.templates.formLines;
    const LineList &theirForm = other.templates.formLines;
    return search(files.form, formLines, myForm, formTemplateLinesKept(myForm), theirForm,
                  formTemplateLinesKept(theirForm), FileRole::Form, formLineRewritten);
}

} // namespace

Expected<MatchedSets, ImportRefusal> matchTemplateSets(System &system, const Reader &reader,
                                                       const ProjectFiles &files,
                                                       const ImportChoices &choices,
                                                       const TextLines &projectLines,
                                                       const TextLines &formLines)
{
    // Every template set that can be read, against the files.
    const std::string drive = system.currentDrive();
    std::vector<SetMatch> sets;
    std::vector<UserText> unreadable;
    // A platform that is given is held to the other sets too: it settles a
    // tie, but does not make a project of another platform its own.
    for (const auto &row : PlatformTable::rows()) {
        // With no platform given every row counts as given. Read errors are kept only for given
        // rows, so with a platform given an unreadable set of another platform is passed over
        // without a word.
        const bool given = choices.platform.empty() || row.name == choices.platform;
        auto load = readTemplates(system, drive + row.templatePath(FileRole::Project),
                                  drive + row.templatePath(FileRole::Form));
        if (!load) {
            if (given)
                unreadable.push_back(std::move(load).error());
            continue;
        }
        sets.push_back(matchSet(row, std::move(*load), reader, files, projectLines, formLines));
    }
    if (!choices.platform.empty()) {
        // A given platform whose set is missing from the readable sets empties the list, which
        // leads below to the error of its unreadable set or to the refusal of an unknown platform.
        const auto given = std::find_if(sets.begin(), sets.end(), [&](const SetMatch &set) {
            return set.row->name == choices.platform;
        });
        if (given == sets.end()) {
            sets.clear();
        } else {
            // min_element takes the first set with the fewest differing lines; the given platform
            // is refused only when another set does strictly better, so on a tie the given one
            // stands.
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
            // Only the given set stays, so the checks and tie-breaking below see it alone.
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
    // stable_sort keeps the table's order among sets with equal counts, so the first row of
    // PlatformTable wins the front among equals.
    std::stable_sort(sets.begin(), sets.end(), [](const SetMatch &a, const SetMatch &b) {
        return a.differing < b.differing;
    });
    const SetMatch &closest = sets.front();
    // The closest set differs only where a code page reading would make a line match, so the user
    // is asked to save the files again instead of being told they match nothing.
    if (closest.codePage && closest.differing > 0) {
        return Unexpected(*closest.codePage + UserText::verbatim(" ") +
                          VELTRANE_TR("Import", "Pls save the project's files in that code page "
                                                "and import them again."));
    }
    // Applies only when no platform was given: refused when more than half the compared lines
    // differ. 12 differing of 20 gives 24 > 20 and is refused; 10 of 20 gives 20, which passes.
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
    // Every set with the closest set's count, the closest among them, so tied is never empty.
    for (const auto &set : sets) {
        if (set.differing == closest.differing)
            tied.push_back(&set);
    }
    const auto bodyOf = [&](const SetMatch &set) {
        return readStatements(reader, files.form, formLines,
                              formTemplateLinesKept(set.templates.formLines));
    };
    // Each tied set reads the form's statements with its own count of kept template lines; a set
    // whose statements fail or hold no runtime lines drops out, as does one whose best runtime
    // placement covers nothing.
    if (tied.size() > 1) {
        std::vector<const SetMatch *> byRuntime;
        std::size_t most = 0;
        for (const SetMatch *set : tied) {
            const auto body = bodyOf(*set);
            if (!body || !body->runtimeLines)
                continue;
            const auto runtimes = bestRuntimes(system, *set->row, body->statements,
                                               choices.processor);
            const std::size_t covered = runtimes.empty() ? 0 : runtimes.front().placement.covered();
            // A lower coverage is passed over, a higher one starts the list afresh, and an equal
            // one joins it, so byRuntime ends with every set that shares the highest coverage.
            if (covered == 0 || covered < most)
                continue;
            if (covered > most)
                byRuntime.clear();
            most = covered;
            byRuntime.push_back(set);
        }
        // Exactly one survivor wins; none, or two or more with equal coverage, leave the choice to
        // the user by a ChoosePlatform refusal.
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
    // An index rather than a pointer, since sets is moved into the result and the index into it
    // stays right.
    const auto chosen = static_cast<std::size_t>(tied.front() - sets.data());
    return MatchedSets{std::move(sets), chosen};
}

std::vector<UserText> platformNotes(const MatchedSets &matched, const ProjectFiles &files,
                                    const Reader &reader, const ImportChoices &choices,
                                    const TextLines &projectLines, const TextLines &formLines)
{
    std::vector<UserText> notes;
    const auto &sets = matched.sets;
    const SetMatch &chosen = matched.chosen();
    const PlatformRow &row = *chosen.row;
    {
        const bool given = !choices.platform.empty();
        // One of four texts, by whether any line differs and whether the platform was given; the
        // plural follows the number of compared lines.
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
        // Sets are taken in their order; a set whose deciding line is the very line of the note
        // before it adds to that note, so only neighbours in the list share a note.
        for (const auto &other : sets) {
            if (&other == &chosen)
                continue;
            if (auto line = decidingLine(chosen, other, files, reader, projectLines, formLines)) {
                if (!decided.empty() && decided.back().file == line->file &&
                    decided.back().index == line->index)
                    decided.back().others.push_back(std::move(line->others.front()));
                else
                    decided.push_back(std::move(*line));
            }
        }
        for (const auto &line : decided) {
            // The other sets' texts are joined pairwise, each step putting one more after a comma.
            UserText others = line.others.front();
            for (std::size_t k = 1; k < line.others.size(); ++k)
                others = VELTRANE_TR("Lists", "%1, %2").arg(std::move(others)).arg(line.others[k]);
            notes.push_back(UserText::verbatim("- ") +
                            VELTRANE_TR("Import", "%1, where %2").arg(line.line).arg(others));
        }
    }
    return notes;
}

} // namespace veltrane
