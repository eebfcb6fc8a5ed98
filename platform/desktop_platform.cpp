/*
 * Picks the Windows or POSIX platform at build time; elsewhere than Windows, the console hook does
 * nothing and the arguments are decoded from the local 8-bit encoding.
 */
#include "desktop_platform.h"

#ifdef _WIN32
#include "windows_platform.h"
#else
#include "posix_platform.h"
#endif

namespace veltrane {

std::unique_ptr<DesktopPlatform> createDesktopPlatform()
{
#ifdef _WIN32
    return std::make_unique<WindowsPlatform>();
#else
    return std::make_unique<PosixPlatform>();
#endif
}

#ifndef _WIN32
void attachToParentConsole() {}

QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
#endif

} // namespace veltrane
