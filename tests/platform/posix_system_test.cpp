#include "posix_system.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

using testing::everyByte;
using testing::writeFile;

struct TemporaryHome {
    QTemporaryDir home;
};

// The POSIX system over a fresh, empty home folder of its own.
class SystemInHome : private TemporaryHome, public PosixSystem {
public:
    SystemInHome() : PosixSystem(home.path()) {}

    QString under(const QString &relative) const { return QDir(homeFolder()).filePath(relative); }
};

TEST(PosixSystem, WorkDriveIsTheHomeFolder)
{
    EXPECT_EQ(PosixSystem("/home/me").currentDrive(), "~");
}

struct PathCase {
    const char *wizardPath;
    const char *native;
};

TEST(PosixSystem, NativePathIsTheWizardPathInThisSystemsSyntax)
{
    const PathCase cases[] = {
        {"~", "/home/me"},
        {"~\\", "/home/me"},
        {"~\\Orrisk\\CodeBase\\SetInstalP.ebp", "/home/me/Orrisk/CodeBase/SetInstalP.ebp"},
        {"~\\Orrisk\\CodeResult\\", "/home/me/Orrisk/CodeResult"},
        {"~\\\\Orrisk\\\\\\CodeResult\\\\Demo.ebp", "/home/me/Orrisk/CodeResult/Demo.ebp"},
        // Only the work drive stands for a folder.
        {"C:\\OrriskOld\\x", "C:/OrriskOld/x"},
        {"D:\\Orrisk\\x", "D:/Orrisk/x"},
        {"~other\\x", "~other/x"},
        // Code-page bytes become the characters they stand for.
        {"~\\Orrisk\\CodeResult\\Caf\xe9.ebp", "/home/me/Orrisk/CodeResult/Café.ebp"},
    };
    PosixSystem system("/home/me");
    for (const auto &c : cases) {
        EXPECT_EQ(system.nativePath(c.wizardPath).qt().toStdString(), c.native) << c.wizardPath;
        EXPECT_EQ(system.displayPath(c.wizardPath), c.native) << c.wizardPath;
    }
}

TEST(PosixSystem, FoldersOfTheDataLocationsTakeThePlaceOfTheirWizardPaths)
{
    PosixSystem system("/home/me");
    system.setDataLocations({{"~\\Orrisk", FilePath("/data")},
                             {"C:\\Orrisk", FilePath("/runtime")},
                             {"~\\Orrisk\\CodeBase", FilePath("/templates")},
                             {"~\\Orrisk\\CodeResult", FilePath("/my\\results")}});
    const PathCase cases[] = {
        // The folder that holds the path most closely.
        {"~\\Orrisk\\CodeBase\\SetInstalP.ebp", "/templates/SetInstalP.ebp"},
        {"~\\Orrisk\\PPC\\Arm\\", "/data/PPC/Arm"},
        {"~\\Orrisk", "/data"},
        // Taken as it is: only the wizard's part of the path has separators to turn.
        {"~\\\\Orrisk\\CodeResult\\\\Caf\xe9.ebp", "/my\\results/Café.ebp"},
        // The drive letter in either case, the names as the file system has them.
        {"C:\\Orrisk\\PPC\\Arm\\", "/runtime/PPC/Arm"},
        {"c:\\Orrisk\\PPC\\\\", "/runtime/PPC"},
        {"C:\\orrisk\\PPC", "C:/orrisk/PPC"},
        // A folder is a whole name.
        {"~\\Orrisk\\CodeBaseOld\\x", "/data/CodeBaseOld/x"},
        {"~\\OrriskOld\\x", "/home/me/OrriskOld/x"},
        {"C:\\OrriskOld\\x", "C:/OrriskOld/x"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(system.nativePath(c.wizardPath).qt().toStdString(), c.native) << c.wizardPath;
}

TEST(PosixSystem, ListsPlainFilesInByteOrder)
{
    SystemInHome system;
    const QString folder = system.under("Orrisk/PPC/Arm");
    for (const char *name : {"b.dll", "B.dll", "a.DLL", "Zeta.exe", "é.dll", ".hidden", "✓.dll"})
        writeFile(folder + "/" + QString::fromUtf8(name), "x");
    QDir(folder).mkdir("sub.dll");
    ASSERT_TRUE(QFile::link(folder + "/b.dll", folder + "/link.dll"));
    ASSERT_TRUE(QFile::link(folder + "/gone.dll", folder + "/dead.dll"));

    // In UTF-8, also "✓.dll", which the code page cannot hold: the wizard
    // tells the user why it leaves that one out.
    const std::vector<std::string> expected{"B.dll",    "Zeta.exe", "a.DLL", "b.dll",
                                            "link.dll", "é.dll",    "✓.dll"};
    EXPECT_EQ(system.listFiles("~\\Orrisk\\PPC\\Arm\\"), expected);
    EXPECT_EQ(system.listFiles("~\\Orrisk\\PPC\\\\Arm\\"), expected);
    EXPECT_TRUE(system.listFiles("~\\Orrisk\\PPC\\Sh3\\").empty());
}

TEST(PosixSystem, ReadsWholeFilesAndSaysWhyNot)
{
    SystemInHome system;
    const QByteArray all = everyByte();
    writeFile(system.under("Orrisk/CodeBase/All.ebp"), all);

    const auto read = system.readFile("~\\Orrisk\\CodeBase\\All.ebp");
    ASSERT_TRUE(read) << read.error().reason;
    EXPECT_EQ(*read, all.toStdString());

    const auto missing = system.readFile("~\\Orrisk\\CodeBase\\None.ebp");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, ReadError::Kind::Missing);
    EXPECT_EQ(missing.error().reason, "the file does not exist");

    const auto folder = system.readFile("~\\Orrisk\\CodeBase");
    ASSERT_FALSE(folder);
    EXPECT_EQ(folder.error().kind, ReadError::Kind::Folder);
    EXPECT_EQ(folder.error().reason, "it is a folder, not a file");
}

// What is no plain file is refused before it is opened: a named pipe would
// hang the wizard, an endless device would fill the memory.
TEST(PosixSystem, RefusesWhatIsNoPlainFileAndSaysWhatItIs)
{
    SystemInHome system;
    const QString base = system.under("Orrisk/CodeBase/");
    QDir().mkpath(base);
    ASSERT_EQ(mkfifo(QFile::encodeName(base + "Pipe.ebp").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", base + "Zero.ebp"));
    ASSERT_TRUE(QFile::link(base + "LoopB.ebp", base + "LoopA.ebp"));
    ASSERT_TRUE(QFile::link(base + "LoopA.ebp", base + "LoopB.ebp"));
    ASSERT_TRUE(QFile::link(base + "Gone.ebp", base + "Dangling.ebp"));
    QFile huge(base + "Huge.ebp");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(64 * 1024 * 1024 + 1)); // sparse: costs no disk
    huge.close();

    using Kind = ReadError::Kind;
    const struct {
        const char *name;
        Kind kind;
        std::string reason;
    } cases[] = {
        {"Pipe.ebp", Kind::Unreadable,
         "it is not a plain file but a named pipe, a device or a socket"},
        {"Zero.ebp", Kind::Unreadable,
         "it is not a plain file but a named pipe, a device or a socket"},
        {"LoopA.ebp", Kind::Unreadable,
         "it is a link that leads back to itself through a loop of links"},
        // Something stands there, if only a link: not missing.
        {"Dangling.ebp", Kind::Unreadable,
         "it is a link to \"" + (base + "Gone.ebp").toStdString() + "\", which does not exist"},
        {"Huge.ebp", Kind::TooLarge,
         "it is larger than 64 MB, far more than a template of the wizard holds"},
    };
    for (const auto &c : cases) {
        const auto read = system.readFile(std::string("~\\Orrisk\\CodeBase\\") + c.name);
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.error().kind, c.kind) << c.name;
        EXPECT_EQ(read.error().reason, c.reason) << c.name;
    }
}

// A file the user may not read stands there all the same; one in a folder
// the user may not enter cannot be seen at all.
TEST(PosixSystem, TellsAFileItMayNotReadFromOneItCannotSee)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not hold for root";
    SystemInHome system;
    writeFile(system.under("Orrisk/CodeBase/Locked.ebp"), "x");
    writeFile(system.under("Orrisk/Closed/Inside.ebp"), "x");
    ASSERT_TRUE(QFile::setPermissions(system.under("Orrisk/CodeBase/Locked.ebp"), {}));
    ASSERT_TRUE(QFile::setPermissions(system.under("Orrisk/Closed"), {}));

    const auto locked = system.readFile("~\\Orrisk\\CodeBase\\Locked.ebp");
    const auto inside = system.readFile("~\\Orrisk\\Closed\\Inside.ebp");
    QFile::setPermissions(system.under("Orrisk/Closed"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_FALSE(locked);
    EXPECT_EQ(locked.error().kind, ReadError::Kind::Unreadable);
    EXPECT_EQ(locked.error().reason, "permission denied");
    ASSERT_FALSE(inside);
    EXPECT_EQ(inside.error().kind, ReadError::Kind::Missing);
    EXPECT_EQ(inside.error().reason, "permission denied");
}

TEST(PosixSystem, ConvertsUserTextThroughTheCodePage)
{
    PosixSystem system("/home/me");
    EXPECT_EQ(system.toCodePage("Café").value(), "Caf\xe9");
    EXPECT_EQ(system.fromCodePage("Caf\xe9 \x80"), "Café €");
    const auto refused = system.toCodePage("Done ✓");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().english().find("\"✓\" (U+2713)"), std::string::npos);
}

// The desktop's opener says whether it opened the folder; the answer comes
// back later, from the event loop, and a failure is heard.
TEST(PosixSystem, OpeningAFolderHearsWhenTheDesktopCannot)
{
    int argc = 1;
    char name[] = "platform_tests";
    char *argv[] = {name};
    QCoreApplication application(argc, argv);
    QTemporaryDir bin;
    const QByteArray path = qgetenv("PATH");
    // Only our own xdg-open, or none at all.
    qputenv("PATH", QFile::encodeName(bin.path()));
    const struct {
        const char *name;
        const char *opener; // nullptr: there is none
        bool failed;
    } cases[] = {
        {"opened", "#!/bin/sh\nexit 0\n", false},
        {"no application for folders", "#!/bin/sh\nexit 3\n", true},
        {"no opener", nullptr, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(bin.filePath("xdg-open"));
        if (c.opener) {
            writeFile(bin.filePath("xdg-open"), c.opener);
            QFile::setPermissions(bin.filePath("xdg-open"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QObject window;
        bool failed = false;
        PosixSystem("/home/me").openFolder(FilePath(bin.path()), &window, [&] { failed = true; });
        QDeadlineTimer deadline(10000);
        while (window.findChild<QProcess *>() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(window.findChild<QProcess *>(), nullptr) << "the opener was never heard";
        EXPECT_EQ(failed, c.failed);
    }
    qputenv("PATH", path);
}

TEST(PosixSystem, CountsFileNamesInUtf8Bytes)
{
    PosixSystem system("/home/me");
    EXPECT_EQ(system.fileNameLength("Demo"), 4u);
    EXPECT_EQ(system.fileNameLength(std::string(130, '\xE9')), 260u);
    EXPECT_EQ(system.fileNameLength("\x80"), 3u) << "the euro sign";
}

} // namespace
} // namespace veltrane
