// `veltrane import`'s steps on disk, over the POSIX system in a temporary
// home with the bundled templates: beside another run in the same folder.
#include "imported_project.h"

#include "answers_file.h"
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "fingerprint.h"
#include "test_files.h"
#include "wizard_run.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::Ending;
using testing::endingOf;
using testing::FakeDesktopSystem;
using testing::WizardRun;

// Two runs in one folder: a project written before, in CodeResult, and an
// import and a CREATE CODE with other answers, the one started at the moment
// the other is about to put a file in place (the writer's seam).
class ImportBesideAnotherRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto ready = ensureDataFolders(system.dataLocations());
        ASSERT_TRUE(ready) << ready.error().reason;
        generateRun.choosePlatform("PocketPC");
        generateRun.wizard.state().programName = "Demo";
        generateRun.addLibrary("mylib.dll");
        ASSERT_EQ(endingOf(generate()), Ending::Written);
        ASSERT_TRUE(QFile::remove(result("Demo.veltrane.json")));
        // What the other run writes: every file but the workspace changes.
        generateRun.wizard.state().licenceText = "Other terms.";
    }

    // As `generate` runs: a file changed by hand is refused, nothing is opened.
    Expected<CreateCodeReport, Failure> generate(int lockWait = 10000, CommitSeam seam = {})
    {
        CreateCodeRequest request;
        request.handEdits = HandEdits::Refuse;
        request.open = false;
        request.lockWait = lockWait;
        request.commitSeam = std::move(seam);
        return generateRun.runCreateCode(std::move(request));
    }

    QString result(const QString &name) const { return system.under("Orrisk/CodeResult/" + name); }
    FilePath project() const { return FilePath(result("Demo.ebp")); }
    QStringList inFolder() const
    {
        return QDir(result("")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    // The answers beside the files record each file as it stands.
    void expectTheRecordToBelongToTheFiles()
    {
        const auto answers = readAnswersFile(FilePath(result("Demo.veltrane.json")));
        ASSERT_TRUE(answers) << answers.error().reason;
        for (const char *extension : {"ebp", "ebf", "vbw"}) {
            EXPECT_EQ(answers->written.at(extension), std::vector<std::string>{fingerprint(contents(
                                                          result(QString("Demo.") + extension)))})
                << extension;
        }
    }

    FakeDesktopSystem system;
    WizardRun generateRun{system};
};

// The import holds the folder from its first look at the files to its
// write: a run that starts once the files are read back cannot write files
// the record would not name, nor one that starts as the answers file goes
// into place sweep that file away as a dead run's.
TEST_F(ImportBesideAnotherRun, ARunStartedWhileTheImportWritesWaitsForIt)
{
    for (const bool asItGoesIntoPlace : {false, true}) {
        SCOPED_TRACE(asItGoesIntoPlace ? "as the answers file goes into place"
                                       : "once the files are read back");
        std::optional<Ending> other;
        QStringList before;
        QStringList after;
        const auto startTheOtherRun = [&] {
            if (other)
                return;
            before = inFolder();
            other = endingOf(generate(0));
            after = inFolder();
        };
        ImportRequest request;
        request.force = true;
        if (asItGoesIntoPlace) {
            request.commitSeam = [&](const FilePath &) -> Expected<void, std::string> {
                startTheOtherRun();
                return {};
            };
        } else {
            request.note = [&](const UserText &) { startTheOtherRun(); };
        }
        const auto imported = importAnswers(project(), system, request);
        ASSERT_TRUE(imported) << imported.error().text;
        EXPECT_TRUE(imported->exact);
        EXPECT_EQ(other, Ending::Busy);
        EXPECT_EQ(after, before);
        EXPECT_EQ(before.filter(QStringLiteral(".veltrane-")).size(), asItGoesIntoPlace ? 1 : 0)
            << before.join(' ').toStdString();
        expectTheRecordToBelongToTheFiles();

        // Once the import is done, the other run finds Veltrane's own files.
        ASSERT_EQ(endingOf(generate()), Ending::Written);
        expectTheRecordToBelongToTheFiles();
        EXPECT_EQ(inFolder(),
                  QStringList({"Demo.ebf", "Demo.ebp", "Demo.vbw", "Demo.veltrane.json"}));
        generateRun.wizard.state().licenceText = "Terms once more.";
    }
}

// An import started while another run writes (given --force, to replace the
// answers there) waits for it, and then reads the files that run wrote.
TEST_F(ImportBesideAnotherRun, AnImportStartedWhileARunWritesWaitsForIt)
{
    ASSERT_TRUE(importAnswers(project(), system, {}));
    std::optional<Expected<ImportReport, ImportFailure>> during;
    QStringList before;
    QStringList after;
    const auto written = generate(10000, [&](const FilePath &) -> Expected<void, std::string> {
        if (!during) {
            before = inFolder();
            ImportRequest request;
            request.force = true;
            request.lockWait = 0;
            during = importAnswers(project(), system, request);
            after = inFolder();
        }
        return {};
    });
    ASSERT_EQ(endingOf(written), Ending::Written) << written.error().reason;
    ASSERT_TRUE(during);
    ASSERT_FALSE(*during);
    EXPECT_EQ(during->error().kind, ImportFailure::Kind::NotWritten);
    EXPECT_EQ(during->error().text.english().rfind(
                  "The result files in \"" + result("").chopped(1).toStdString() +
                      "\" are being written by another run of Veltrane",
                  0),
              0u)
        << during->error().text;
    EXPECT_TRUE(during->error().text.english().ends_with(
        ". No answers file was written: pls try again when it has finished."));
    EXPECT_EQ(after, before);
    expectTheRecordToBelongToTheFiles();

    ImportRequest again;
    const auto kept = importAnswers(project(), system, again);
    ASSERT_FALSE(kept);
    EXPECT_EQ(kept.error().kind, ImportFailure::Kind::AnswersStand);
    again.force = true;
    const auto forced = importAnswers(project(), system, again);
    ASSERT_TRUE(forced) << forced.error().text;
    EXPECT_TRUE(forced->exact);
    expectTheRecordToBelongToTheFiles();
}

} // namespace
} // namespace veltrane
