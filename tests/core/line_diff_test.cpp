/*
 * Checks the line diff: diffLines turns two TextLines into runs of same, removed and added lines,
 * and unifiedDiff, summarize and describe render or count those runs. The runs must walk both
 * files in order with no gaps. Line endings are part of each line, so a changed ending is a
 * changed line, and unifiedDiff notes endings other than CRLF.
 */
#include "line_diff.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Lines "line from" to "line to", both included, each ending in end, which is CRLF by default.
std::string numbered(int from, int to, const char *end = "\r\n")
{
    std::string out;
    for (int i = from; i <= to; ++i)
        out += "line " + std::to_string(i) + end;
    return out;
}

TEST(LineDiff, UnifiedDiffs)
{
    const struct {
        const char *name;
        std::string before;
        std::string after;
        std::string diff;
    } cases[] = {
        {"the same", numbered(1, 5), numbered(1, 5), ""},
        {"one line changed, three lines around it", numbered(1, 9),
         numbered(1, 4) + "line five\r\n" + numbered(6, 9),
         "--- old\n+++ new\n@@ -2,7 +2,7 @@\n line 2\n line 3\n line 4\n-line 5\n+line five\n"
         " line 6\n line 7\n line 8\n"},
        {"changes far apart, two hunks", numbered(1, 20),
         "first\r\n" + numbered(2, 19) + "last\r\n",
         "--- old\n+++ new\n@@ -1,4 +1,4 @@\n-line 1\n+first\n line 2\n line 3\n line 4\n"
         "@@ -17,4 +17,4 @@\n line 17\n line 18\n line 19\n-line 20\n+last\n"},
        {"into an empty file", "", "a\r\nb\r\n", "--- old\n+++ new\n@@ -0,0 +1,2 @@\n+a\n+b\n"},
        {"line ends alone", "a\r\nb\r\n", "a\r\nb\n",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ line ends with LF\n"},
        {"lone CRs and no last line end", "a\rb\r", "a\rb",
         "--- old\n+++ new\n@@ -1,2 +1,2 @@\n a\n\\ line ends with CR\n-b\n\\ line ends with CR\n"
         "+b\n\\ No newline at end of file\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(unifiedDiff("old", c.before, "new", c.after), c.diff) << c.name;
}

TEST(LineDiff, SummaryCountsAsAReaderDoes)
{
    // Runs the whole pipeline from raw text to the added, removed and changed counts, in that
    // order.
    const auto summary = [](const std::string &before, const std::string &after) {
        return summarize(diffLines(TextLines(before), TextLines(after)));
    };
    EXPECT_EQ(summary(numbered(1, 3), numbered(1, 3)), (DiffSummary{0, 0, 0}));
    // One line replaced and twelve added after it at the same place.
    EXPECT_EQ(summary(numbered(1, 3), "line 1\r\nnew\r\n" + numbered(20, 31) + "line 3\r\n"),
              (DiffSummary{12, 0, 1}));
    EXPECT_EQ(summary(numbered(1, 5), numbered(3, 5)), (DiffSummary{0, 2, 0}));

    // Zero counts are left out, one line is singular, and all zeros read "no line changed".
    EXPECT_EQ(describe({12, 0, 1}), "12 lines added, 1 changed");
    EXPECT_EQ(describe({0, 1, 0}), "1 line removed");
    EXPECT_EQ(describe({}), "no line changed");
}

// Each step of the runs, one line at a time: "=aa" for a line both have.
std::string walk(const std::string &oldBytes, const std::string &newBytes)
{
    // Indexing gives a line's text without its ending, so "a\r\n" against "a\n" walks as "-a +a".
    const TextLines before(oldBytes);
    const TextLines after(newBytes);
    std::string out;
    for (const auto &run : diffLines(before, after)) {
        for (std::size_t i = 0; i < run.count; ++i) {
            switch (run.kind) {
            case EditRun::Kind::Same:
                out += "=" + std::string(before[run.before + i]) +
                       std::string(after[run.after + i]) + " ";
                break;
            case EditRun::Kind::Removed:
                out += "-" + std::string(before[run.before + i]) + " ";
                break;
            case EditRun::Kind::Added:
                out += "+" + std::string(after[run.after + i]) + " ";
                break;
            }
        }
    }
    return out;
}

TEST(LineDiff, EditsWalkBothFilesInOrder)
{
    const struct {
        const char *name;
        std::string before;
        std::string after;
        std::string walk;
    } cases[] = {
        {"changed, added", "a\nb\nc\nd\n", "a\nx\nc\nd\ne\n", "=aa -b +x =cc =dd +e "},
        // Lines that one file alone has among lines both have, and lines
        // that come more than once.
        {"lines of one file among shared ones", "a\nX\nb\nY\nc\nX\n", "a\nb\nZ\nc\nb\n",
         "=aa -X =bb -Y +Z =cc -X +b "},
        {"all new", "p\nq\n", "r\n", "-p -q +r "},
        {"line ends alone", "a\r\nb\r\n", "a\nb\r\n", "-a +a =bb "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(walk(c.before, c.after), c.walk) << c.name;
}

// A run of more lines than a screen holds shows a screenful and counts the
// rest; the hunk's head counts them all.
TEST(LineDiff, ALongRunIsShownAsAScreenfulAndACount)
{
    // Two thousand empty LF lines are removed; 2000 less the 1950 in the count line means
    // ShownLinesOfARun is 50, each shown with its LF marker.
    const std::string before = "App.End\r\n" + std::string(2000, '\n') + "End Sub\r\n";
    const std::string after = "App.End\r\nEnd Sub\r\n";
    std::string expected = "--- old\n+++ new\n@@ -1,2002 +1,2 @@\n App.End\n";
    for (std::size_t i = 0; i < ShownLinesOfARun; ++i)
        expected += "-\n\\ line ends with LF\n";
    expected += "... and 1,950 more lines removed\n End Sub\n";
    EXPECT_EQ(unifiedDiff("old", before, "new", after), expected);
    EXPECT_EQ(moreLines(1, EditRun::Kind::Added), "... and 1 more line added");
    EXPECT_EQ(summarize(diffLines(TextLines(before), TextLines(after))), (DiffSummary{0, 2000, 0}));
}

// A line repeated thousands of times that the other file has twice: the
// search still keeps the two it can, and walks both files whole.
TEST(LineDiff, ARunLongerThanTheOtherFileCanMatchKeepsWhatItCan)
{
    // 3000 "a" lines between X and "b", where the other file has "b" before only two "a" lines, so
    // "b" cannot be kept along with the two "a" lines.
    std::string before = "X\n";
    for (int i = 0; i < 3000; ++i)
        before += "a\n";
    before += "b\nY\n";
    const std::string after = "Z\nb\na\na\nW\n";
    std::size_t counts[3] = {};
    std::size_t inBefore = 0;
    std::size_t inAfter = 0;
    for (const EditRun &run : diffLines(TextLines(before), TextLines(after))) {
        // Each run must start where the previous ones ended in both files.
        EXPECT_EQ(run.before, inBefore);
        EXPECT_EQ(run.after, inAfter);
        counts[static_cast<int>(run.kind)] += run.count;
        inBefore += run.kind == EditRun::Kind::Added ? 0 : run.count;
        inAfter += run.kind == EditRun::Kind::Removed ? 0 : run.count;
    }
    EXPECT_EQ(counts[0], 2U); // the two lines "a"
    // All 3003 lines of before and all 5 of after are walked: X, the a lines, b and Y against Z,
    // b, a, a and W.
    EXPECT_EQ(inBefore, 3003U);
    EXPECT_EQ(inAfter, 5U);
}

} // namespace
} // namespace veltrane
