/*
 * Finds where a runtime folder's files stand among a form's statements and turns that into the
 * answers' runtime block. placeRuntime scores every run of the folder's libraries, taken in the
 * folder's sorted order and followed by its program's move, and keeps the longest. bestRuntimes
 * does this for each processor's folder and keeps the ties at the top. readRuntimeBlock acts only
 * when the form has runtime lines: it settles the processor from the user's choice or from the
 * single best folder, refuses when that cannot be settled, and records where the block stands,
 * what of the chosen folder it leaves out, and notes saying so.
 */
#include "runtime_placement.h"

#include "generated_lines.h"
#include "text.h"
#include "wizard.h"

#include <algorithm>

namespace veltrane {

Placement placeRuntime(const std::vector<Statement> &statements, const RuntimeFiles &files)
{
    const auto &programs = files.programs;
    // Sorted by their bytes, as the runtime registers them.
    const auto &libraries = files.libraries;
    // hasProgram is set when the folder holds the runtime program, so that a run may end with its
    // move.
    const bool hasProgram = std::find(programs.begin(), programs.end(), RuntimeProgram) !=
                            programs.end();
    // best starts out covering nothing at statements.size(), and only a strictly longer run
    // replaces it. Ties therefore keep the earliest run, and a folder that makes nothing leaves
    // start past the last statement.
    Placement best;
    best.start = statements.size();
    // Example: libraries a, b, c and statements Library b, Library a, Library c, runtime move.
    // From 0 the run takes b, then stops at a, which sorts before b. From 1 it takes a, c and the
    // move, covering 3, and wins. taken is a, c and leftOut is b.
    for (std::size_t start = 0; start < statements.size();) {
        // The folder's libraries in its order, then its program.
        Placement here;
        here.start = start;
        auto from = libraries.begin();
        std::size_t i = start;
        // Each library must be found after the previous one in the sorted list, so the run follows
        // the folder's order. A library that is unknown or out of order, or a statement that is no
        // library, ends the run.
        for (; i < statements.size() && statements[i].kind == Statement::Kind::Library; ++i) {
            const auto found = std::lower_bound(from, libraries.end(), statements[i].name);
            if (found == libraries.end() || *found != statements[i].name)
                break;
            here.taken.push_back(*found);
            from = found + 1;
        }
        here.libraries = here.taken.size();
        // The program counts only directly after the run, even an empty one, and only when the
        // folder holds it.
        here.program = hasProgram && i < statements.size() && statements[i].isRuntimeMove();
        if (here.covered() > best.covered())
            best = std::move(here);
        // A run that starts inside this one ends where it does: it makes less.
        start = std::max(start + 1, i);
    }
    // taken is in sorted order, so binary_search works on it. With no statements, as
    // readRuntimeBlock calls it, every library and the program come out as left out.
    for (const auto &name : libraries) {
        if (!std::binary_search(best.taken.begin(), best.taken.end(), name))
            best.leftOut.push_back(name);
    }
    if (hasProgram && !best.program)
        best.leftOut.emplace_back(RuntimeProgram);
    return best;
}

std::string runtimeFolderOf(const PlatformRow &row, const std::string &processor)
{
    return runtimeFolder(row.code, processor);
}

std::vector<RuntimeChoice> bestRuntimes(System &system, const PlatformRow &row,
                                        const std::vector<Statement> &statements,
                                        const std::string &only)
{
    std::vector<RuntimeChoice> best;
    // Processors are tried in processorNames() order, or only the given one when only is set. A
    // folder with no files is skipped and never becomes a choice.
    for (const auto &processor : processorNames()) {
        if (!only.empty() && processor != only)
            continue;
        RuntimeFiles files = readRuntimeFolder(system, runtimeFolderOf(row, processor));
        if (files.libraries.empty() && files.programs.empty())
            continue;
        Placement placement = placeRuntime(statements, files);
        // Keeps every processor tied at the highest covered count, clearing the list whenever one
        // covers more. Ties at 0 are kept too, which is why readRuntimeBlock checks found.
        if (!best.empty() && placement.covered() < best.front().placement.covered())
            continue;
        if (!best.empty() && placement.covered() > best.front().placement.covered())
            best.clear();
        best.push_back({processor, std::move(files), std::move(placement)});
    }
    return best;
}

Expected<std::optional<Placement>, ImportRefusal> readRuntimeBlock(
    System &system, const Reader &reader, const ProjectFiles &files, const PlatformRow &row,
    const FormBody &body, const ImportChoices &choices, RecoveredAnswers &recovered)
{
    Answers &answers = recovered.answers;
    auto &notes = recovered.notes;
    // The runtime: the folder whose files make the block.
    const auto &statements = body.statements;
    std::optional<Placement> placement;
    // Starts as the user's choice, empty when none was given; it is replaced below only when
    // empty.
    answers.processor = choices.processor;
    if (body.runtimeLines) {
        const auto runtimes = bestRuntimes(system, row, statements);
        // found needs a folder that makes at least one statement, because bestRuntimes also
        // returns folders tied at nothing.
        const bool found = !runtimes.empty() && runtimes.front().placement.covered() > 0;
        const UserText where = lineOf(files.form.name, *body.runtimeLines);
        // Without a given processor the choice must be unique. No folder that makes anything, or
        // several folders tied, refuses with ChooseProcessor so that the user can name one.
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
        // given points into runtimes only when the user's processor is among the best.
        const auto given = std::find_if(runtimes.begin(), runtimes.end(), [&](const auto &one) {
            return one.processor == choices.processor;
        });
        // maker is the folder whose placement becomes the block: the given one when it is among
        // the best, otherwise the first best. A given processor whose own folder is empty drops
        // maker, since such a folder makes nothing wherever the block stands.
        const RuntimeChoice *maker = found ? &runtimes.front() : nullptr;
        if (given != runtimes.end()) {
            maker = &*given;
        } else if (!choices.processor.empty()) {
            // A runtime of no files makes nothing: the block stands anywhere.
            const RuntimeFiles own = readRuntimeFolder(system,
                                                       runtimeFolderOf(row, choices.processor));
            if (own.libraries.empty() && own.programs.empty())
                maker = nullptr;
        }
        // Here maker is set, because with no given processor found was required and the best was
        // unique.
        if (choices.processor.empty())
            answers.processor = maker->processor;
        // Where the block stands is what the files show; what it leaves out is
        // the chosen processor's folder less the files it makes.
        Placement block;
        block.start = statements.size();
        if (maker)
            block = maker->placement;
        // The left-out list comes from the chosen processor's folder, reused when maker is that
        // folder and read again otherwise. Example: a folder of a, b, c and the program, with the
        // block covering Library a and the program's move, leaves out b and c.
        const RuntimeFiles folder =
            maker && maker->processor == answers.processor
                ? maker->files
                : readRuntimeFolder(system, runtimeFolderOf(row, answers.processor));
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
            system.displayPath(runtimeFolderOf(row, answers.processor));
        const bool covers = block.covered() > 0;
        const bool otherMaker = maker && maker->processor != answers.processor;
        // There are four wordings: the given folder is empty while another makes the block, no
        // folder makes anything, another processor's folder makes the block, or the chosen one
        // does. covers adds where the block begins and how many statements it takes.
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
        // Arguments are filled in placeholder order: processor, folder path, the other maker's
        // processor only when it differs, then the block's first line and the %n count.
        UserText said = words.arg(answers.processor).arg(runtimeFolder);
        if (otherMaker)
            said = std::move(said).arg(maker->processor);
        if (covers) {
            said = std::move(said)
                       .arg(lineOf(files.form.name, statements[block.start].line))
                       .count(static_cast<std::int64_t>(block.covered()));
        }
        notes.push_back(std::move(said));
        // The names are shown in the sorted order set just above.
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
    // nullopt when the form has no runtime lines; otherwise the block, which may cover nothing.
    return placement;
}

} // namespace veltrane
