// The answers file open in the window: what counts as unsaved, and what Save
// writes, record and all.
#include "answers_document.h"

#include "answers_file.h"
#include "test_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

Answers demo()
{
    Answers answers;
    answers.platform = "PocketPC";
    answers.programName = "Demo";
    answers.entries = {{Answers::Entry::Kind::Library, "a.dll", {}, {}}};
    return answers;
}

TEST(AnswersDocument, FingerprintsAreNoChangeOfTheAnswers)
{
    AnswersDocument document;
    document.close(Answers{});
    EXPECT_FALSE(document.path());
    EXPECT_TRUE(document.unsaved(demo()));
    Answers recorded = demo();
    recorded.written["ebp"] = {"00"};
    document.open(FilePath("/work/Demo.veltrane.json"), recorded);
    EXPECT_FALSE(document.unsaved(demo()));
    Answers other = demo();
    other.entries.clear();
    EXPECT_TRUE(document.unsaved(other));
}

// Saved over an answers file, the answers keep the record it holds of the
// result files beside it; a new file has none. Either is what `generate` reads.
TEST(AnswersDocument, SaveKeepsTheRecordOfTheFileItReplaces)
{
    QTemporaryDir folder;
    const FilePath beside(folder.filePath("Demo.veltrane.json"));
    Answers generated = demo();
    generated.written = {{"ebp", {"11"}}, {"ebf", {"22"}}, {"vbw", {"33"}}};
    testing::writeFile(beside.qt(), answersJson(generated));

    AnswersDocument document;
    ASSERT_TRUE(document.save(beside, demo()));
    EXPECT_EQ(testing::contents(beside.qt()), answersJson(generated));
    EXPECT_EQ(document.path(), beside);
    EXPECT_FALSE(document.unsaved(demo()));

    const FilePath elsewhere(folder.filePath("copy.veltrane.json"));
    ASSERT_TRUE(document.save(elsewhere, demo()));
    EXPECT_EQ(testing::contents(elsewhere.qt()), answersJson(demo()));
    EXPECT_EQ(document.path(), elsewhere);
}

TEST(AnswersDocument, AFileThatCannotBeWrittenIsNamedAndNothingChanges)
{
    QTemporaryDir folder;
    AnswersDocument document;
    document.open(FilePath(folder.filePath("open.veltrane.json")), demo());
    const FilePath nowhere(folder.filePath("missing/x.veltrane.json"));
    const auto saved = document.save(nowhere, Answers{});
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().english().rfind("The answers could not be saved in \"" +
                                                nowhere.native().toStdString() + "\": ",
                                            0),
              0u)
        << saved.error();
    EXPECT_TRUE(saved.error().english().ends_with(". The window keeps them as they are."))
        << saved.error();
    EXPECT_EQ(document.path(), FilePath(folder.filePath("open.veltrane.json")));
    EXPECT_FALSE(document.unsaved(demo()));
}

// Answers no run could read back are not saved: a licence of 22 MB of the
// euro sign takes 67 MB in UTF-8, past what the reader takes.
TEST(AnswersDocument, AnswersTooLargeToBeReadBackAreNotSaved)
{
    QTemporaryDir folder;
    AnswersDocument document;
    Answers huge = demo();
    huge.licence.assign(std::size_t{22} * 1024 * 1024, '\x80');
    const FilePath file(folder.filePath("Demo.veltrane.json"));
    const auto saved = document.save(file, huge);
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().english().find("more than the 64 MB that Veltrane reads back"),
              std::string::npos)
        << saved.error();
    EXPECT_FALSE(QFile::exists(file.qt()));
    EXPECT_FALSE(document.path());
}

} // namespace
} // namespace veltrane
