/*
 * Tests PosixPlatform, which maps the wizard's backslash paths onto a POSIX home folder. The work
 * drive "~" and the runtime root "C:\Orrisk" both resolve under the home passed to the
 * constructor. The tests cover listing, reading and existence checks, and converting user text
 * through the code page. Tests that touch disk use FakeDesktopPlatform, whose under() gives a real
 * path inside its home, and the local writeFile helper puts files there.
 */
#include "fake_desktop_platform.h"
#include "posix_platform.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::FakeDesktopPlatform;

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, so a file can be written deep inside a fresh fake home.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

TEST(PosixPlatform, WorkDriveIsTheHomeFolder)
{
    // On POSIX the work drive is the literal "~", so wizard paths built from it start with "~\"
    // and map back to the constructor's home.
    EXPECT_EQ(PosixPlatform("/home/me").currentDrive(), "~");
}

TEST(PosixPlatform, NativePath)
{
    struct Case {
        const char *wizardPath;
        const char *native;
    };
    // Runs of backslashes collapse to one slash and a trailing separator is dropped. The drive
    // letter matches in either case, but only a whole "Orrisk" component after "C:" is mapped. Any
    // other path only has its backslashes turned into slashes.
    const Case cases[] = {
        {"~", "/home/me"},
        {"~\\", "/home/me"},
        {"~\\Orrisk\\CodeBase\\SetInstalP.ebp", "/home/me/Orrisk/CodeBase/SetInstalP.ebp"},
        {"~\\Orrisk\\CodeResult\\", "/home/me/Orrisk/CodeResult"},
        {"~\\\\Orrisk\\\\\\CodeResult\\\\Demo.ebp", "/home/me/Orrisk/CodeResult/Demo.ebp"},
        // The runtime root stands for the same data folder.
        {"C:\\Orrisk\\PPC\\Arm\\", "/home/me/Orrisk/PPC/Arm"},
        {"c:\\Orrisk\\PPC\\Arm\\Basic.exe", "/home/me/Orrisk/PPC/Arm/Basic.exe"},
        {"C:\\Orrisk\\PPC\\\\", "/home/me/Orrisk/PPC"},   // no processor chosen
        {"C:\\Orrisk", "/home/me/Orrisk"},
        // Only the runtime root and the work drive are mapped.
        {"C:\\OrriskOld\\x", "C:/OrriskOld/x"},
        {"D:\\Orrisk\\x", "D:/Orrisk/x"},
        {"~other\\x", "~other/x"},
        // Code-page bytes become the characters they stand for.
        {"~\\Orrisk\\CodeResult\\Caf\xe9.ebp", "/home/me/Orrisk/CodeResult/Café.ebp"},
    };
    PosixPlatform platform("/home/me");
    for (const auto &c : cases) {
        EXPECT_EQ(platform.nativePath(c.wizardPath).toStdString(), c.native) << c.wizardPath;
        // For every case displayPath gives the same text as nativePath.
        EXPECT_EQ(platform.displayPath(c.wizardPath), c.native) << c.wizardPath;
    }
}

// Listing sorts by raw bytes, so "B.dll" < "Zeta.exe" < "a.DLL", and the UTF-8 names (lead bytes
// above 0x7F) come last. Hidden files, subfolders and dangling links are left out; a link to an
// existing file is kept.
TEST(PosixPlatform, ListsPlainFilesInByteOrder)
{
    FakeDesktopPlatform platform;
    const QString folder = platform.under("Orrisk/PPC/Arm");
    for (const char *name : {"b.dll", "B.dll", "a.DLL", "Zeta.exe", "é.dll", ".hidden", "✓.dll"})
        writeFile(folder + "/" + QString::fromUtf8(name), "x");
    QDir(folder).mkdir("sub.dll");
    ASSERT_TRUE(QFile::link(folder + "/b.dll", folder + "/link.dll"));
    ASSERT_TRUE(QFile::link(folder + "/gone.dll", folder + "/dead.dll"));

    // In UTF-8, also "✓.dll", which the code page cannot hold: the wizard
    // tells the user why it leaves that one out.
    const std::vector<std::string> expected{"B.dll", "Zeta.exe", "a.DLL", "b.dll",
                                            "link.dll", "é.dll", "✓.dll"};
    EXPECT_EQ(platform.listFiles("C:\\Orrisk\\PPC\\Arm\\"), expected);
    // The same folder, reached through the work drive with a doubled separator, lists identically.
    EXPECT_EQ(platform.listFiles("~\\Orrisk\\PPC\\\\Arm\\"), expected);
    // A folder that does not exist lists as empty rather than failing.
    EXPECT_TRUE(platform.listFiles("C:\\Orrisk\\PPC\\Sh3\\").empty());
}

TEST(PosixPlatform, ReadsWholeFilesAndSaysWhyNot)
{
    FakeDesktopPlatform platform;
    QByteArray all;
    for (int byte = 0; byte < 256; ++byte)
        all += static_cast<char>(byte);
    // Holds every byte value 0 to 255, so any byte translated or dropped on reading would show.
    writeFile(platform.under("Orrisk/CodeBase/All.ebp"), all);

    const auto read = platform.readFile("~\\Orrisk\\CodeBase\\All.ebp");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.bytes, all.toStdString());
    EXPECT_TRUE(platform.fileExists("~\\Orrisk\\CodeBase\\All.ebp"));

    const auto missing = platform.readFile("~\\Orrisk\\CodeBase\\None.ebp");
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "the file does not exist");
    EXPECT_FALSE(platform.fileExists("~\\Orrisk\\CodeBase\\None.ebp"));

    // A folder gets its own reason, and fileExists is false for it as well as for a missing path.
    const auto folder = platform.readFile("~\\Orrisk\\CodeBase");
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.error, "it is a folder, not a file");
    EXPECT_FALSE(platform.fileExists("~\\Orrisk\\CodeBase"));
}

TEST(PosixPlatform, ConvertsUserTextThroughTheCodePage)
{
    PosixPlatform platform("/home/me");
    EXPECT_EQ(platform.toCodePage("Café").bytes, "Caf\xe9");
    EXPECT_EQ(platform.fromCodePage("Caf\xe9 \x80"), "Café €");
    const auto refused = platform.toCodePage("Done ✓");
    EXPECT_FALSE(refused.ok);
    // The refusal names the character that does not fit and its code point.
    EXPECT_NE(refused.error.find("\"✓\" (U+2713)"), std::string::npos);
}

TEST(PosixPlatform, CountsFileNamesInUtf8Bytes)
{
    PosixPlatform platform("/home/me");
    EXPECT_EQ(platform.fileNameLength("Demo"), 4u);
    // Each 0xE9 byte becomes two UTF-8 bytes, so 130 bytes count as 260.
    EXPECT_EQ(platform.fileNameLength(std::string(130, '\xE9')), 260u);
    // Code-page byte 0x80 becomes a three-byte UTF-8 character.
    EXPECT_EQ(platform.fileNameLength("\x80"), 3u) << "the euro sign";
}

} // namespace
} // namespace veltrane
