// Where the wizard keeps its data, as the window's start and `generate` find
// it, and where the wizard's own paths lead once the system has it.
#include "data_folder.h"

#include "posix_system.h"
#include "test_files.h"

#ifdef _WIN32
#include "windows_system.h"
#endif

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Pairs a path as the wizard writes it (backslashes, a "~" or a drive root) with the native path
// that nativePath should give for it, compared as text.
struct PathCase {
    std::string wizardPath;
    std::string native; // in Qt's form
};

// Each case is checked on its own, and a failure names its wizard path, so one bad row does not
// hide the rest.
void expectPaths(DesktopSystem &system, const std::vector<PathCase> &cases)
{
    for (const auto &c : cases) {
        EXPECT_EQ(system.nativePath(c.wizardPath).qt().toStdString(), c.native) << c.wizardPath;
    }
}

TEST(DataFolder, WithoutDriveLettersEverythingLiesInOrriskInTheHomeFolder)
{
    PosixSystem system("/home/me");
    const auto locations = standardDataLocations(system);
    ASSERT_TRUE(locations) << locations.error();
    EXPECT_EQ(locations->codeBase.native, FilePath("/home/me/Orrisk/CodeBase"));
    EXPECT_EQ(locations->codeResult.native, FilePath("/home/me/Orrisk/CodeResult"));
    // The locations must be set before the cases run, since "~\Orrisk" and "C:\Orrisk" only lead
    // into the home once the system holds them.
    system.setDataLocations(*locations);
    // Doubled backslashes collapse and a trailing one goes. The drive letter's case does not
    // matter, but only the whole name Orrisk on C: is mapped. "C:\OrriskOld" and D: merely get
    // forward slashes.
    expectPaths(
        system,
        {
            {"~\\Orrisk\\CodeBase\\SetInstalP.ebp", "/home/me/Orrisk/CodeBase/SetInstalP.ebp"},
            {"~\\\\Orrisk\\\\\\CodeResult\\\\Demo.ebp", "/home/me/Orrisk/CodeResult/Demo.ebp"},
            // The runtime root stands for the same data folder.
            {"C:\\Orrisk\\PPC\\Arm\\", "/home/me/Orrisk/PPC/Arm"},
            {"c:\\Orrisk\\PPC\\Arm\\Basic.exe", "/home/me/Orrisk/PPC/Arm/Basic.exe"},
            {"C:\\Orrisk\\PPC\\\\", "/home/me/Orrisk/PPC"}, // no processor chosen
            {"C:\\Orrisk", "/home/me/Orrisk"},
            {"C:\\OrriskOld\\x", "C:/OrriskOld/x"},
            {"D:\\Orrisk\\x", "D:/Orrisk/x"},
        });
}

TEST(DataFolder, AFolderOfTheUsersChoiceHoldsEverything)
{
    PosixSystem system("/home/me");
    // With a folder of the user's choice, the Orrisk parts land under /srv/release/data, while
    // "~\OrriskOld" still resolves against the home.
    system.setDataLocations(dataLocationsIn(FilePath("/srv/release/data"), system));
    expectPaths(system, {
                            {"~\\Orrisk\\CodeBase\\SetInstalP.ebp",
                             "/srv/release/data/CodeBase/SetInstalP.ebp"},
                            {"~\\\\Orrisk\\CodeResult\\", "/srv/release/data/CodeResult"},
                            {"C:\\Orrisk\\PPC\\Arm\\", "/srv/release/data/PPC/Arm"},
                            {"~\\OrriskOld\\x", "/home/me/OrriskOld/x"},
                        });
}

TEST(DataFolder, WithoutAHomeFolderThereIsNone)
{
    // An empty QString as the home gives no data locations. The error text is compared word for
    // word.
    PosixSystem system{QString()};
    const auto locations = standardDataLocations(system);
    ASSERT_FALSE(locations);
    EXPECT_EQ(locations.error(), "No home folder is known ($HOME is not set), so Veltrane cannot "
                                 "tell where its data folder Orrisk is.");
}

#ifdef _WIN32
TEST(DataFolder, WithDriveLettersTheRuntimeFoldersLieUnderCOrrisk)
{
    WindowsSystem system;
    const std::string drive = system.currentDrive();
    const auto locations = standardDataLocations(system);
    ASSERT_TRUE(locations) << locations.error();
    system.setDataLocations(*locations);
    // Here the wizard's current-drive path maps onto itself, and C:\Orrisk\PPC keeps its trailing
    // slash.
    expectPaths(system, {
                            {drive + "\\Orrisk\\CodeBase\\SetInstalP.ebp",
                             drive + "/Orrisk/CodeBase/SetInstalP.ebp"},
                            {"C:\\Orrisk\\PPC\\Arm\\", "C:/Orrisk/PPC/Arm/"},
                        });

    // A folder of the user's choice takes the place of both, whatever the
    // case of the names.
    system.setDataLocations(dataLocationsIn(FilePath("E:/Release/data"), system));
    // Picks a drive letter that differs from the current one, so that Orrisk on another drive is
    // shown to be left alone.
    const std::string otherDrive = drive == "Q:" ? "R:" : "Q:";
    expectPaths(system, {
                            {drive + "\\Orrisk\\CodeBase\\SetInstalP.ebp",
                             "E:/Release/data/CodeBase/SetInstalP.ebp"},
                            {"c:\\orrisk\\PPC\\Arm\\", "E:/Release/data/PPC/Arm/"},
                            {"C:\\Orrisk", "E:/Release/data"},
                            {"C:\\OrriskOld\\x", "C:/OrriskOld/x"},
                            {otherDrive + "\\Orrisk\\x", otherDrive + "/Orrisk/x"},
                        });
}
#endif

} // namespace
} // namespace veltrane
