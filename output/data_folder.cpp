#include "data_folder.h"

#include "desktop_system.h"
#include "file_access.h"
#include "platform_table.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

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

Expected<DataLocations, UserText> standardDataLocations(DesktopSystem &system)
{
    if (auto unknown = system.workDriveUnknown()) {
        return Unexpected(VELTRANE_TR("Files", "%1, so Veltrane cannot tell where its data folder "
                                               "Orrisk is.")
                              .arg(std::move(*unknown)));
    }
    const std::string drive = system.currentDrive();
    const FilePath workRoot = system.nativePath(drive + withoutSeparator(DataFolder));
    // Without drive letters there is no drive C: to keep the runtime folders.
    const bool driveLetters = drive.size() == 2 && drive[1] == ':';
    return locations(drive, workRoot,
                     driveLetters ? system.nativePath(withoutSeparator(RuntimeRoot)) : workRoot);
}

DataLocations dataLocationsIn(const FilePath &folder, DesktopSystem &system)
{
    return locations(system.currentDrive(), folder, folder);
}

namespace {

const QString BundledTemplates = QStringLiteral(":/templates");

// Fills a CodeBase folder just made with the bundled template sets. The
// copies are written afresh rather than copied, because a file copied out of
// the resources would be read-only and the user is meant to edit them.
Expected<void, UserText> fillCodeBase(const FilePath &folder, const FilePath &shownAs)
{
    const QStringList names = QDir(BundledTemplates).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile source(BundledTemplates + QLatin1Char('/') + name);
        QFile copy((folder / name).qt());
        const auto copyFailed = [&](const QString &reason) {
            return Unexpected(VELTRANE_TR("Files", "The template %1 could not be put into the "
                                                   "CodeBase folder: %2.")
                                  .arg(quotedPath(shownAs / name))
                                  .arg(reasonInSentence(reason)));
        };
        if (!source.open(QIODevice::ReadOnly))
            return copyFailed(source.errorString());
        const QByteArray bytes = source.readAll();
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return copyFailed(copy.errorString());
        if (copy.write(bytes) != bytes.size() || !copy.flush())
            return copyFailed(copy.errorString());
    }
    return {};
}

// Folders that runs stopped while they filled them (a killed first start)
// left beside CodeBase. Only old ones: another run may be filling its own.
void removeOldFillings(const FilePath &parent)
{
    const QRegularExpression filling(QStringLiteral("^\\.CodeBase-[A-Za-z0-9]{6}\\.tmp$"));
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-3600);
    const QDir dir(parent.qt());
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (filling.match(entry.fileName()).hasMatch() && entry.lastModified() < longAgo)
            QDir(entry.filePath()).removeRecursively();
    }
}

// Makes the CodeBase folder, filled, in one step as other runs see it: the
// templates go into a folder of this run's own beside it, which is then
// moved into place. A run that finds CodeBase made by another meanwhile
// uses that one; a folder that another run made is never removed.
Expected<void, UserText> makeCodeBase(const FilePath &codeBase)
{
    const FilePath parent = codeBase.folder();
    if (auto made = makeFolder(parent); !made)
        return Unexpected(folderError(parent, made.error()));
    FilePath filling;
    for (int attempt = 0; filling.isEmpty(); ++attempt) {
        const FilePath candidate =
            parent / (QStringLiteral(".CodeBase-") + randomFileSuffix() + QStringLiteral(".tmp"));
        std::error_code error;
        if (std::filesystem::create_directory(candidate.fs(), error))
            filling = candidate;
        else if (error || attempt == 100)
            return Unexpected(folderError(
                codeBase, error ? reasonInSentence(QString::fromStdString(error.message()))
                                : UserText(VELTRANE_TR("Files", "the system gave no reason"))));
    }
    removeOldFillings(parent);
    const auto dropFilling = [&] { QDir(filling.qt()).removeRecursively(); };
    if (auto filled = fillCodeBase(filling, codeBase); !filled) {
        dropFilling();
        return filled;
    }
    const auto moved = moveIntoPlace(filling, codeBase);
    if (moved)
        return {};
    dropFilling();
    if (QFileInfo(codeBase.qt()).isDir())
        return {}; // another run was first
    return Unexpected(folderError(codeBase, moved.error()));
}

} // namespace

Expected<void, Failure> ensureDataFolders(const DataLocations &locations, bool makeResultFolder)
{
    const FilePath &codeBase = locations.codeBase.native;
    if (!QFileInfo(codeBase.qt()).isDir()) {
        Expected<void, UserText> made;
        if (const auto target = linkTarget(codeBase))
            made = Unexpected(folderError(codeBase, linkToNothing(*target)));
        else if (QFileInfo::exists(codeBase.qt()))
            made = Unexpected(
                folderError(codeBase, VELTRANE_TR("Files", "a file of that name is in the way")));
        else
            made = makeCodeBase(codeBase);
        // Another run may have put it in place since it was looked for.
        if (!made && !QFileInfo(codeBase.qt()).isDir())
            return Unexpected(diskError(std::move(made).error()));
    }
    if (makeResultFolder) {
        const FilePath &codeResult = locations.codeResult.native;
        if (auto made = makeFolder(codeResult); !made)
            return Unexpected(diskError(folderError(codeResult, made.error())));
    }
    return {};
}

} // namespace veltrane
