#include "line_diff.h"

#include <dtl/dtl.hpp>

#include <algorithm>
#include <unordered_map>

namespace veltrane {

std::vector<DiffLine> diffLinesOf(std::string_view bytes)
{
    std::vector<DiffLine> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            lines.push_back({bytes.substr(start), bytes.substr(bytes.size())});
            break;
        }
        const std::size_t endLength =
            bytes[stop] == '\r' && stop + 1 < bytes.size() && bytes[stop + 1] == '\n' ? 2 : 1;
        lines.push_back({bytes.substr(start, stop - start), bytes.substr(stop, endLength)});
        start = stop + endLength;
    }
    return lines;
}

std::vector<LineEdit> diffLines(const std::vector<DiffLine> &before,
                                const std::vector<DiffLine> &after)
{
    // The same head and tail need no search: in the usual re-run only a few
    // lines between them changed.
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;

    std::vector<LineEdit> edits;
    edits.reserve(std::max(before.size(), after.size()) + 1);
    for (std::size_t i = 0; i < head; ++i)
        edits.push_back({LineEdit::Kind::Same, i, i});

    // The lines between become numbers, one per distinct line, so that the
    // search compares numbers, not texts.
    std::unordered_map<std::string_view, long long> numbers;
    const auto numbered = [&](const std::vector<DiffLine> &lines) {
        std::vector<long long> out;
        out.reserve(lines.size() - head - tail);
        for (std::size_t i = head; i < lines.size() - tail; ++i) {
            const auto [it, added] = numbers.try_emplace(lines[i].whole(),
                                                         static_cast<long long>(numbers.size()));
            out.push_back(it->second);
        }
        return out;
    };
    const std::vector<long long> middleA = numbered(before);
    const std::vector<long long> middleB = numbered(after);
    if (!middleA.empty() || !middleB.empty()) {
        dtl::Diff<long long> diff(middleA, middleB, true);
        // Bounds the memory of the search on long files that differ much.
        diff.enableHuge();
        diff.compose();
        for (const auto &[line, info] : diff.getSes().getSequence()) {
            // dtl counts from 1.
            const auto at = [&](long long index) {
                return head + static_cast<std::size_t>(index - 1);
            };
            if (info.type == dtl::SES_COMMON)
                edits.push_back({LineEdit::Kind::Same, at(info.beforeIdx), at(info.afterIdx)});
            else if (info.type == dtl::SES_DELETE)
                edits.push_back({LineEdit::Kind::Removed, at(info.beforeIdx), 0});
            else
                edits.push_back({LineEdit::Kind::Added, 0, at(info.afterIdx)});
        }
    }
    for (std::size_t i = 0; i < tail; ++i) {
        edits.push_back({LineEdit::Kind::Same, before.size() - tail + i, after.size() - tail + i});
    }
    return edits;
}

DiffSummary summarize(const std::vector<LineEdit> &edits)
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
        if (edit.kind == LineEdit::Kind::Same)
            closeRun();
        else
            ++(edit.kind == LineEdit::Kind::Removed ? removed : added);
    }
    closeRun();
    return summary;
}

std::string describe(const DiffSummary &summary)
{
    if (summary.none())
        return "no line changed";
    std::string out;
    const auto part = [&](std::size_t count, const char *what) {
        if (count == 0)
            return;
        out += (out.empty() ? "" : ", ") + std::to_string(count) +
               (out.empty() ? (count == 1 ? " line " : " lines ") : " ") + what;
    };
    part(summary.added, "added");
    part(summary.removed, "removed");
    part(summary.changed, "changed");
    return out;
}

namespace {

void putLine(std::string &out, char mark, const DiffLine &line)
{
    out += mark;
    out.append(line.text);
    out += '\n';
    if (line.end == "\n")
        out += "\\ line ends with LF\n";
    else if (line.end == "\r")
        out += "\\ line ends with CR\n";
    else if (line.end.empty())
        out += "\\ No newline at end of file\n";
}

std::string range(std::size_t first, std::size_t count)
{
    // Unified diffs count lines from 1; an empty range names the line before it.
    const std::size_t start = count == 0 ? first : first + 1;
    return std::to_string(start) + (count == 1 ? "" : "," + std::to_string(count));
}

} // namespace

std::string unifiedDiff(const std::string &beforeName, std::string_view before,
                        const std::string &afterName, std::string_view after, std::size_t context)
{
    const auto a = diffLinesOf(before);
    const auto b = diffLinesOf(after);
    const auto edits = diffLines(a, b);
    if (std::all_of(edits.begin(), edits.end(),
                    [](const LineEdit &edit) { return edit.kind == LineEdit::Kind::Same; }))
        return {};

    std::string out = "--- " + beforeName + "\n+++ " + afterName + "\n";
    std::size_t i = 0;
    while (i < edits.size()) {
        // The next change, and the hunk around it: changes closer together
        // than twice the context share one.
        while (i < edits.size() && edits[i].kind == LineEdit::Kind::Same)
            ++i;
        if (i == edits.size())
            break;
        const std::size_t first = i >= context ? i - context : 0;
        std::size_t last = i;
        for (std::size_t j = i; j < edits.size(); ++j) {
            if (edits[j].kind != LineEdit::Kind::Same) {
                last = j;
            } else if (j - last > 2 * context) {
                break;
            }
        }
        const std::size_t end = std::min(edits.size(), last + 1 + context);

        // Where the hunk starts in each file, and how many lines of each it holds.
        std::size_t beforeStart = 0;
        std::size_t afterStart = 0;
        for (std::size_t j = 0; j < first; ++j) {
            beforeStart += edits[j].kind != LineEdit::Kind::Added ? 1 : 0;
            afterStart += edits[j].kind != LineEdit::Kind::Removed ? 1 : 0;
        }
        std::size_t beforeCount = 0;
        std::size_t afterCount = 0;
        for (std::size_t j = first; j < end; ++j) {
            beforeCount += edits[j].kind != LineEdit::Kind::Added ? 1 : 0;
            afterCount += edits[j].kind != LineEdit::Kind::Removed ? 1 : 0;
        }
        out += "@@ -" + range(beforeStart, beforeCount) + " +" + range(afterStart, afterCount) +
               " @@\n";
        for (std::size_t j = first; j < end; ++j) {
            const LineEdit &edit = edits[j];
            switch (edit.kind) {
            case LineEdit::Kind::Same:
                putLine(out, ' ', a[edit.before]);
                break;
            case LineEdit::Kind::Removed:
                putLine(out, '-', a[edit.before]);
                break;
            case LineEdit::Kind::Added:
                putLine(out, '+', b[edit.after]);
                break;
            }
        }
        i = end;
    }
    return out;
}

} // namespace veltrane
