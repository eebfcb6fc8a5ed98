/*
 * Keeps the install items as the only state and derives every view from them: the statement lines,
 * the library and moved-file entry lists, their hash counts, and the unregistered programs. render
 * appends one item's lines and entries to the views and returns a Share of how many of each it
 * added. shares_ runs parallel to items_, so running sums of the shares locate any item's lines
 * and entries. Changes to the runtime rebuild every view through renderAll. Adding a user item
 * appends to the views, and cancelling one cuts its runs out in place.
 */
#include "install_plan.h"

#include "generated_lines.h"

#include <algorithm>
#include <utility>

namespace veltrane {

bool InstallPlan::Runtime::isLeftOut(const std::string &name) const
{
    // binary_search relies on leftOut being sorted and deduplicated, which leaveOutOfRuntime keeps
    // true.
    return std::binary_search(leftOut.begin(), leftOut.end(), name);
}

const InstallPlan::Runtime *InstallPlan::runtime() const
{
    // Returns the first Runtime item. putRuntime never appends a second one.
    for (const Item &item : items_) {
        if (const auto *block = std::get_if<Runtime>(&item))
            return block;
    }
    return nullptr;
}

InstallPlan::Runtime *InstallPlan::runtimeBlock()
{
    // Reuses the const search and removes const from its result. This is sound because *this is
    // non-const here.
    return const_cast<Runtime *>(std::as_const(*this).runtime());
}

namespace {

std::size_t hashOf(const std::string &name)
{
    return std::hash<std::string>{}(name);
}

} // namespace

bool InstallPlan::lists(const NameCounts &counts, const LineList &entries, const std::string &name)
{
    // A missing hash answers false without scanning. A present hash is confirmed against the
    // names, because two names can share a hash.
    return counts.contains(hashOf(name)) &&
           std::find(entries.begin(), entries.end(), name) != entries.end();
}

// Takes the names of these runs of entries (from, count) out of the counts,
// before the entries go.
void InstallPlan::forget(NameCounts &counts, const LineList &entries,
                         const std::vector<std::pair<std::size_t, std::size_t>> &runs)
{
    for (const auto &[from, count] : runs) {
        for (std::size_t i = from; i < from + count; ++i) {
            // Must run while the entries still sit at their old positions, because the names are
            // read from there. At zero the key is erased, so a later contains check reports it
            // absent.
            const auto found = counts.find(hashOf(entries.at(i)));
            if (found != counts.end() && --found->second == 0)
                counts.erase(found);
        }
    }
}

// Appends the item's lines and entries to the views.
InstallPlan::Share InstallPlan::render(const Item &item)
{
    Share share;
    const auto library = [&](const std::string &name) {
        statements_.add(registrationLine(name));
        libraryEntries_.add(name);
        // The hash count goes up together with the entry. forget later undoes the count name by
        // name.
        ++libraryNames_[hashOf(name)];
        ++share.lines;
        ++share.libraries;
    };
    const auto move = [&](const std::string &name, const std::string &folder) {
        const LineList block = moveBlock(name, folder);
        statements_.append(block);
        movedFileEntries_.add(name);
        ++movedFileNames_[hashOf(name)];
        share.lines += block.count();
        ++share.moves;
    };

    if (const auto *one = std::get_if<Library>(&item)) {
        library(one->name);
    } else if (const auto *file = std::get_if<Move>(&item)) {
        move(file->name, file->folder);
    } else {
        const auto &block = std::get<Runtime>(item);
        for (const auto &name : block.files.libraries) {
            if (!block.isLeftOut(name))
                library(name);
        }
        const auto &programs = block.files.programs;
        // The runtime program is moved only if the folder listed it and the user has not left it
        // out.
        const bool hasProgram = std::find(programs.begin(), programs.end(), RuntimeProgram) !=
                                programs.end();
        if (hasProgram && !block.isLeftOut(RuntimeProgram))
            move(RuntimeProgram, RuntimeProgramFolder);
        // Every listed program is shown as unregistered, including any that were left out.
        for (const auto &name : programs)
            unregisteredFiles_.add(name);
    }
    return share;
}

// The runtime block changes seldom and all of a piece: the views are made
// anew then. Entries of the user's own are added and cancelled in place.
void InstallPlan::renderAll()
{
    // Every view, including the shares, is rebuilt from items_ alone. This keeps them consistent
    // after any change to the runtime.
    statements_.clear();
    libraryEntries_.clear();
    movedFileEntries_.clear();
    libraryNames_.clear();
    movedFileNames_.clear();
    unregisteredFiles_.clear();
    shares_.clear();
    shares_.reserve(items_.size());
    for (const Item &item : items_)
        shares_.push_back(render(item));
}

void InstallPlan::addLibrary(std::string name)
{
    items_.emplace_back(Library{std::move(name)});
    // Only the new item is rendered, because appending its lines to the views leaves every earlier
    // Share still valid.
    shares_.push_back(render(items_.back()));
}

void InstallPlan::addMove(std::string name, std::string folder)
{
    items_.emplace_back(Move{std::move(name), std::move(folder)});
    shares_.push_back(render(items_.back()));
}

void InstallPlan::putRuntime(RuntimeFiles files)
{
    // Replacing the files in place keeps the block's position and its leftOut names.
    if (Runtime *block = runtimeBlock())
        block->files = std::move(files);
    else
        items_.emplace_back(Runtime{std::move(files), {}});
    renderAll();
}

void InstallPlan::removeRuntime()
{
    const auto block = std::find_if(items_.begin(), items_.end(), [](const Item &item) {
        return std::holds_alternative<Runtime>(item);
    });
    if (block == items_.end())
        return;
    // Only the first runtime block is erased; with no block there is nothing to do.
    items_.erase(block);
    renderAll();
}

void InstallPlan::leaveOutOfRuntime(const std::vector<std::string> &names)
{
    Runtime *block = runtimeBlock();
    if (!block || names.empty())
        return;
    auto &leftOut = block->leftOut;
    leftOut.insert(leftOut.end(), names.begin(), names.end());
    // Sorting and removing duplicates keep the invariant that isLeftOut's binary search needs.
    std::sort(leftOut.begin(), leftOut.end());
    leftOut.erase(std::unique(leftOut.begin(), leftOut.end()), leftOut.end());
    renderAll();
}

// Takes out the items at these positions (ascending) with their lines and
// entries. The other lines stay as they were rendered, so that a Cancel
// among thousands of entries costs a move of the lines behind it.
void InstallPlan::removeItems(const std::vector<std::size_t> &positions)
{
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    Runs lineRuns;
    Runs libraryRuns;
    Runs moveRuns;
    Share at;
    auto next = positions.begin();
    // `at` accumulates the earlier shares, giving each item's first line and entry. For example,
    // line shares {1, 3, 1} with position 1 give the line run (1, 3). The loop stops once every
    // position is used.
    for (std::size_t i = 0; i < items_.size() && next != positions.end(); ++i) {
        const Share &share = shares_[i];
        if (i == *next) {
            lineRuns.emplace_back(at.lines, share.lines);
            libraryRuns.emplace_back(at.libraries, share.libraries);
            moveRuns.emplace_back(at.moves, share.moves);
            ++next;
        }
        at.lines += share.lines;
        at.libraries += share.libraries;
        at.moves += share.moves;
    }
    // Runs of zero length are dropped before removeRuns. forget simply does nothing for them.
    const auto nonEmpty = [](Runs runs) {
        std::erase_if(runs, [](const auto &run) { return run.second == 0; });
        return runs;
    };
    // The counts must be reduced before the entries are removed, because forget looks up the names
    // by their old indices.
    forget(libraryNames_, libraryEntries_, libraryRuns);
    forget(movedFileNames_, movedFileEntries_, moveRuns);
    statements_.removeRuns(nonEmpty(lineRuns));
    libraryEntries_.removeRuns(nonEmpty(libraryRuns));
    movedFileEntries_.removeRuns(nonEmpty(moveRuns));

    std::size_t kept = 0;
    next = positions.begin();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (next != positions.end() && i == *next) {
            ++next;
            continue;
        }
        // An item moved onto itself would lose its texts.
        if (kept != i) {
            // Compacts the kept items and shares forward, keeping them parallel and in order.
            items_[kept] = std::move(items_[i]);
            shares_[kept] = shares_[i];
        }
        ++kept;
    }
    items_.resize(kept);
    shares_.resize(kept);
}

bool InstallPlan::cancelLibraryEntry(std::size_t entry)
{
    if (entry >= libraryEntries_.count())
        return false;
    std::size_t first = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const std::size_t count = shares_[i].libraries;
        // Running sums of the library shares find the item that owns the entry. For example,
        // library shares {1, 4, 1} and entry 3 land in item 1, because 3 is less than 1 + 4. Move
        // items add 0, so they are never chosen.
        if (entry < first + count) {
            if (std::holds_alternative<Library>(items_[i]))
                removeItems({i});
            else
                leaveOutOfRuntime({libraryEntries_.at(entry)});
            return true;
        }
        first += count;
    }
    return false;
}

bool InstallPlan::cancelMoves(const std::string &file)
{
    std::vector<std::size_t> moves;
    bool runtimeMovesIt = false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (const auto *move = std::get_if<Move>(&items_[i]); move && move->name == file)
            moves.push_back(i);
        else if (std::holds_alternative<Runtime>(items_[i]) && shares_[i].moves > 0)
            runtimeMovesIt = file == RuntimeProgram;
    }
    if (moves.empty() && !runtimeMovesIt)
        return false;
    // The user's moves are cut out first. leaveOutOfRuntime then rebuilds every view from the
    // remaining items, which also drops the runtime's move.
    removeItems(moves);
    if (runtimeMovesIt)
        leaveOutOfRuntime({file});
    return true;
}

} // namespace veltrane
