#pragma once

#include "text.h"
#include "user_text.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// A comparison sees each line of a file with its line end ("\r\n", "\n",
// "\r", or "" for a last line without one), so that a change of line ends
// alone is a change: the lines of a TextLines, compared by whole().

// A run of steps from the old lines to the new: lines both have, lines only
// the old has, or lines only the new has, `count` of them from `before` in
// the old and `after` in the new (indexes from 0; the one a kind does not
// move along stays where the run stands). Runs come in order, and where
// lines are removed and added at one place, the removals come first. A file
// of millions of lines that differs in a few places is a few runs.
struct EditRun {
    enum class Kind { Same, Removed, Added };
    Kind kind = Kind::Same;
    std::size_t before = 0;
    std::size_t after = 0;
    std::size_t count = 0;

    friend bool operator==(const EditRun &, const EditRun &) = default;
};

// The shortest way from `before` to `after`. Memory goes by the lines, a few
// bytes each, and by the lines the two files have in common.
std::vector<EditRun> diffLines(const TextLines &before, const TextLines &after);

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
DiffSummary summarize(const std::vector<EditRun> &edits);
// "12 lines added, 1 changed", or "no line changed".
UserText describe(const DiffSummary &summary);

// A screenful: of a run of lines removed or added, a diff shows this many
// and then says how many more there are.
inline constexpr std::size_t ShownLinesOfARun = 50;
// "... and 1,998,950 more lines removed"
UserText moreLines(std::size_t count, EditRun::Kind kind);

// How the lines a diff adds of its own are worded: in English, or in the
// language of whoever reads them.
using TextRendering = std::function<std::string(const UserText &)>;
inline std::string inEnglish(const UserText &text)
{
    return text.english();
}

// A unified diff of the two texts (bytes as they are on disk), with `---` and
// `+++` headers naming them and `context` lines around each change, every
// line ended by LF. A line whose own line end is not CR LF is followed by a
// line that says so ("\ line ends with LF", "\ line ends with CR", or "\ No
// newline at end of file"), so that a change of line ends shows. A run of
// more than ShownLinesOfARun lines removed or added shows that many, then
// the line of moreLines; the hunk's head counts them all. Empty when the
// texts are the same. The words of those lines as `render` gives them.
std::string unifiedDiff(const std::string &beforeName, std::string_view before,
                        const std::string &afterName, std::string_view after,
                        const TextRendering &render = inEnglish, std::size_t context = 3);

} // namespace veltrane
