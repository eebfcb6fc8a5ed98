/*
 * Tests the data folders and the writing of result files. ensureDataFolders copies the bundled
 * templates into CodeBase once, always recreates a missing CodeResult, and names any file standing
 * in a folder's way. The ResultFiles fixture builds the four result files and writes them the way
 * a run does: first lockResultFolder, then writeResultFiles through the HeldFolder it returns. The
 * failure tests check that a failed write leaves every earlier file whole, leaves no extra entry,
 * and explains itself. Launching the result goes through the fake system, which records what was
 * opened.
 */
#include "result_writer.h"

#include "data_folder.h"
#include "desktop_system.h"

#include "fake_desktop_system.h"
#include "small_file_system.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::writeFile;

using testing::FakeDesktopSystem;

QStringList entries(const QString &folder)
{
    // Hidden entries are included so that a leftover dot-named file would show in the comparisons;
    // the list is sorted by name.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The template sets as they are in the source tree.
QStringList repositoryTemplates()
{
    // Only the three template extensions are taken from the source tree, sorted so the list
    // compares directly with entries(codeBase).
    return QDir(VELTRANE_TEMPLATES_DIR)
        .entryList({"SetInstal*.ebp", "SetInstal*.ebf", "SetInstal*.vbw"}, QDir::Files, QDir::Name);
}

TEST(DataFolders, CodeBaseIsMadeFromTheBundledTemplatesOnce)
{
    const QStringList bundled = repositoryTemplates();
    // With no templates found, the copy checks below would pass having compared nothing.
    ASSERT_FALSE(bundled.isEmpty()) << "no template sets in " << VELTRANE_TEMPLATES_DIR;
    FakeDesktopSystem system;

    const auto first = ensureDataFolders(system.dataLocations());
    ASSERT_TRUE(first) << first.error().reason;
    const QString codeBase = system.under("Orrisk/CodeBase");
    // entries lists everything in CodeBase, so this also proves nothing but the templates was put
    // there.
    ASSERT_EQ(entries(codeBase), bundled);
    for (const QString &name : bundled) {
        const QString copy = codeBase + "/" + name;
        EXPECT_EQ(contents(copy), contents(QString(VELTRANE_TEMPLATES_DIR) + "/" + name))
            << name.toStdString();
        // Meant to be edited, though it comes out of read-only resources.
        EXPECT_TRUE(QFileInfo(copy).permissions() & QFile::WriteOwner) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(system.under("Orrisk/CodeResult")).isDir());

    // The user's edits and removals stand; only a missing CodeResult comes back.
    const QString edited = codeBase + "/" + bundled.first();
    // One template is edited, another removed and CodeResult deleted. The second call must keep
    // the first two changes and recreate only the third.
    writeFile(edited, "edited\r\n");
    QFile::remove(codeBase + "/" + bundled.last());
    QDir(system.under("Orrisk/CodeResult")).removeRecursively();

    const auto again = ensureDataFolders(system.dataLocations());
    ASSERT_TRUE(again) << again.error().reason;
    EXPECT_EQ(contents(edited), "edited\r\n");
    EXPECT_FALSE(QFileInfo::exists(codeBase + "/" + bundled.last()));
    EXPECT_TRUE(QFileInfo(system.under("Orrisk/CodeResult")).isDir());
}

TEST(DataFolders, AFileInTheWayIsNamed)
{
    FakeDesktopSystem system;
    QDir().mkpath(system.under("Orrisk"));
    // A plain file named CodeResult blocks the folder. The reason quotes its full native path.
    writeFile(system.under("Orrisk/CodeResult"), "not a folder");

    const auto outcome = ensureDataFolders(system.dataLocations());
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().reason,
              "The folder \"" + system.under("Orrisk/CodeResult").toStdString() +
                  "\" could not be created: a file of that name is in the way.");
}

TEST(DataFolders, ADataFolderThatIsAFileIsNamed)
{
    FakeDesktopSystem system;
    writeFile(system.under("Orrisk"), "not a folder");

    const auto outcome = ensureDataFolders(system.dataLocations());
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().reason, "The folder \"" + system.under("Orrisk").toStdString() +
                                          "\" could not be created: a file of that name is in "
                                          "the way.");
    // The file standing where Orrisk should be is left with its contents untouched.
    EXPECT_EQ(contents(system.under("Orrisk")), "not a folder");
}

class ResultFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every fixture test starts with both data folders in place.
        const auto folders = ensureDataFolders(system.dataLocations());
        ASSERT_TRUE(folders) << folders.error().reason;
    }

    QString result(const char *extension) const
    {
        return system.under(QString("Orrisk/CodeResult/Demo.") + extension);
    }

    std::vector<ResultFile> files(const QByteArray &project, const QByteArray &form) const
    {
        // Written in this order: project, form, workspace, then the answers file with fixed
        // contents "{}\n".
        return {{FilePath(result("ebp")), project},
                {FilePath(result("ebf")), form},
                {FilePath(result("vbw")), workspace},
                {FilePath(result("veltrane.json")), "{}\n"}};
    }

    // As a run writes: with the folder held.
    Expected<void, Failure> write(const QByteArray &project, const QByteArray &form) const
    {
        // A wait of 0 makes the lock fail at once if the folder is held. and_then calls
        // writeResultFiles only when the lock succeeded and hands it the HeldFolder.
        return lockResultFolder(FilePath(folder), 0).and_then([&](const HeldFolder &held) {
            return writeResultFiles(held, files(project, form));
        });
    }

    void expectTheFirstFiles() const
    {
        EXPECT_EQ(contents(result("ebp")), firstProject);
        EXPECT_EQ(contents(result("ebf")), firstForm);
        EXPECT_EQ(contents(result("vbw")), workspace);
        expectNothingElseInTheFolder();
    }

    void expectNothingElseInTheFolder() const
    {
        // Exactly the four result files, so any temporary or lock file left behind fails the
        // check.
        EXPECT_EQ(entries(folder),
                  QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
    }

    FakeDesktopSystem system;
    const QString folder = system.under("Orrisk/CodeResult");
    // Line ends of every kind and no final one: nothing is re-lined.
    const QByteArray workspace{"Workspace\r\nlone LF\nlone CR\r\xe9\x80\xff end"};
    // Bytes above 0x7F and an empty line, which must reach disk unchanged.
    const QByteArray firstProject{"Type=Exe\r\nName=\"Caf\xe9\"\r\n\r\nBytes \x80\x9f\xff\r\n"};
    const QByteArray firstForm{"Form line\r\nApp.End\r\nEnd Sub\r\n"};
};

TEST_F(ResultFiles, WritesEveryFileByteForByte)
{
    const auto outcome = write(firstProject, firstForm);
    ASSERT_TRUE(outcome) << outcome.error().reason;
    expectTheFirstFiles();
    EXPECT_EQ(contents(result("veltrane.json")), "{}\n");
}

TEST_F(ResultFiles, ASecondWriteReplacesTheFiles)
{
    ASSERT_TRUE(write(firstProject, firstForm));

    // A shorter project and an empty form show that replacing truncates: no tail of the longer
    // earlier bytes survives.
    const auto outcome = write("Short\r\n", "");
    ASSERT_TRUE(outcome) << outcome.error().reason;
    EXPECT_EQ(contents(result("ebp")), "Short\r\n");
    EXPECT_EQ(contents(result("ebf")), "");
    expectNothingElseInTheFolder();
}

TEST_F(ResultFiles, AMissingResultFolderIsMade)
{
    // The write recreates the result folder itself when it is gone.
    QDir(folder).removeRecursively();

    const auto outcome = write(firstProject, firstForm);
    ASSERT_TRUE(outcome) << outcome.error().reason;
    expectTheFirstFiles();
}

TEST_F(ResultFiles, AResultFolderThatIsABrokenLinkIsNamedAsOne)
{
    QDir(folder).removeRecursively();
    const QString gone = system.under("gone");
    // The result folder is now a link whose target does not exist.
    ASSERT_TRUE(QFile::link(gone, folder));

    const auto outcome = write(firstProject, firstForm);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().reason, "The folder \"" + folder.toStdString() +
                                          "\" could not be created: it is a link to \"" +
                                          gone.toStdString() +
                                          "\", which does not exist. No result file was written.");
    // The write does not create the link's target.
    EXPECT_FALSE(QFileInfo::exists(gone));
}

// Each result file's name taken by a folder in turn: a failure that root
// meets too. The earlier files stay whole and no temporary file is left.
class ResultFileBlocked : public ResultFiles, public ::testing::WithParamInterface<const char *> {};

TEST_P(ResultFileBlocked, LeavesTheEarlierFilesAsTheyWere)
{
    ASSERT_TRUE(write(firstProject, firstForm));
    const QString blocked = result(GetParam());
    // The blocked file's first bytes are kept so it can be restored. expectTheFirstFiles then
    // shows that the other three, including those written before it in order, were not touched.
    const QByteArray before = contents(blocked);
    QFile::remove(blocked);
    // A folder now takes the name of the parameter's file.
    QDir().mkdir(blocked);

    const auto outcome = write("New", "New");
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().reason, "The file \"" + blocked.toStdString() +
                                          "\" could not be written: a folder of that name is "
                                          "in the way. No result file was written.");
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    QDir().rmdir(blocked);
    writeFile(blocked, before);
    expectTheFirstFiles();
}

INSTANTIATE_TEST_SUITE_P(EachFile, ResultFileBlocked,
                         ::testing::Values("ebp", "ebf", "vbw", "veltrane.json"));

TEST_F(ResultFiles, ALinkInTheResultFolderIsNotWrittenThrough)
{
    ASSERT_TRUE(write(firstProject, firstForm));
    const QString outside = system.under("outside.txt");
    writeFile(outside, "keep me");
    QFile::remove(result("ebp"));
    // The project file becomes a link to a file outside the result folder.
    ASSERT_TRUE(QFile::link(outside, result("ebp")));

    const auto outcome = write("New", "New");
    ASSERT_FALSE(outcome);
    // find(...) == 0 checks that the reason begins with this text.
    EXPECT_EQ(outcome.error().reason.english().find(
                  "The file \"" + result("ebp").toStdString() + "\" is a link to \"" +
                  outside.toStdString() + "\", and Veltrane does not write through links"),
              0u)
        << outcome.error().reason;
    // The link target is untouched and the form keeps its first bytes, so no file was replaced
    // before the refusal.
    EXPECT_EQ(contents(outside), "keep me");
    EXPECT_EQ(contents(result("ebf")), firstForm);
    EXPECT_TRUE(QFileInfo(result("ebp")).isSymLink());
}

// A full disk and a read-only disk, on a small file system of the test's own.
// The folder of a full disk is held before it fills, so that the writing
// fails; a read-only one cannot be held (the lock file is open for writing
// while it is held, which keeps the disk from being made read-only), and the
// lock says why.
TEST_F(ResultFiles, AFullOrReadOnlyDiskKeepsTheEarlierFilesAndSaysWhy)
{
    // Starts from an empty folder for the small file system to be mounted on.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (const bool readOnly : {false, true}) {
        // 256 KiB file system. The lambda returns an empty string when every check passes, or else
        // the first thing that went wrong.
        const auto run = testing::onSmallFileSystem(folder, 256L * 1024, [&](const auto &remount) {
            if (!write(firstProject, firstForm))
                return std::string("the first write failed");
            std::optional<Expected<HeldFolder, Failure>> held;
            if (readOnly) {
                if (!remount())
                    return std::string("the file system could not be made read-only");
            } else {
                // Held before the disk fills, so the later failure comes from writing the files,
                // not from taking the lock.
                held.emplace(lockResultFolder(FilePath(folder), 0));
                if (!*held)
                    return "the folder could not be held: " + (*held).error().reason.english();
                // Fill the disk to its last byte.
                QFile filler(folder + "/filler");
                filler.open(QIODevice::WriteOnly);
                const QByteArray block(4096, 'x');
                // Writes 4096-byte blocks until a write or flush comes up short, leaving no free
                // space.
                while (filler.write(block) == block.size() && filler.flush()) {}
            }
            // Smaller than the writer's buffer: its bytes reach the disk
            // only when the buffer is flushed.
            const QByteArray small(6000, 'n');
            // The full disk is written through the hold taken above; the read-only one goes
            // through write(), whose lock attempt is what fails.
            const auto outcome = held ? writeResultFiles(**held, files(small, small))
                                      : write(small, small);
            if (outcome)
                return std::string("the write reported success");
            // The read-only reason comes from the lock and names the folder; the full-disk reason
            // names the first file, the project.
            const std::string expected = readOnly ? "Nothing can be written in the folder \"" +
                                                        folder.toStdString() +
                                                        "\": read-only file system."
                                                  : "The file \"" + result("ebp").toStdString() +
                                                        "\" could not be written: ";
            const std::string reason = outcome.error().reason.english();
            if (reason.find(expected) != 0 ||
                reason.find("No result file was written.") == std::string::npos)
                return "unexpected message: " + reason;
            if (contents(result("ebp")) != firstProject || contents(result("ebf")) != firstForm ||
                contents(result("vbw")) != workspace)
                return std::string("an earlier result file was changed");
            // The filler is removed and the hold released before listing, so the check shows the
            // hold leaves nothing behind.
            QFile::remove(folder + "/filler");
            held.reset();
            if (entries(folder) !=
                QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}))
                return "left in the folder: " + entries(folder).join(", ").toStdString();
            return std::string();
        });
        // Where the helper cannot set up the small file system, the whole test is skipped.
        if (!run.skipped.empty())
            GTEST_SKIP() << run.skipped;
        EXPECT_EQ(run.failure, "") << (readOnly ? "read-only" : "full");
    }
}

TEST_F(ResultFiles, LaunchOpensTheResultProjectOrSaysWhereItIs)
{
    ASSERT_TRUE(write(firstProject, firstForm));

    EXPECT_TRUE(launchResult(system, FilePath(result("ebp"))));
    // The fake system records each path it was asked to open.
    EXPECT_EQ(system.opened, QStringList{result("ebp")});

    // The fake's opening now fails. The error carries the project path, and the message names the
    // result folder without a trailing separator.
    system.openingFails = true;
    const auto outcome = launchResult(system, FilePath(result("ebp")));
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().project, FilePath(result("ebp")));
    EXPECT_EQ(notOpenedMessage(outcome.error()),
              "The project was written, but no application on this computer could open it. "
              "The result files are in \"" +
                  folder.toStdString() + "\".");
}

} // namespace
} // namespace veltrane
