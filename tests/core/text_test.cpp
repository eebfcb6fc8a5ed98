/*
 * Tests the text layer. splitLines turns bytes into lines at CR LF, a lone CR or a lone LF.
 * fileText joins lines again with CR LF. startsWith and endsWith are checked, and so are
 * startOfLastLines and lastLineStartingWith, which search from the end of a text. LineList is
 * tested for removing runs, building from a shared text, comparing and keeping copies apart. Most
 * checks use splitLines as the reference that TextLines, the searches from the end and LineList
 * built from a text must agree with.
 */
#include "line_list.h"
#include "printers.h"
#include "text.h"
#include "vb_lines.h"

#include <gtest/gtest.h>

using namespace veltrane;

namespace {

struct SplitCase {
    const char *name;
    // Found by argument-dependent lookup, so gtest prints a failing case by its name rather than
    // by its raw bytes.
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
    std::string bytes;
    std::vector<std::string> lines;
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, GivesTheLinesWithoutTheirEnds)
{
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

// The lambda names each instance after its case. A final line end adds no empty line, so "a\rb\r"
// gives two lines, but "\r\n" alone gives one empty line. In "a\r\r\nb", the CR ends "a" and the
// CR LF ends an empty line.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitLines,
    ::testing::Values(SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
                      SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
                      SplitCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      SplitCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
                      SplitCase{"EmptyFile", "", {}}, SplitCase{"OnlyALineEnd", "\r\n", {""}},
                      SplitCase{"BlankLinesCount", "a\r\n\r\n\nb", {"a", "", "", "b"}},
                      SplitCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
                      SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                      SplitCase{
                          "HighBytesKept", "\x80\xA9\xFF caf\xE9\r\n", {"\x80\xA9\xFF caf\xE9"}},
                      SplitCase{"NulKept", std::string("a\0b", 3), {std::string("a\0b", 3)}}),
    [](const auto &info) { return std::string(info.param.name); });

// Line ends are looked for many bytes at a time: one at every place in and
// around such a step, and a CR LF split across two, are found alike by the
// splitting and by the offsets of TextLines.
TEST(SplitLines, FindsALineEndAtEveryPlaceOfALongLine)
{
    // With first of at bytes and second of 50 - at bytes, the end moves through every offset from
    // 0 to 40 of a 50-byte line. Its bytes are above 0x7F, so a high bit must never be read as a
    // line end.
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        for (std::size_t at = 0; at <= 40; ++at) {
            const std::string first(at, '\x8d');
            const std::string second(50 - at, 'y');
            const std::string text = first + end + second;
            const std::vector<std::string> expected{first, second};
            EXPECT_EQ(splitLines(text), expected) << ::testing::PrintToString(end) << at;
            const TextLines lines(text);
            ASSERT_EQ(lines.size(), 2U) << ::testing::PrintToString(end) << at;
            EXPECT_EQ(lines[0], first);
            EXPECT_EQ(lines.end(0), end);
            EXPECT_EQ(lines[1], second);
        }
    }
}

// The last line also gets CR LF, and an empty list gives an empty text. Splitting drops that final
// end, so the lines come back unchanged.
TEST(JoinLinesInto, EndsEveryLineWithCrLfAndRoundTrips)
{
    const std::vector<std::string> lines{"Form=Demo.ebf", "", "caf\xE9"};
    EXPECT_EQ(veltrane::testing::fileText(lines), "Form=Demo.ebf\r\n\r\ncaf\xE9\r\n");
    EXPECT_EQ(splitLines(veltrane::testing::fileText(lines)), lines);
    EXPECT_EQ(veltrane::testing::fileText({}), "");
}

// Matching is case-sensitive, and a prefix or suffix longer than the text fails.
TEST(TextTests, ShorterTextNeverPasses)
{
    EXPECT_TRUE(startsWith("Testo =", "Testo"));
    EXPECT_FALSE(startsWith("Test", "Testo"));
    EXPECT_FALSE(startsWith("testo =", "Testo"));
    EXPECT_TRUE(endsWith(".exe", ".exe"));
    EXPECT_FALSE(endsWith("exe", ".exe"));
    EXPECT_FALSE(endsWith("SETUP.EXE", ".exe"));
}

// 70000 is more than 65535. Removing index 40000 moves "40001" into that place and leaves 69999
// lines, so 69998 is then the last index. A run that starts at count() is rejected.
TEST(LineList, HoldsMoreLinesThanASixteenBitCount)
{
    LineList list;
    for (int i = 0; i < 70000; ++i)
        list.add(std::to_string(i));
    EXPECT_EQ(list.count(), 70000u);
    list.removeRuns({{40000, 1}});
    EXPECT_EQ(list.at(40000), "40001");
    list.replace(69998, "last");
    EXPECT_EQ(list.at(list.count() - 1), "last");
    EXPECT_FALSE(list.removeRuns({{list.count(), 1}}));
}

} // namespace

// Runs are (start, length) pairs in ascending order, and a run of length 0 removes nothing. Runs
// past the end, starting beyond the count, or out of order make removeRuns return false and leave
// the list unchanged.
TEST(LineList, RemovesRunsInOnePassKeepingTheOtherLines)
{
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    const LineList lines{"a", "b", "c", "d", "e"};
    const struct {
        Runs runs;
        LineList left;
    } cases[]{
        {{}, lines},
        {{{0, 1}}, {"b", "c", "d", "e"}},
        {{{4, 1}}, {"a", "b", "c", "d"}},
        {{{1, 2}, {3, 1}}, {"a", "e"}},
        {{{0, 1}, {2, 1}, {4, 1}}, {"b", "d"}},
        {{{0, 5}}, {}},
        {{{2, 0}}, lines},
    };
    for (const auto &c : cases) {
        LineList list = lines;
        list.removeRuns(c.runs);
        EXPECT_EQ(list, c.left) << ::testing::PrintToString(c.runs);
    }
    for (const Runs &bad : {Runs{{4, 2}}, Runs{{6, 0}}, Runs{{0, 1}, {2, 1}, {1, 1}}}) {
        LineList list = lines;
        EXPECT_FALSE(list.removeRuns(bad)) << ::testing::PrintToString(bad);
        EXPECT_EQ(list, lines);
    }
}

// The template loader reads from the end of the text; it must find the lines
// that splitLines finds from the start, whatever the line ends.
TEST(TextFromTheEnd, AgreesWithSplitLines)
{
    const std::string texts[]{
        "",
        "a",
        "\n",
        "\r",
        "\r\n",
        "\r\n\r\n",
        "\n\r",
        "a\r\r\n",
        "a\n\nb",
        "Testo = 1\r\nx\r\nTesto = 2\r\nEnd",
        "x Testo\nTestoA\rTestoB\r\n\r\n",
        "a\rb\nc\r\nd",
        "Testo",
    };
    for (const std::string &text : texts) {
        const auto lines = splitLines(text);
        for (std::size_t n = 0; n <= 4; ++n) {
            // For "a\r\r\n", which splits into {"a", ""}, n = 1 should give offset 2: "a\r" then
            // splits to {"a"} and "\r\n" to {""}. A value is present only when the text has at
            // least n lines.
            const auto start = startOfLastLines(text, n);
            ASSERT_EQ(start.has_value(), n <= lines.size()) << ::testing::PrintToString(text) << n;
            if (!start)
                continue;
            const std::vector<std::string> before(lines.begin(), lines.end() - std::ptrdiff_t(n));
            const std::vector<std::string> after(lines.end() - std::ptrdiff_t(n), lines.end());
            EXPECT_EQ(splitLines(std::string_view(text).substr(0, *start)), before)
                << ::testing::PrintToString(text) << n;
            EXPECT_EQ(splitLines(std::string_view(text).substr(*start)), after)
                << ::testing::PrintToString(text) << n;
        }
        std::optional<std::string> lastTesto;
        for (const auto &line : lines) {
            if (startsWith(line, "Testo"))
                lastTesto = line;
        }
        // The answer is the last line that begins with "Testo". "TestoA" counts, but "x Testo"
        // does not.
        const auto found = lastLineStartingWith(text, "Testo");
        EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, lastTesto)
            << ::testing::PrintToString(text);
    }
}

TEST(LineList, MadeFromTextSplitsOnFirstReadAndCopiesStayApart)
{
    // Only the bytes before the given offset become lines, so "four" is left out. Changing the
    // copy must touch neither the list nor the shared text, and offset 0 gives an empty list.
    const auto text = std::make_shared<const std::string>("one\r\ntwo\rthree\nfour");
    const LineList list = LineList::ofText(text, text->find("four"));
    LineList copy = list;
    copy.replace(0, "ONE");
    copy.add("more");
    EXPECT_EQ(list, (LineList{"one", "two", "three"}));
    EXPECT_EQ(copy, (LineList{"ONE", "two", "three", "more"}));
    EXPECT_EQ(*text, "one\r\ntwo\rthree\nfour");
    EXPECT_TRUE(LineList::ofText(text, 0).empty());
}

// A list made from a text compares by its lines, whether or not it was split.
TEST(LineList, ComparesATextByItsLinesWithoutSplittingIt)
{
    const auto ofText = [](const std::string &bytes) {
        return LineList::ofText(std::make_shared<const std::string>(bytes), bytes.size());
    };
    const struct {
        const char *name;
        std::string one;
        std::string other;
        bool same;
    } cases[] = {
        {"the same bytes", "a\r\nb\r\n", "a\r\nb\r\n", true},
        {"other line ends", "a\r\nb", "a\nb\n", true},
        {"a line more", "a\r\nb", "a\r\nb\r\nc", false},
        {"an empty line more", "a\r\n", "a\r\n\r\n", false},
        {"a line changed", "a\r\nb\r\n", "a\r\nB\r\n", false},
        {"nothing and an empty line", "", "\r\n", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is compared both ways: text against text, and text against an already split
        // list. "" has no lines, while "\r\n" has one empty line.
        EXPECT_EQ(ofText(c.one) == ofText(c.other), c.same);
        EXPECT_EQ(ofText(c.one) == LineList(splitLines(c.other)), c.same);
        EXPECT_EQ(LineList(splitLines(c.one)) == ofText(c.other), c.same);
    }
    // Only the part of the text the list was made of.
    const auto text = std::make_shared<const std::string>("a\r\nb\r\nc");
    // Offset 6 falls just after "b\r\n", so "c" is not part of the list.
    EXPECT_EQ(LineList::ofText(text, 6), (LineList{"a", "b"}));
}

TEST(LineList, CopiesShareTheirLinesUntilEitherChanges)
{
    LineList a{"x", "y"};
    const LineList untouched = a;
    LineList b = a;
    a.add("z");
    b.replace(0, "X");
    EXPECT_EQ(a, (LineList{"x", "y", "z"}));
    EXPECT_EQ(b, (LineList{"X", "y"}));

    LineList c = a;
    c.append(a);
    // Appending a list to itself must double it, just as appending it to a copy does.
    a.append(a);
    EXPECT_EQ(c, (LineList{"x", "y", "z", "x", "y", "z"}));
    EXPECT_EQ(a, c);

    // Emptying a copy, by removing all its lines or by clearing it, must leave b unchanged.
    LineList d = b;
    d.removeRuns({{0, 2}});
    LineList e = b;
    e.clear();
    EXPECT_TRUE(d.empty());
    EXPECT_TRUE(e.empty());
    EXPECT_EQ(b, (LineList{"X", "y"}));
    EXPECT_EQ(untouched, (LineList{"x", "y"}));
}
