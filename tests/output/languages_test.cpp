// What the wizard writes is the same bytes in every language it speaks: the
// result files, the answers file with its fingerprints, and the answers file
// that an import writes back. The lines come from the templates and the
// code's own fixed texts, never from a translation.
#include "create_code.h"

#include "data_folder.h"
#include "imported_project.h"
#include "language.h"
#include "pseudo_language.h"
#include "test_files.h"
#include "wizard_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace veltrane {
namespace {

using testing::contents;
using testing::Ending;
using testing::FakeDesktopSystem;
using testing::WizardRun;
using testing::writeFile;

// Each file of every run, by "<platform>/<file>".
using Written = std::map<std::string, QByteArray>;

// The golden runs, one per template set and one with the runtime: CREATE
// CODE, then the import of the project it wrote.
Written writtenByTheGoldenRuns()
{
    Written written;
    for (const char *name : {"PocketPC", "WinCE 2.11", "CE HPC Pro", "PC 2000", "runtime"}) {
        const bool runtime = name == std::string("runtime");
        FakeDesktopSystem system;
        EXPECT_TRUE(ensureDataFolders(system.dataLocations()));
        for (const char *file : {"Basic.exe", "Tool.exe", "a.dll", "b.dll"})
            writeFile(system.under(QString("Orrisk/PPC/Arm/") + file), "x");
        WizardRun run(system);
        run.choosePlatform(runtime ? "PocketPC" : name);
        run.chooseProcessor("Arm");
        run.state().programName = "Demo";
        if (runtime)
            run.tickRuntime();
        for (const char *library : {"mylib.dll", "Demo Tools.dll"})
            run.addLibrary(library);
        run.applyMove("data.txt", "\\Temp\\");
        EXPECT_EQ(run.create(), Ending::Written) << name;

        const QDir result(system.under("Orrisk/CodeResult"));
        for (const QString &file : result.entryList(QDir::Files, QDir::Name))
            written[std::string(name) + "/" + file.toStdString()] = contents(result.filePath(file));
        ImportRequest request;
        request.force = true;
        const auto imported = importAnswers(FilePath(result.filePath("Demo.ebp")), system, request);
        EXPECT_TRUE(imported) << name << ": " << imported.error().text;
        written[std::string(name) + "/imported"] = contents(result.filePath("Demo.veltrane.json"));
    }
    return written;
}

class InEveryLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "languages_test";
        static char *argv[] = {name, nullptr};
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    static void TearDownTestSuite() { application.reset(); }

    static std::unique_ptr<QCoreApplication> application;
};
std::unique_ptr<QCoreApplication> InEveryLanguage::application;

TEST_F(InEveryLanguage, TheGoldenRunsWriteTheSameBytes)
{
    const Written english = writtenByTheGoldenRuns();
    ASSERT_EQ(english.size(), 25u); // five runs of four files, and the import's answers
    for (const char *language : {"it", "de", "pseudo"}) {
        std::unique_ptr<QTranslator> translation;
        if (language == std::string("pseudo")) {
            translation = std::make_unique<testing::PseudoTranslator>();
        } else {
            translation = std::make_unique<QTranslator>();
            ASSERT_TRUE(translation->load(
                QStringLiteral(VELTRANE_QM_DIR "/veltrane_%1.qm").arg(QLatin1String(language))));
        }
        QCoreApplication::installTranslator(translation.get());
        const Written translated = writtenByTheGoldenRuns();
        QCoreApplication::removeTranslator(translation.get());

        ASSERT_EQ(translated.size(), english.size()) << language;
        for (const auto &[file, bytes] : english)
            EXPECT_EQ(translated.at(file), bytes) << language << ": " << file;
    }
}

} // namespace
} // namespace veltrane
