#pragma once

#include "platform.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <string>

namespace veltrane {

// The platform services of a desktop system: the core's operations plus what
// writing and opening the result needs. Paths come in backslash form.
class DesktopPlatform : public Platform {
public:
    // The native path for a backslash path of the wizard.
    virtual QString nativePath(const std::string &path) = 0;

    // Opens a document (a native path) with the application the desktop
    // associates with its type; the path goes as one argument, through no
    // shell. False when nothing could open it.
    virtual bool openDocument(const QString &path) = 0;

    // Puts the wizard's data folder ("\Orrisk\" on the work drive, and the
    // runtime root "C:\Orrisk\" with it) at another folder (a native path),
    // for a run on files of the user's choice.
    void setDataFolder(const QString &folder) { dataFolder_ = folder; }

    // Why the data folder cannot be found without setDataFolder(), or nothing.
    virtual std::optional<std::string> dataFolderUnknown() const { return std::nullopt; }

protected:
    // The data folder chosen with setDataFolder(), or empty.
    const QString &dataFolder() const { return dataFolder_; }

private:
    QString dataFolder_;
};

// The implementation for the system the program runs on.
std::unique_ptr<DesktopPlatform> createDesktopPlatform();

// The program's arguments as the user gave them, the program first: on
// Windows from the wide command line, so that any name comes through.
QStringList programArguments(int argc, char *argv[]);

// For a run without a window: on Windows, a GUI program started from a
// console window writes its standard output and error there (unless they are
// redirected already). Does nothing elsewhere.
void attachToParentConsole();

} // namespace veltrane
