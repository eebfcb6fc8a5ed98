#include "line_list.h"
#include "text.h"

#include <gtest/gtest.h>

using namespace veltrane;

namespace {

struct SplitCase {
    const char *name;
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
    std::string bytes;
    std::vector<std::string> lines;
};

class SplitLines : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitLines, GivesTheLinesWithoutTheirEnds)
{
    EXPECT_EQ(splitLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, SplitLines,
    ::testing::Values(
        SplitCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        SplitCase{"LoneCr", "a\rb\r", {"a", "b"}},
        SplitCase{"LoneLf", "a\nb\n", {"a", "b"}},
        SplitCase{"Mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        SplitCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
        SplitCase{"EmptyFile", "", {}},
        SplitCase{"OnlyALineEnd", "\r\n", {""}},
        SplitCase{"BlankLinesCount", "a\r\n\r\n\nb", {"a", "", "", "b"}},
        SplitCase{"CrThenCrLf", "a\r\r\nb", {"a", "", "b"}},
        SplitCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
        SplitCase{"HighBytesKept", "\x80\xA9\xFF caf\xE9\r\n", {"\x80\xA9\xFF caf\xE9"}},
        SplitCase{"NulKept", std::string("a\0b", 3), {std::string("a\0b", 3)}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(JoinLines, EndsEveryLineWithCrLfAndRoundTrips)
{
    const std::vector<std::string> lines{"Form=Demo.ebf", "", "caf\xE9"};
    EXPECT_EQ(joinLines(lines), "Form=Demo.ebf\r\n\r\ncaf\xE9\r\n");
    EXPECT_EQ(splitLines(joinLines(lines)), lines);
    EXPECT_EQ(joinLines({}), "");
}

TEST(TextTests, ShorterTextNeverPasses)
{
    EXPECT_TRUE(startsWith("Testo =", "Testo"));
    EXPECT_FALSE(startsWith("Test", "Testo"));
    EXPECT_FALSE(startsWith("testo =", "Testo"));
    EXPECT_TRUE(endsWith(".exe", ".exe"));
    EXPECT_FALSE(endsWith("exe", ".exe"));
    EXPECT_FALSE(endsWith("SETUP.EXE", ".exe"));
}

TEST(LineList, HoldsMoreLinesThanASixteenBitCount)
{
    LineList list;
    for (int i = 0; i < 70000; ++i)
        list.add(std::to_string(i));
    EXPECT_EQ(list.count(), 70000u);
    list.removeAt(40000);
    EXPECT_EQ(list.at(40000), "40001");
    list.replace(69998, "last");
    EXPECT_EQ(list.at(list.count() - 1), "last");
    EXPECT_THROW(list.removeAt(list.count()), std::out_of_range);
}

} // namespace
