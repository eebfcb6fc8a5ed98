// The Windows system on a real Windows system (or Wine): drives, backslash
// paths, the ANSI code page, listing, replacing result files and opening a
// document through its association.
#include "codepage_1252.h"
#include "test_files.h"
#include "windows_system.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace veltrane {
namespace {

using testing::contents;
using testing::everyByte;
using testing::writeFile;

// Where the current folder stands while a test runs; put back afterwards.
class CurrentFolder {
public:
    CurrentFolder() : saved_(QDir::currentPath()) {}
    ~CurrentFolder() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

// A backslash path of the wizard for a folder that Qt names.
std::string wizardPath(const QString &qtPath)
{
    return QDir::toNativeSeparators(qtPath).toStdString();
}

TEST(WindowsSystem, WorkDriveIsTheDriveCurrentAtTheStart)
{
    // A drive other than C: that the tests may write to; scripts/test-windows
    // maps one for Wine.
    const char *scratch = std::getenv("VELTRANE_TEST_DRIVE");
    if (scratch == nullptr || std::string(scratch).size() != 2)
        GTEST_SKIP() << "VELTRANE_TEST_DRIVE (e.g. D:) names no drive to start from";
    const std::string drive(scratch);
    CurrentFolder keep;

    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(drive + "\\")));
    WindowsSystem started;
    EXPECT_EQ(started.currentDrive(), drive);
    EXPECT_EQ(started.nativePath(drive + "\\Orrisk\\CodeBase\\").native(),
              QString::fromStdString(drive + "\\Orrisk\\CodeBase\\"));

    // Taken once: a later change of the current drive changes no path.
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("C:/")));
    EXPECT_EQ(started.currentDrive(), drive);
    EXPECT_EQ(WindowsSystem().currentDrive(), "C:");
}

TEST(WindowsSystem, NativePathIsTheBackslashPathWithRunsOfBackslashesAsOne)
{
    struct Case {
        const char *wizardPath;
        const char *native;
    };
    const Case cases[] = {
        {"D:\\Orrisk\\CodeBase\\SetInstalP.ebp", "D:\\Orrisk\\CodeBase\\SetInstalP.ebp"},
        {"D:\\\\Orrisk\\\\\\CodeResult\\Demo.ebp", "D:\\Orrisk\\CodeResult\\Demo.ebp"},
        {"C:\\Orrisk\\PPC\\\\", "C:\\Orrisk\\PPC\\"}, // no processor chosen
        {"\\\\server\\share\\Orrisk\\", "\\\\server\\share\\Orrisk\\"},
        // ANSI bytes become the characters they stand for.
        {"D:\\Orrisk\\CodeResult\\Caf\xe9 \x80.ebp", "D:\\Orrisk\\CodeResult\\Café €.ebp"},
    };
    WindowsSystem system;
    for (const auto &c : cases) {
        EXPECT_EQ(system.nativePath(c.wizardPath).native().toStdString(), c.native) << c.wizardPath;
        EXPECT_EQ(system.displayPath(c.wizardPath), c.native) << c.wizardPath;
    }
}

// Templates written on one system read the same on the other: the ANSI code
// page of Windows (1252 in Western Europe and America, and Wine's default)
// maps every byte as the code page built in for other systems does.
TEST(WindowsSystem, AnsiCodePageReadsAndWritesAsWindows1252)
{
    ASSERT_EQ(GetACP(), 1252u) << "the system's ANSI code page is not Windows-1252";
    WindowsSystem system;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string text = system.fromCodePage(one);
        EXPECT_EQ(text, cp1252::decode(one)) << "byte " << byte;
        const auto back = system.toCodePage(text);
        ASSERT_TRUE(back) << "byte " << byte << ": " << back.error();
        EXPECT_EQ(*back, one) << "byte " << byte;
    }
}

TEST(WindowsSystem, RefusesWhatTheCodePageCannotHoldInsteadOfAnApproximation)
{
    WindowsSystem system;
    struct Case {
        const char *text;
        const char *named;
    };
    // Windows would write "a" for "ā" unless told not to.
    const Case cases[] = {
        {"Café ā", "\"ā\" (U+0101)"},
        {"Done ✓", "\"✓\" (U+2713)"},
        {"Smile 😀", "\"😀\" (U+1F600)"},
    };
    for (const auto &c : cases) {
        const auto result = system.toCodePage(c.text);
        ASSERT_FALSE(result) << c.text;
        EXPECT_EQ(result.error(), std::string("The character ") + c.named +
                                      " cannot be written in the Windows code page "
                                      "(Windows-1252). Pls replace it.");
    }
}

TEST(WindowsSystem, ListsPlainVisibleFilesInByteOrder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char *name :
         {"b.dll", "A.DLL", "Zeta.exe", "é.dll", "✓.dll", "hidden.dll", "system.dll"})
        writeFile(folder.filePath(QString::fromUtf8(name)), "x");
    QDir(folder.path()).mkdir("sub.dll");
    const auto setAttribute = [&](const char *name, DWORD attribute) {
        const std::wstring path = QDir::toNativeSeparators(folder.filePath(name)).toStdWString();
        ASSERT_TRUE(SetFileAttributesW(path.c_str(), attribute));
    };
    setAttribute("hidden.dll", FILE_ATTRIBUTE_HIDDEN);
    setAttribute("system.dll", FILE_ATTRIBUTE_SYSTEM);

    WindowsSystem system;
    // In UTF-8, also "✓.dll", which the code page cannot hold: the wizard
    // tells the user why it leaves that one out.
    const std::vector<std::string> expected{"A.DLL", "Zeta.exe", "b.dll", "é.dll", "✓.dll"};
    const std::string path = wizardPath(folder.path());
    EXPECT_EQ(system.listFiles(path + "\\"), expected);
    EXPECT_EQ(system.listFiles(path + "\\\\"), expected);
    EXPECT_EQ(system.listFiles(path), expected);
    EXPECT_TRUE(system.listFiles(path + "\\Missing\\").empty());
}

TEST(WindowsSystem, CountsFileNamesInUtf16Units)
{
    WindowsSystem system;
    EXPECT_EQ(system.fileNameLength("Demo"), 4u);
    EXPECT_EQ(system.fileNameLength(std::string(130, '\xE9')), 130u);
}

TEST(WindowsSystem, ReadsWholeFilesAndSaysWhyNot)
{
    QTemporaryDir folder;
    const QByteArray all = everyByte();
    writeFile(folder.filePath("Caf\u00e9.ebp"), all);
    WindowsSystem system;
    const std::string path = wizardPath(folder.path());

    const auto read = system.readFile(path + "\\\\Caf\xe9.ebp");
    ASSERT_TRUE(read) << read.error().reason;
    EXPECT_EQ(*read, all.toStdString());

    const auto missing = system.readFile(path + "\\None.ebp");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, ReadError::Kind::Missing);
    EXPECT_EQ(missing.error().reason, "the file does not exist");
    const auto aFolder = system.readFile(path);
    ASSERT_FALSE(aFolder);
    EXPECT_EQ(aFolder.error().kind, ReadError::Kind::Folder);
    EXPECT_EQ(aFolder.error().reason, "it is a folder, not a file");
}

// Registers a document type whose "open" runs the recorder built beside this
// test, and takes it away afterwards. Windows reads the classes of the current
// user; Wine reads only the machine's, which it lets anybody write.
class Association {
public:
    Association(const std::wstring &extension, const std::wstring &command)
        : extension_(L"Software\\Classes\\" + extension)
    {
        set(extension_, L"Veltrane.TestDocument");
        set(ProgId + std::wstring(L"\\shell\\open\\command"), command);
        HKEY seen = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, extension.c_str(), 0, KEY_READ, &seen) ==
            ERROR_SUCCESS) {
            RegCloseKey(seen);
            return;
        }
        remove();
        root_ = HKEY_LOCAL_MACHINE;
        set(extension_, L"Veltrane.TestDocument");
        set(ProgId + std::wstring(L"\\shell\\open\\command"), command);
    }
    ~Association() { remove(); }

private:
    static constexpr const wchar_t *ProgId = L"Software\\Classes\\Veltrane.TestDocument";

    void set(const std::wstring &key, const std::wstring &value)
    {
        HKEY handle = nullptr;
        ASSERT_EQ(RegCreateKeyExW(root_, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                                  &handle, nullptr),
                  ERROR_SUCCESS);
        const auto bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        RegSetValueExW(handle, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                       bytes);
        RegCloseKey(handle);
    }

    void remove()
    {
        RegDeleteTreeW(root_, extension_.c_str());
        RegDeleteTreeW(root_, ProgId);
    }

    HKEY root_ = HKEY_CURRENT_USER;
    std::wstring extension_;
};

QString besideThisProgram(const QString &name)
{
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(self)).dir().filePath(name);
}

TEST(WindowsSystem, OpensADocumentWithItsAssociatedApplication)
{
    const QString recorder = QDir::toNativeSeparators(besideThisProgram("open_recorder.exe"));
    ASSERT_TRUE(QFileInfo::exists(recorder)) << recorder.toStdString();
    Association association(L".veltranetest", L"\"" + recorder.toStdWString() + L"\" \"%1\"");
    QTemporaryDir folder;
    const QString document = folder.filePath("My Demo.veltranetest");
    writeFile(document, "document");
    WindowsSystem system;

    ASSERT_TRUE(system.openDocument(FilePath(document)));
    // The application gets the path as one argument, blank and all.
    const QString record = folder.filePath("opened.txt");
    QDeadlineTimer deadline(20000);
    while (!QFileInfo::exists(record) && !deadline.hasExpired())
        QThread::msleep(50);
    EXPECT_EQ(contents(record), QDir::toNativeSeparators(document).toUtf8());

    const QString unknown = folder.filePath("Demo.veltranenone");
    writeFile(unknown, "document");
    EXPECT_FALSE(system.openDocument(FilePath(unknown)));
}

} // namespace
} // namespace veltrane
