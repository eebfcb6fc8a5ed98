#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// One line of a file as a comparison sees it: its text and its line end
// ("\r\n", "\n", "\r", or "" for a last line without one), so that a change
// of line ends alone is a change. Both are views into the file's bytes.
struct DiffLine {
    std::string_view text;
    std::string_view end;

    // The line with its end, as it stands in the bytes.
    std::string_view whole() const { return {text.data(), text.size() + end.size()}; }
    friend bool operator==(const DiffLine &a, const DiffLine &b) { return a.whole() == b.whole(); }
};

// The lines of the bytes, as splitLines reads them, each with its line end.
// They point into `bytes`, which must outlive them.
std::vector<DiffLine> diffLinesOf(std::string_view bytes);

// One step from the old lines to the new: a line both have, one only the old
// has, or one only the new has. Indexes count from 0.
struct LineEdit {
    enum class Kind { Same, Removed, Added };
    Kind kind = Kind::Same;
    std::size_t before = 0; // in the old lines: Same, Removed
    std::size_t after = 0;  // in the new lines: Same, Added
};

// The shortest way from `before` to `after`, in order; where lines are
// removed and added at one place, the removals come first.
std::vector<LineEdit> diffLines(const std::vector<DiffLine> &before,
                                const std::vector<DiffLine> &after);

// How much changed, counted as a reader does: in each run of removals and
// additions at one place, as many lines as both have are changed, the rest
// added or removed.
struct DiffSummary {
    std::size_t added = 0;
    std::size_t removed = 0;
    std::size_t changed = 0;

    bool none() const { return added == 0 && removed == 0 && changed == 0; }
    friend bool operator==(const DiffSummary &, const DiffSummary &) = default;
};
DiffSummary summarize(const std::vector<LineEdit> &edits);
// "12 lines added, 1 changed", or "no line changed".
std::string describe(const DiffSummary &summary);

// A unified diff of the two texts (bytes as they are on disk), with `---` and
// `+++` headers naming them and `context` lines around each change, every
// line ended by LF. A line whose own line end is not CR LF is followed by a
// line that says so ("\ line ends with LF", "\ line ends with CR", or "\ No
// newline at end of file"), so that a change of line ends shows. Empty when
// the texts are the same.
std::string unifiedDiff(const std::string &beforeName, std::string_view before,
                        const std::string &afterName, std::string_view after,
                        std::size_t context = 3);

} // namespace veltrane
