#include "result_writer.h"

#include "code_assembly.h"
#include "fake_desktop_platform.h"
#include "platform_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::FakeDesktopPlatform;

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The template sets as they are in the source tree.
QStringList repositoryTemplates()
{
    return QDir(VELTRANE_TEMPLATES_DIR)
        .entryList({"SetInstal*.ebp", "SetInstal*.ebf", "SetInstal*.vbw"}, QDir::Files,
                   QDir::Name);
}

TEST(DataFolders, CodeBaseIsMadeFromTheBundledTemplatesOnce)
{
    const QStringList bundled = repositoryTemplates();
    ASSERT_FALSE(bundled.isEmpty()) << "no template sets in " << VELTRANE_TEMPLATES_DIR;
    FakeDesktopPlatform platform;

    const auto first = ensureDataFolders(platform, "~");
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.error.empty());
    const QString codeBase = platform.under("Orrisk/CodeBase");
    ASSERT_EQ(entries(codeBase), bundled);
    for (const QString &name : bundled) {
        const QString copy = codeBase + "/" + name;
        EXPECT_EQ(contents(copy), contents(QString(VELTRANE_TEMPLATES_DIR) + "/" + name))
            << name.toStdString();
        // Meant to be edited, though it comes out of read-only resources.
        EXPECT_TRUE(QFileInfo(copy).permissions() & QFile::WriteOwner) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo(platform.under("Orrisk/CodeResult")).isDir());

    // The user's edits and removals stand; only a missing CodeResult comes back.
    const QString edited = codeBase + "/" + bundled.first();
    writeFile(edited, "edited\r\n");
    QFile::remove(codeBase + "/" + bundled.last());
    QDir(platform.under("Orrisk/CodeResult")).removeRecursively();

    const auto again = ensureDataFolders(platform, "~");
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(contents(edited), "edited\r\n");
    EXPECT_FALSE(QFileInfo::exists(codeBase + "/" + bundled.last()));
    EXPECT_TRUE(QFileInfo(platform.under("Orrisk/CodeResult")).isDir());
}

TEST(DataFolders, AFileInTheWayIsNamed)
{
    FakeDesktopPlatform platform;
    QDir().mkpath(platform.under("Orrisk"));
    writeFile(platform.under("Orrisk/CodeResult"), "not a folder");

    const auto outcome = ensureDataFolders(platform, "~");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "The folder \"" + platform.under("Orrisk/CodeResult").toStdString() +
                                 "\" could not be created: a file of that name is in the way.");
}

TEST(DataFolders, AFailedFillLeavesNoHalfCodeBase)
{
    FakeDesktopPlatform platform;
    writeFile(platform.under("Orrisk"), "not a folder");

    const auto outcome = ensureDataFolders(platform, "~");
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.error.find("The folder \"" +
                                 platform.under("Orrisk/CodeBase").toStdString() +
                                 "\" could not be created: "),
              std::string::npos)
        << outcome.error;
    EXPECT_EQ(contents(platform.under("Orrisk")), "not a folder");
}

class ResultFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto folders = ensureDataFolders(platform, "~");
        ASSERT_TRUE(folders.ok) << folders.error;
        // A workspace template of our own, with line ends of every kind and
        // no final one: the copy must not be re-lined.
        writeFile(platform.under("Orrisk/CodeBase/SetInstalP.vbw"), workspace);
    }

    GeneratedFiles generated(LineList project, LineList form) const
    {
        const std::string folder = std::string("~") + CodeResultFolder;
        return {folder,
                folder + "Demo.ebp",
                std::move(project),
                folder + "Demo.ebf",
                std::move(form),
                "~" + PlatformTable::find("PocketPC")->workspaceTemplate(),
                folder + "Demo.vbw"};
    }

    QString result(const char *extension) const
    {
        return platform.under(QString("Orrisk/CodeResult/Demo.") + extension);
    }

    void expectNothingElseInTheFolders() const
    {
        EXPECT_EQ(entries(platform.under("Orrisk")), QStringList({"CodeBase", "CodeResult"}));
        EXPECT_EQ(entries(platform.under("Orrisk/CodeResult")),
                  QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw"}));
    }

    FakeDesktopPlatform platform;
    const QByteArray workspace{"Workspace\r\nlone LF\nlone CR\r\xe9\x80\xff end"};
    const LineList firstProject{"Type=Exe", "Name=\"Caf\xe9\"", "", "Bytes \x80\x9f\xff"};
    const LineList firstForm{"Form line", "App.End", "End Sub"};
};

TEST_F(ResultFiles, WritesTheThreeFilesByteForByte)
{
    const auto outcome = WriteResultFiles(platform, generated(firstProject, firstForm));
    ASSERT_TRUE(outcome.ok) << outcome.error;

    EXPECT_EQ(contents(result("ebp")),
              QByteArray("Type=Exe\r\nName=\"Caf\xe9\"\r\n\r\nBytes \x80\x9f\xff\r\n"));
    EXPECT_EQ(contents(result("ebf")), QByteArray("Form line\r\nApp.End\r\nEnd Sub\r\n"));
    EXPECT_EQ(contents(result("vbw")), workspace);
    expectNothingElseInTheFolders();
}

TEST_F(ResultFiles, ASecondWriteReplacesTheFiles)
{
    ASSERT_TRUE(WriteResultFiles(platform, generated(firstProject, firstForm)).ok);
    writeFile(platform.under("Orrisk/CodeBase/SetInstalP.vbw"), "New workspace\r\n");

    const auto outcome = WriteResultFiles(platform, generated({"Short"}, {}));
    ASSERT_TRUE(outcome.ok) << outcome.error;

    EXPECT_EQ(contents(result("ebp")), "Short\r\n");
    EXPECT_EQ(contents(result("ebf")), "");
    EXPECT_EQ(contents(result("vbw")), "New workspace\r\n");
    expectNothingElseInTheFolders();
}

TEST_F(ResultFiles, AMissingResultFolderIsMade)
{
    QDir(platform.under("Orrisk/CodeResult")).removeRecursively();

    const auto outcome = WriteResultFiles(platform, generated(firstProject, firstForm));
    ASSERT_TRUE(outcome.ok) << outcome.error;
    expectNothingElseInTheFolders();
}

TEST_F(ResultFiles, AMissingWorkspaceTemplateIsRefusedBeforeWriting)
{
    ASSERT_TRUE(WriteResultFiles(platform, generated(firstProject, firstForm)).ok);
    const QString template_ = platform.under("Orrisk/CodeBase/SetInstalP.vbw");
    QFile::remove(template_);

    const auto outcome = WriteResultFiles(platform, generated({"Other"}, {"Other"}));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error.find("The workspace template \"" + template_.toStdString() +
                                 "\" is missing from the CodeBase folder. No result file was "
                                 "written."),
              0u)
        << outcome.error;
    EXPECT_EQ(contents(result("ebp")).left(9), "Type=Exe\r");
    EXPECT_EQ(contents(result("ebf")), "Form line\r\nApp.End\r\nEnd Sub\r\n");
    EXPECT_EQ(contents(result("vbw")), workspace);
}

// Each result file's name taken by a folder in turn: a failure that root
// meets too. The earlier files stay whole and no temporary file is left.
class ResultFileBlocked : public ResultFiles, public ::testing::WithParamInterface<const char *> {};

TEST_P(ResultFileBlocked, LeavesTheEarlierFilesAsTheyWere)
{
    ASSERT_TRUE(WriteResultFiles(platform, generated(firstProject, firstForm)).ok);
    const QByteArray project = contents(result("ebp"));
    const QByteArray form = contents(result("ebf"));
    const QString blocked = result(GetParam());
    QFile::remove(blocked);
    QDir().mkdir(blocked);

    const auto outcome = WriteResultFiles(platform, generated({"New"}, {"New"}));
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error, "The file \"" + blocked.toStdString() +
                                 "\" could not be written: Filename refers to a directory. "
                                 "The earlier result files are unchanged.");

    for (const char *extension : {"ebp", "ebf", "vbw"}) {
        if (result(extension) == blocked)
            EXPECT_TRUE(QFileInfo(blocked).isDir());
        else if (QString(extension) == "ebp")
            EXPECT_EQ(contents(result(extension)), project);
        else if (QString(extension) == "ebf")
            EXPECT_EQ(contents(result(extension)), form);
        else
            EXPECT_EQ(contents(result(extension)), workspace);
    }
    expectNothingElseInTheFolders();
}

INSTANTIATE_TEST_SUITE_P(EachFile, ResultFileBlocked, ::testing::Values("ebp", "ebf", "vbw"));

TEST_F(ResultFiles, LaunchOpensTheResultProject)
{
    const auto files = generated(firstProject, firstForm);
    ASSERT_TRUE(WriteResultFiles(platform, files).ok);

    EXPECT_TRUE(launchResult(platform, files).ok);
    EXPECT_EQ(platform.opened, std::vector<std::string>{"~\\Orrisk\\CodeResult\\Demo.ebp"});

    platform.openingFails = true;
    const auto outcome = launchResult(platform, files);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.error,
              "The project was written, but no application on this computer could open it. "
              "The result files are in \"" +
                  platform.under("Orrisk/CodeResult").toStdString() + "\".");
    expectNothingElseInTheFolders();
}

} // namespace
} // namespace veltrane
