#include "line_diff.h"

#include <dtl/dtl.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

namespace veltrane {

namespace {

// Appends runs in order, a step at a time, joining a step to the run before
// it where it goes on from there.
class RunsOut {
public:
    void same(std::size_t count) { add(EditRun::Kind::Same, count, count, count); }
    // Removes the old lines up to `toBefore`, then adds the new ones up to `toAfter`.
    void gap(std::size_t toBefore, std::size_t toAfter)
    {
        add(EditRun::Kind::Removed, toBefore - before_, 0, toBefore - before_);
        add(EditRun::Kind::Added, 0, toAfter - after_, toAfter - after_);
    }
    std::vector<EditRun> take() { return std::move(runs_); }

private:
    void add(EditRun::Kind kind, std::size_t beforeStep, std::size_t afterStep, std::size_t count)
    {
        if (count == 0)
            return;
        if (!runs_.empty() && runs_.back().kind == kind)
            runs_.back().count += count;
        else
            runs_.push_back({kind, before_, after_, count});
        before_ += beforeStep;
        after_ += afterStep;
    }

    std::vector<EditRun> runs_;
    std::size_t before_ = 0;
    std::size_t after_ = 0;
};

// A run of one line repeated far more often than the other file has it at
// all can keep no more of its lines than that: the rest are removed or
// added whatever else changed, and are left out of the search, whose memory
// goes by its lines (a file of a million empty lines against a template).
// Runs within a screenful of that are kept whole, so that the search places
// their changes as it always has.
void dropHopelessRuns(std::vector<std::uint32_t> &shared, std::vector<std::uint32_t> &where,
                      const std::vector<std::uint32_t> &other)
{
    constexpr std::size_t Slack = 1000;
    if (shared.size() <= Slack)
        return;
    std::vector<std::uint32_t> inOther;
    for (const std::uint32_t line : other) {
        if (line >= inOther.size())
            inOther.resize(line + std::size_t{1});
        ++inOther[line];
    }
    std::size_t kept = 0;
    for (std::size_t at = 0; at < shared.size();) {
        std::size_t end = at;
        while (end < shared.size() && shared[end] == shared[at])
            ++end;
        const std::size_t have = shared[at] < inOther.size() ? inOther[shared[at]] : 0;
        const std::size_t keep = end - at > have + Slack ? have : end - at;
        for (std::size_t k = at; k < at + keep; ++k, ++kept) {
            shared[kept] = shared[k];
            where[kept] = where[k];
        }
        at = end;
    }
    shared.resize(kept);
    where.resize(kept);
    shared.shrink_to_fit();
    where.shrink_to_fit();
}

} // namespace

std::vector<EditRun> diffLines(const TextLines &before, const TextLines &after)
{
    // The same head and tail need no search: in the usual re-run only a few
    // lines between them changed.
    const std::size_t sizeA = before.size();
    const std::size_t sizeB = after.size();
    std::size_t head = 0;
    while (head < sizeA && head < sizeB && before.whole(head) == after.whole(head))
        ++head;
    std::size_t tail = 0;
    while (tail < sizeA - head && tail < sizeB - head &&
           before.whole(sizeA - 1 - tail) == after.whole(sizeB - 1 - tail))
        ++tail;
    const std::size_t middleA = sizeA - head - tail;
    const std::size_t middleB = sizeB - head - tail;

    RunsOut runs;
    runs.same(head);
    // The lines between become numbers, one per distinct line, found by
    // sorting (a few bytes a line, where a table of the lines would take
    // dozens), so that the search compares numbers, not texts.
    const auto lineOf = [&](std::uint32_t k) {
        return k < middleA ? before.whole(head + k) : after.whole(head + k - middleA);
    };
    std::vector<std::uint32_t> number(middleA + middleB);
    std::uint32_t distinct = 0;
    {
        std::vector<std::uint32_t> order(number.size());
        std::iota(order.begin(), order.end(), 0U);
        std::sort(order.begin(), order.end(),
                  [&](std::uint32_t x, std::uint32_t y) { return lineOf(x) < lineOf(y); });
        for (std::size_t k = 0; k < order.size(); ++k) {
            if (k > 0 && lineOf(order[k]) != lineOf(order[k - 1]))
                ++distinct;
            number[order[k]] = distinct;
        }
    }
    // A line that only one file has is removed or added whatever else
    // changed: only the lines both have go into the search.
    std::vector<std::uint8_t> sides(number.empty() ? 0 : distinct + 1);
    for (std::size_t k = 0; k < number.size(); ++k)
        sides[number[k]] |= k < middleA ? 1 : 2;
    std::vector<std::uint32_t> sharedA;
    std::vector<std::uint32_t> sharedB;
    std::vector<std::uint32_t> whereA; // each shared line's place in the middle
    std::vector<std::uint32_t> whereB;
    for (std::size_t k = 0; k < number.size(); ++k) {
        if (sides[number[k]] != 3)
            continue;
        if (k < middleA) {
            sharedA.push_back(number[k]);
            whereA.push_back(static_cast<std::uint32_t>(k));
        } else {
            sharedB.push_back(number[k]);
            whereB.push_back(static_cast<std::uint32_t>(k - middleA));
        }
    }
    number = {};
    sides = {};
    dropHopelessRuns(sharedA, whereA, sharedB);
    dropHopelessRuns(sharedB, whereB, sharedA);

    if (!sharedA.empty() && !sharedB.empty()) {
        dtl::Diff<std::uint32_t> diff(sharedA, sharedB, true);
        sharedA = {};
        sharedB = {};
        // Bounds the memory of the search on long files that differ much.
        diff.enableHuge();
        diff.compose();
        for (const auto &[line, info] : diff.getSes().getSequence()) {
            if (info.type != dtl::SES_COMMON)
                continue;
            // dtl counts from 1.
            runs.gap(head + whereA[static_cast<std::size_t>(info.beforeIdx - 1)],
                     head + whereB[static_cast<std::size_t>(info.afterIdx - 1)]);
            runs.same(1);
        }
    }
    runs.gap(head + middleA, head + middleB);
    runs.same(tail);
    return runs.take();
}

DiffSummary summarize(const std::vector<EditRun> &edits)
{
    DiffSummary summary;
    std::size_t removed = 0;
    std::size_t added = 0;
    const auto closeRun = [&] {
        const std::size_t changed = std::min(removed, added);
        summary.changed += changed;
        summary.removed += removed - changed;
        summary.added += added - changed;
        removed = added = 0;
    };
    for (const auto &edit : edits) {
        if (edit.kind == EditRun::Kind::Same)
            closeRun();
        else
            (edit.kind == EditRun::Kind::Removed ? removed : added) += edit.count;
    }
    closeRun();
    return summary;
}

UserText describe(const DiffSummary &summary)
{
    if (summary.none())
        return VELTRANE_TR("Diff", "no line changed");
    // The first count names the lines; those after it count them too.
    const std::array<std::pair<std::size_t, std::array<TextSource, 2>>, 3> parts{{
        {summary.added,
         {VELTRANE_TR_N("Diff", "%n lines added", "%n line added"),
          VELTRANE_TR_N("Diff", "%n added", "%n added")}},
        {summary.removed,
         {VELTRANE_TR_N("Diff", "%n lines removed", "%n line removed"),
          VELTRANE_TR_N("Diff", "%n removed", "%n removed")}},
        {summary.changed,
         {VELTRANE_TR_N("Diff", "%n lines changed", "%n line changed"),
          VELTRANE_TR_N("Diff", "%n changed", "%n changed")}},
    }};
    UserText out;
    bool first = true;
    for (const auto &[count, words] : parts) {
        if (count == 0)
            continue;
        UserText part = words[first ? 0 : 1].count(static_cast<std::int64_t>(count));
        out = first ? std::move(part)
                    : VELTRANE_TR("Lists", "%1, %2").arg(std::move(out)).arg(std::move(part));
        first = false;
    }
    return out;
}

UserText moreLines(std::size_t count, EditRun::Kind kind)
{
    return (kind == EditRun::Kind::Added
                ? VELTRANE_TR_N("Diff", "... and %1 more lines added", "... and %1 more line added")
                : VELTRANE_TR_N("Diff", "... and %1 more lines removed",
                                "... and %1 more line removed"))
        .count(static_cast<std::int64_t>(count))
        .arg(UserText::number(count));
}

namespace {

// The lines a diff adds after a line whose line end is not CR LF.
struct LineEndNotes {
    std::string lf;
    std::string cr;
    std::string none;
};

void putLine(std::string &out, char mark, const TextLines &lines, std::size_t index,
             const LineEndNotes &notes)
{
    out += mark;
    out.append(lines[index]);
    out += '\n';
    const std::string_view end = lines.end(index);
    if (end == "\n")
        out += notes.lf;
    else if (end == "\r")
        out += notes.cr;
    else if (end.empty())
        out += notes.none;
}

std::string range(std::size_t first, std::size_t count)
{
    // Unified diffs count lines from 1; an empty range names the line before it.
    const std::size_t start = count == 0 ? first : first + 1;
    return std::to_string(start) + (count == 1 ? "" : "," + std::to_string(count));
}

} // namespace

std::string unifiedDiff(const std::string &beforeName, std::string_view before,
                        const std::string &afterName, std::string_view after,
                        const TextRendering &render, std::size_t context)
{
    const TextLines a(before);
    const TextLines b(after);
    const auto runs = diffLines(a, b);
    const auto same = [&](std::size_t r) { return runs[r].kind == EditRun::Kind::Same; };
    if (std::all_of(runs.begin(), runs.end(),
                    [](const EditRun &run) { return run.kind == EditRun::Kind::Same; }))
        return {};

    const LineEndNotes notes{"\\ " + render(VELTRANE_TR("Diff", "line ends with LF")) + "\n",
                             "\\ " + render(VELTRANE_TR("Diff", "line ends with CR")) + "\n",
                             "\\ " + render(VELTRANE_TR("Diff", "No newline at end of file")) +
                                 "\n"};
    std::string out = "--- " + beforeName + "\n+++ " + afterName + "\n";
    std::size_t r = 0;
    while (r < runs.size()) {
        // The next change, and the hunk around it: changes closer together
        // than twice the context share one.
        while (r < runs.size() && same(r))
            ++r;
        if (r == runs.size())
            break;
        const std::size_t first = r;
        std::size_t last = r;
        for (std::size_t k = r + 1; k < runs.size(); ++k) {
            if (!same(k))
                last = k;
            else if (runs[k].count > 2 * context || k + 1 == runs.size())
                break;
        }
        const std::size_t lead = first > 0 ? std::min(context, runs[first - 1].count) : 0;
        const std::size_t trail = last + 1 < runs.size() ? std::min(context, runs[last + 1].count)
                                                         : 0;

        // Where the hunk starts in each file, and how many lines of each it holds.
        const std::size_t beforeStart = runs[first].before - lead;
        const std::size_t afterStart = runs[first].after - lead;
        std::size_t beforeCount = lead + trail;
        std::size_t afterCount = lead + trail;
        for (std::size_t k = first; k <= last; ++k) {
            beforeCount += runs[k].kind != EditRun::Kind::Added ? runs[k].count : 0;
            afterCount += runs[k].kind != EditRun::Kind::Removed ? runs[k].count : 0;
        }
        out += "@@ -" + range(beforeStart, beforeCount) + " +" + range(afterStart, afterCount) +
               " @@\n";
        for (std::size_t i = 0; i < lead; ++i)
            putLine(out, ' ', a, beforeStart + i, notes);
        for (std::size_t k = first; k <= last; ++k) {
            const EditRun &run = runs[k];
            if (run.kind == EditRun::Kind::Same) {
                for (std::size_t i = 0; i < run.count; ++i)
                    putLine(out, ' ', a, run.before + i, notes);
                continue;
            }
            const bool removed = run.kind == EditRun::Kind::Removed;
            const std::size_t shown = std::min(run.count, ShownLinesOfARun);
            for (std::size_t i = 0; i < shown; ++i) {
                if (removed)
                    putLine(out, '-', a, run.before + i, notes);
                else
                    putLine(out, '+', b, run.after + i, notes);
            }
            if (shown < run.count)
                out += render(moreLines(run.count - shown, run.kind)) + "\n";
        }
        const std::size_t next = runs[last].before +
                                 (runs[last].kind != EditRun::Kind::Added ? runs[last].count : 0);
        for (std::size_t i = 0; i < trail; ++i)
            putLine(out, ' ', a, next + i, notes);
        r = last + 1;
    }
    return out;
}

} // namespace veltrane
