// What each tab of the preview shows: the state of the file, its lines with
// their numbers and marks, and the changes made by hand that CREATE CODE
// would replace.
#include "preview_model.h"

#include "line_diff.h"

#include "test_files.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using Change = PreviewLine::Change;
using State = PreviewFile::State;

PreviewFile file(State state, QByteArray bytes, QByteArray onDisk = {})
{
    PreviewFile out;
    out.state = state;
    out.path = FilePath(QStringLiteral("/results/Demo.ebf"));
    out.bytes = std::move(bytes);
    out.onDisk = std::move(onDisk);
    return out;
}

// Latin-1 as UTF-8, as the code page's first half.
std::string decode(std::string_view bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdString();
}

TEST(PreviewPage, ShowsEachStateWithItsMarks)
{
    const struct {
        const char *name;
        PreviewFile file;
        QString status;
        QString text;
        std::vector<PreviewLine> lines;
        std::vector<int> changes;
    } cases[] = {
        {"new",
         file(State::New, "a\r\nb\r\n"),
         "New file: CREATE CODE would write it, 2 lines.",
         "a\nb",
         {{1, Change::None, false}, {2, Change::None, false}},
         {}},
        {"unchanged",
         file(State::Unchanged, "a\r\n", "a\r\n"),
         "Unchanged: CREATE CODE would write the very same bytes.",
         "a",
         {{1, Change::None, false}},
         {}},
        {"changed",
         file(State::Changed, "a\r\nB\r\nc\r\nd\r\n", "a\r\nb\r\nc\r\n"),
         "Against the file in the result folder: 1 line added, 1 changed.",
         "a\nb\nB\nc\nd",
         {{1, Change::None, false},
          {0, Change::Removed, false},
          {2, Change::Added, false},
          {3, Change::None, false},
          {4, Change::Added, false}},
         {1, 4}},
        // Of a long run of lines lost, a screenful and how many more.
        {"a long run lost",
         file(State::Changed, "a\r\nb\r\n", "a\r\n" + QByteArray(52, '\n') + "b\r\n"),
         "Against the file in the result folder: 52 lines removed.",
         "a" + QString(51, u'\n') + "... and 2 more lines removed\nb",
         [] {
             std::vector<PreviewLine> lines{{1, Change::None, false}};
             lines.insert(lines.end(), ShownLinesOfARun + 1, {0, Change::Removed, false});
             lines.push_back({2, Change::None, false});
             return lines;
         }(),
         {1}},
        // Lines of ASCII and lines of the code page's characters in turn,
        // kept and lost, each decoded as it is.
        {"code page and ASCII in turn",
         file(State::Changed, "a\r\n\xe9t\xe9\r\nc\r\n\xe0\r\n", "a\r\n\xe8\r\nc\r\n\xe0\r\n"),
         "Against the file in the result folder: 1 line changed.",
         QString::fromUtf8("a\n\u00e8\n\u00e9t\u00e9\nc\n\u00e0"),
         {{1, Change::None, false},
          {0, Change::Removed, false},
          {2, Change::Added, false},
          {3, Change::None, false},
          {4, Change::None, false}},
         {1}},
        // A workspace template may end its lines with CR alone: still lines,
        // and the code page's characters decoded.
        {"lines ended by CR",
         file(State::New, "caf\xe9\rb\r"),
         "New file: CREATE CODE would write it, 2 lines.",
         QString::fromUtf8("caf\u00e9\nb"),
         {{1, Change::None, false}, {2, Change::None, false}},
         {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewPage page = previewPage(c.file, decode);
        EXPECT_EQ(page.title, "Demo.ebf");
        EXPECT_EQ(page.status, c.status);
        EXPECT_EQ(page.text, c.text);
        EXPECT_EQ(page.lines, c.lines);
        EXPECT_EQ(page.changes, c.changes);
        EXPECT_TRUE(page.handEdits.isEmpty());
    }
}

TEST(PreviewPage, MarksTheLinesTheWizardWrites)
{
    PreviewFile written = file(State::New, "template\r\nTesto = \"x\"\r\nApp.End\r\n");
    written.wizardLines = {false, true, true};
    const PreviewPage page = previewPage(written, decode);
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_FALSE(page.lines[0].wizard);
    EXPECT_TRUE(page.lines[1].wizard);
    EXPECT_TRUE(page.lines[2].wizard);
}

// What Veltrane wrote, made again, against what stands there: the edits.
// Without it, the preview says why it cannot tell them apart.
TEST(PreviewPage, AFileChangedByHandShowsTheChangesItWouldLose)
{
    PreviewFile edited = file(State::ChangedByHand, "a\r\nnew\r\n", "a\r\nmine\r\n");
    edited.lastWritten = QByteArray("a\r\nold\r\n");
    const PreviewPage page = previewPage(edited, decode);
    EXPECT_EQ(page.status, "Changed by hand since Veltrane wrote it. CREATE CODE would replace it "
                           "and lose those changes, listed below. Against it: 1 line changed.");
    EXPECT_EQ(page.handEdits, "--- as Veltrane wrote it\n+++ as it is now\n@@ -1,2 +1,2 @@\n a\n"
                              "-old\n+mine\n");

    edited.lastWritten.reset();
    EXPECT_TRUE(previewPage(edited, decode)
                    .handEdits.startsWith("What Veltrane wrote there cannot be made again"));
    edited.recorded = false;
    EXPECT_TRUE(previewPage(edited, decode)
                    .status.startsWith("No answers file beside it records that Veltrane wrote it"));

    HandEditedFile asked;
    asked.path = edited.path;
    asked.onDisk = edited.onDisk;
    asked.replacement = edited.bytes;
    asked.lastWritten = QByteArray("a\r\nold\r\n");
    EXPECT_EQ(handEditDetails(asked, decode),
              "These changes made by hand would be lost:\n--- as Veltrane wrote it\n+++ as it is "
              "now\n@@ -1,2 +1,2 @@\n a\n-old\n+mine\n");
}

// A file that cannot be read is not shown as new: the page and the question
// say why it could not be compared, and every line is one CREATE CODE writes.
TEST(PreviewPage, AFileThatCannotBeReadSaysWhyItWasNotCompared)
{
    PreviewFile unread = file(State::ChangedByHand, "a\r\nb\r\n");
    unread.recorded = false;
    unread.unreadable = UserText::verbatim("permission denied");
    const PreviewPage page = previewPage(unread, decode);
    EXPECT_TRUE(page.status.startsWith("It cannot be read (permission denied), so it cannot be "
                                       "compared with what CREATE CODE would write"))
        << page.status.toStdString();
    EXPECT_EQ(page.text, "a\nb");
    EXPECT_TRUE(page.changes.empty());
    EXPECT_TRUE(page.handEdits.startsWith("What stands there cannot be read (permission denied)"));

    unread.unreadable = {};
    unread.recordUnreadable =
        UserText::verbatim("its format 7 is not one this version of Veltrane reads");
    unread.onDisk = "a\r\n";
    EXPECT_TRUE(previewPage(unread, decode)
                    .status.startsWith("The answers file beside it cannot be read (its format 7"));

    HandEditedFile asked{
        unread.path, {}, unread.bytes, false, {}, {}, UserText::verbatim("permission denied")};
    EXPECT_EQ(handEditFact(asked), "Demo.ebf cannot be read (permission denied), so Veltrane "
                                   "cannot tell whether it was changed by hand.");
    EXPECT_EQ(handEditDetails(asked, decode),
              "What stands there cannot be read (permission denied), so nobody can tell what "
              "replacing it would lose.");
}

} // namespace
} // namespace veltrane
