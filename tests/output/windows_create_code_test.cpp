// CREATE CODE writing in Windows' terms: result files replaced whole, and
// one that another program holds, or that is read-only, reported without
// touching the others.
#include "create_code.h"
#include "create_code_ending.h"
#include "data_folder.h"
#include "messages.h"
#include "recording_messages.h"
#include "test_files.h"
#include "windows_system.h"
#include "wizard.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

namespace veltrane {
namespace {

using testing::contents;

// CREATE CODE on Windows, with a temporary folder as the data folder: result
// files are replaced whole, and one that another program holds is reported
// without touching the others.
class WindowsCreateCode : public ::testing::Test {
protected:
    WindowsCreateCode() : wizard(system, messages) {}

    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        system.setDataLocations(dataLocationsIn(FilePath(data.path()), system));
        wizard.start();
        const auto ready = ensureDataFolders(system.dataLocations());
        ASSERT_TRUE(ready) << ready.error().reason;
        wizard.state().platformText = "PocketPC";
        ASSERT_TRUE(wizard.choosePlatform());
    }

    // The failure's reason is shown, as the window shows it.
    bool writeFiles(const std::string &name, const std::string &licence)
    {
        wizard.state().programName = name;
        wizard.state().licenceText = licence;
        return testing::createCodeShowingFailure(wizard, system, messages);
    }

    QString result(const QString &file) const { return data.filePath("CodeResult/" + file); }

    QStringList resultFolder() const
    {
        return QDir(data.filePath("CodeResult"))
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    QTemporaryDir data;
    WindowsSystem system;
    testing::RecordingMessages messages;
    Wizard wizard;
};

TEST_F(WindowsCreateCode, NamesThatTheWizardTakesAreWrittenAndReplaced)
{
    const std::vector<std::string> names{
        "My Demo",                           // a blank
        "Caf\xe9 \x80",                      // ANSI characters
        "v1.2.final", std::string(241, 'n'), // the longest name; the path is past MAX_PATH
    };
    for (const std::string &name : names) {
        ASSERT_TRUE(writeFiles(name, "First licence")) << name << ": " << messages.texts().back();
        ASSERT_TRUE(writeFiles(name, "Second")) << name << ": " << messages.texts().back();

        const QString shown = QString::fromStdString(system.fromCodePage(name));
        EXPECT_TRUE(contents(result(shown + ".ebf")).contains("Second")) << name;
        EXPECT_FALSE(contents(result(shown + ".ebf")).contains("First")) << name;
        for (const char *extension : {".ebp", ".vbw", ".veltrane.json"})
            EXPECT_TRUE(QFileInfo::exists(result(shown + extension))) << name << extension;
    }
    EXPECT_EQ(resultFolder().size(), 4 * static_cast<int>(names.size())) << "temporary files left";
    EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

TEST_F(WindowsCreateCode, AResultFileInUseOrReadOnlyIsReportedAndKept)
{
    struct Case {
        const char *what;
        DWORD share; // of the other program's handle
        bool readOnly;
        // Held without sharing, the file cannot even be read: it cannot be
        // compared, so it is kept as a file changed by hand would be.
        bool unreadable;
    };
    const Case cases[] = {
        {"open in another program", 0, false, true},
        {"open for reading, shared", FILE_SHARE_READ | FILE_SHARE_WRITE, false, false},
        {"read-only", 0, true, false},
    };
    ASSERT_TRUE(writeFiles("Demo", "Kept"));
    const QStringList written = resultFolder();
    const QByteArray form = contents(result("Demo.ebf"));
    // A project template of another line, so that the project file, the
    // one held, is to be replaced.
    const QString projectTemplate = data.filePath("CodeBase/SetInstalP.ebp");
    testing::writeFile(projectTemplate, contents(projectTemplate) + "' changed\r\n");
    ASSERT_TRUE(wizard.choosePlatform());
    for (const auto &c : cases) {
        messages.shown.clear();
        // The form file, which the new licence changes: a file that is not
        // to change is not written, and nothing keeps it.
        const QString kept = result("Demo.ebf");
        const std::wstring native = QDir::toNativeSeparators(kept).toStdWString();
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.readOnly) {
            ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            held = CreateFileW(native.c_str(), GENERIC_READ, c.share, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE) << c.what;
        }

        const bool wrote = writeFiles("Demo", "New");
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
        SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);

        EXPECT_FALSE(wrote) << c.what;
        ASSERT_EQ(messages.shown.size(), 1u) << c.what;
        const Message &said = messages.shown.front();
        if (c.unreadable) {
            EXPECT_NE(said.text.english().find("Demo.ebf cannot be read"), std::string::npos)
                << c.what << ": " << said.text;
        } else {
            EXPECT_NE(said.text.english().find(QDir::toNativeSeparators(kept).toStdString()),
                      std::string::npos)
                << c.what << ": " << said.text;
        }
        EXPECT_EQ(contents(kept), form) << c.what;
        EXPECT_EQ(resultFolder(), written) << c.what;
    }
}

// A run replaces only the files that change: one that another program reads
// and that stays as it is does not stop the others.
TEST_F(WindowsCreateCode, AFileOpenElsewhereThatStaysAsItIsStopsNothing)
{
    ASSERT_TRUE(writeFiles("Demo", "First"));
    const std::wstring project = QDir::toNativeSeparators(result("Demo.ebp")).toStdWString();
    const HANDLE held = CreateFileW(project.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const bool wrote = writeFiles("Demo", "Second");
    CloseHandle(held);
    EXPECT_TRUE(wrote) << messages.texts().front();
    EXPECT_TRUE(contents(result("Demo.ebf")).contains("Second"));
}

} // namespace
} // namespace veltrane
