#include "file_access.h"
#include "file_path.h"

#include <gtest/gtest.h>

namespace veltrane {

// Paths in test failures as text.
void PrintTo(const FilePath &path, std::ostream *os)
{
    *os << '"' << path.qt().toStdString() << '"';
}

namespace {

struct FilePathCase {
    const char *name;
    friend void PrintTo(const FilePathCase &c, std::ostream *os) { *os << c.name; }
    const char *given; // UTF-8, in Qt's form or in the system's
    const char *qt;
    const char *native;
    const char *fileName;
    const char *folder;
    const char *child; // the entry "x" of the path taken as a folder
};

class FilePathForms : public ::testing::TestWithParam<FilePathCase> {};

TEST_P(FilePathForms, GivesEachFormAndPart)
{
    const auto &c = GetParam();
    const FilePath path(QString::fromUtf8(c.given));
    EXPECT_EQ(path.qt(), QString::fromUtf8(c.qt));
    EXPECT_EQ(path.native(), QString::fromUtf8(c.native));
    EXPECT_EQ(path.fileName(), QString::fromUtf8(c.fileName));
    EXPECT_EQ(path.folder(), FilePath(QString::fromUtf8(c.folder)));
    EXPECT_EQ(path / QStringLiteral("x"), FilePath(QString::fromUtf8(c.child)));
    EXPECT_EQ(path.isEmpty(), *c.given == '\0');
    // The same file whichever form it was given in.
    EXPECT_EQ(FilePath(path.native()), path);
}

#ifdef Q_OS_WIN
INSTANTIATE_TEST_SUITE_P(
    Windows, FilePathForms,
    ::testing::Values(FilePathCase{"Backslashes", "C:\\Orrisk\\CodeResult\\Demo.ebp",
                                   "C:/Orrisk/CodeResult/Demo.ebp",
                                   "C:\\Orrisk\\CodeResult\\Demo.ebp", "Demo.ebp",
                                   "C:/Orrisk/CodeResult", "C:/Orrisk/CodeResult/Demo.ebp/x"},
                      FilePathCase{"Mixed", "C:/Orrisk\\Caf\u00e9 Demo.ebf",
                                   "C:/Orrisk/Caf\u00e9 Demo.ebf", "C:\\Orrisk\\Caf\u00e9 Demo.ebf",
                                   "Caf\u00e9 Demo.ebf", "C:/Orrisk",
                                   "C:/Orrisk/Caf\u00e9 Demo.ebf/x"},
                      FilePathCase{"DriveRoot", "C:\\", "C:/", "C:\\", "", "C:/", "C:/x"},
                      FilePathCase{"Share", "\\\\server\\share\\Demo.ebp",
                                   "//server/share/Demo.ebp", "\\\\server\\share\\Demo.ebp",
                                   "Demo.ebp", "//server/share", "//server/share/Demo.ebp/x"},
                      // No path: no parts, and its entry is one of the current folder.
                      FilePathCase{"Empty", "", "", "", "", "", "./x"}),
    [](const auto &info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(
    Posix, FilePathForms,
    ::testing::Values(
        FilePathCase{"Absolute", "/data/Orrisk/CodeResult/Demo.ebp",
                     "/data/Orrisk/CodeResult/Demo.ebp", "/data/Orrisk/CodeResult/Demo.ebp",
                     "Demo.ebp", "/data/Orrisk/CodeResult", "/data/Orrisk/CodeResult/Demo.ebp/x"},
        FilePathCase{"TrailingSlash", "/data/Orrisk/", "/data/Orrisk/", "/data/Orrisk/", "",
                     "/data/Orrisk", "/data/Orrisk/x"},
        FilePathCase{"Root", "/", "/", "/", "", "/", "/x"},
        FilePathCase{"Relative", "Demo.ebp", "Demo.ebp", "Demo.ebp", "Demo.ebp", ".", "Demo.ebp/x"},
        // A backslash is a character of a name here, never a separator.
        FilePathCase{"BackslashInAName", "/data/Caf\u00e9\\Demo.ebp", "/data/Caf\u00e9\\Demo.ebp",
                     "/data/Caf\u00e9\\Demo.ebp", "Caf\u00e9\\Demo.ebp", "/data",
                     "/data/Caf\u00e9\\Demo.ebp/x"},
        // No path: no parts, and its entry is one of the current folder.
        FilePathCase{"Empty", "", "", "", "", "", "./x"}),
    [](const auto &info) { return std::string(info.param.name); });
#endif

TEST(FilePath, AnAccentedNameReachesTheFileSystemIntact)
{
    const FilePath path = FilePath(QStringLiteral("/data")) / QString::fromUtf8("Caf\u00e9.ebp");
    EXPECT_EQ(path.fs().filename(), std::filesystem::path(u8"Caf\u00e9.ebp"));
}

// Names as messages show them and as file systems compare them: two names
// that differ never look alike, and two that look alike are one.
TEST(FileNames, AreShownAsTheyDifferAndComparedAsTheyLook)
{
    const struct {
        const char *name;
        const char *shown;
    } shownCases[] = {
        {"Caf\u00e9", "Caf\u00e9"},
        {"De\u0081mo", "De\\x81mo"},  // a byte of the code page that names no character
        {"De\u200bmo", "DeU+200Bmo"}, // a space of no width
        {"Demo\u00a0", "DemoU+00A0"}, // a blank that is not the plain one
        {"\u0301Demo", "U+0301Demo"}, // an accent with no letter to sit on
        {"Cafe\u0301", "Cafe\u0301"}, // an accent on its letter shows
        {"My App", "My App"},
    };
    for (const auto &c : shownCases)
        EXPECT_EQ(visibleName(QString::fromUtf8(c.name)), c.shown) << c.name;

    EXPECT_TRUE(sameFileName(QString::fromUtf8("Caf\u00e9"), QString::fromUtf8("Cafe\u0301")));
    EXPECT_FALSE(sameFileName(QStringLiteral("Cafe"), QString::fromUtf8("Caf\u00e9")));
}

} // namespace
} // namespace veltrane
