#pragma once

#include "platform.h"

#include <QString>

#include <memory>

namespace veltrane {

// The platform services of a desktop system: the core's operations plus what
// writing and opening the result needs. Paths come in backslash form.
class DesktopPlatform : public Platform {
public:
    // The native path for a backslash path of the wizard.
    virtual QString nativePath(const std::string &path) = 0;

    // Opens a document with the application the desktop associates with its
    // type; the path goes as one argument, through no shell. False when
    // nothing could open it.
    virtual bool openDocument(const std::string &path) = 0;
};

// The implementation for the system the program runs on.
std::unique_ptr<DesktopPlatform> createDesktopPlatform();

// For a run without a window: on Windows, a GUI program started from a
// console window writes its standard output and error there (unless they are
// redirected already). Does nothing elsewhere.
void attachToParentConsole();

} // namespace veltrane
