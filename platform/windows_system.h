#pragma once

#ifdef _WIN32

#include "desktop_system.h"

namespace veltrane {

// The platform of Windows: drive letters, backslash paths as they are, and
// the system's ANSI code page for file contents and names.
class WindowsSystem : public DesktopSystem {
public:
    // Takes the drive of the current folder, as the wizard's data folder lives there.
    WindowsSystem();

    std::string currentDrive() override;
    Expected<std::string, ReadError> readFile(const std::string &path) override;
    // Hidden and system files are left out; names in UTF-8, in byte order.
    std::vector<std::string> listFiles(const std::string &folder) override;
    bool folderExists(const std::string &path) override;
    std::size_t fileNameLength(const std::string &name) override;
    std::string displayPath(const std::string &path) override;
    Expected<std::string, UserText> toCodePage(const std::string &utf8) override;
    std::string fromCodePage(std::string_view bytes) override;

    FilePath nativePath(const std::string &path) override;
    bool openDocument(const FilePath &path) override;

private:
    std::string drive_;
};

} // namespace veltrane

#endif // _WIN32
