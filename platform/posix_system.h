#pragma once

#include "desktop_system.h"

#include <QDir>
#include <QString>

namespace veltrane {

// The platform of a system without drive letters: the work drive "~" is the
// home folder. Paths and file names are Windows-1252 text inside the wizard
// and UTF-8 on disk.
class PosixSystem : public DesktopSystem {
public:
    // The home folder is $HOME; without it there is none.
    explicit PosixSystem(QString homeFolder = qEnvironmentVariable("HOME"));

    std::string currentDrive() override;
    Expected<std::string, ReadError> readFile(const std::string &path) override;
    // Every name in the bytes the file system holds (UTF-8 here), undecoded,
    // in the order of those bytes.
    std::vector<std::string> listFiles(const std::string &folder) override;
    bool folderExists(const std::string &path) override;
    // UTF-8 bytes, as the file systems here count them.
    std::size_t fileNameLength(const std::string &name) override;
    std::string displayPath(const std::string &path) override;
    Expected<std::string, UserText> toCodePage(const std::string &utf8) override;
    std::string fromCodePage(std::string_view bytes) override;

    FilePath nativePath(const std::string &path) override;
    bool openDocument(const FilePath &path) override;
    // The desktop's opener (xdg-open) runs until it says whether the folder
    // was opened: the desktop services start it and never hear its answer.
    void openFolder(const FilePath &folder, QObject *owner,
                    const std::function<void()> &failed) override;

    std::optional<UserText> workDriveUnknown() const override;

    const QString &homeFolder() const { return home_; }

private:
    QString home_;
};

} // namespace veltrane
