#pragma once

#include "desktop_platform.h"

namespace veltrane {

// A platform whose CodeBase folder is the template sets built into the
// program, for a run that is to write nothing where CodeBase is missing.
// Everything else goes to the platform it wraps, whose data locations it has.
class BuiltInTemplates : public DesktopPlatform {
public:
    explicit BuiltInTemplates(DesktopPlatform &platform);

    // The data folder holds no CodeBase folder yet.
    bool codeBaseMissing();

    std::string currentDrive() override { return platform_.currentDrive(); }
    Expected<std::string, ReadError> readFile(const std::string &path) override;
    std::vector<std::string> listFiles(const std::string &folder) override
    {
        return platform_.listFiles(folder);
    }
    bool folderExists(const std::string &path) override { return platform_.folderExists(path); }
    std::size_t fileNameLength(const std::string &name) override
    {
        return platform_.fileNameLength(name);
    }
    std::string displayPath(const std::string &path) override
    {
        return platform_.displayPath(path);
    }
    Expected<std::string, UserText> toCodePage(const std::string &utf8) override
    {
        return platform_.toCodePage(utf8);
    }
    std::string fromCodePage(std::string_view bytes) override
    {
        return platform_.fromCodePage(bytes);
    }
    FilePath nativePath(const std::string &path) override { return platform_.nativePath(path); }
    bool openDocument(const FilePath &path) override { return platform_.openDocument(path); }

private:
    // The built-in template that stands for this path, or an empty text.
    QString builtIn(const std::string &path);

    DesktopPlatform &platform_;
};

} // namespace veltrane
