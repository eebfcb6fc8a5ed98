#include "data_folder.h"

#include "desktop_platform.h"
#include "platform_table.h"

#include <cstring>

namespace veltrane {

namespace {

// The wizard names its folders with a separator at the end: "\Orrisk\".
std::string withoutSeparator(std::string folder)
{
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

// "CodeBase" for "\Orrisk\CodeBase\": the name of a folder in the data folder.
QString nameInDataFolder(const char *folder)
{
    return QString::fromStdString(withoutSeparator(folder + std::strlen(DataFolder)));
}

DataLocations locations(const std::string &workDrive, const FilePath &workRoot,
                        const FilePath &runtimeRoot)
{
    return {
        {workDrive + withoutSeparator(DataFolder), workRoot},
        {withoutSeparator(RuntimeRoot), runtimeRoot},
        {workDrive + withoutSeparator(CodeBaseFolder), workRoot / nameInDataFolder(CodeBaseFolder)},
        {workDrive + withoutSeparator(CodeResultFolder),
         workRoot / nameInDataFolder(CodeResultFolder)},
    };
}

} // namespace

Expected<DataLocations, std::string> standardDataLocations(DesktopPlatform &platform)
{
    if (auto unknown = platform.workDriveUnknown())
        return Unexpected(*unknown + ", so Veltrane cannot tell where its data folder Orrisk is.");
    const std::string drive = platform.currentDrive();
    const FilePath workRoot = platform.nativePath(drive + withoutSeparator(DataFolder));
    // Without drive letters there is no drive C: to keep the runtime folders.
    const bool driveLetters = drive.size() == 2 && drive[1] == ':';
    return locations(drive, workRoot,
                     driveLetters ? platform.nativePath(withoutSeparator(RuntimeRoot)) : workRoot);
}

DataLocations dataLocationsIn(const FilePath &folder, DesktopPlatform &platform)
{
    return locations(platform.currentDrive(), folder, folder);
}

} // namespace veltrane
