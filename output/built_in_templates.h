#pragma once

#include "desktop_system.h"

namespace veltrane {

// A platform whose CodeBase folder is the template sets built into the
// program, for a run that is to write nothing where CodeBase is missing.
// Everything else goes to the system it wraps, whose data locations it has.
class BuiltInTemplates : public DesktopSystem {
public:
    explicit BuiltInTemplates(DesktopSystem &system);

    // The data folder holds no CodeBase folder yet.
    bool codeBaseMissing();

    std::string currentDrive() override { return system_.currentDrive(); }
    Expected<std::string, ReadError> readFile(const std::string &path) override;
    std::vector<std::string> listFiles(const std::string &folder) override
    {
        return system_.listFiles(folder);
    }
    bool folderExists(const std::string &path) override { return system_.folderExists(path); }
    std::size_t fileNameLength(const std::string &name) override
    {
        return system_.fileNameLength(name);
    }
    std::string displayPath(const std::string &path) override { return system_.displayPath(path); }
    Expected<std::string, UserText> toCodePage(const std::string &utf8) override
    {
        return system_.toCodePage(utf8);
    }
    std::string fromCodePage(std::string_view bytes) override
    {
        return system_.fromCodePage(bytes);
    }
    FilePath nativePath(const std::string &path) override { return system_.nativePath(path); }
    bool openDocument(const FilePath &path) override { return system_.openDocument(path); }

private:
    // The built-in template that stands for this path, or an empty text.
    QString builtIn(const std::string &path);

    DesktopSystem &system_;
};

} // namespace veltrane
