#pragma once

#include "expected.h"
#include "user_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// Why a file could not be read, by what stands at its path, so that a caller
// can tell a file that is not there from one it may not read.
struct ReadError {
    enum class Kind {
        Missing,    // nothing can be seen at the path
        Folder,     // a folder stands there
        TooLarge,   // a file far larger than any the wizard reads
        Unreadable, // anything else: no permission, a broken link, a pipe or a device
    };
    Kind kind = Kind::Unreadable;
    UserText reason; // the system's reason in the user's terms, after "cannot be read: "
};

// What the wizard takes from the operating system. Paths are always given in
// backslash form ("D:\Orrisk\CodeBase\SetInstalP.ebp"); only an implementation
// turns them into native paths. Texts in paths and lines are 8-bit text in the
// Windows code page; display paths are UTF-8.
class System {
public:
    virtual ~System() = default;

    // "D:" on Windows; "~" (the user's home folder) where there are no drive letters.
    virtual std::string currentDrive() = 0;

    // The whole file, or why not.
    virtual Expected<std::string, ReadError> readFile(const std::string &path) = 0;

    // Names of the plain files in a folder, in UTF-8 and in any order;
    // folders and hidden files left out. A folder that does not exist gives
    // no name. The names are not in the code page, so that the wizard can
    // tell the user which of them it cannot use.
    virtual std::vector<std::string> listFiles(const std::string &folder) = 0;

    virtual bool folderExists(const std::string &path) = 0;

    // The length of a file name (code page) as the file system counts it
    // against its limit of 255: UTF-8 bytes here, UTF-16 units on Windows.
    virtual std::size_t fileNameLength(const std::string &name) = 0;

    // The path as the user knows it on this system, for messages.
    virtual std::string displayPath(const std::string &path) = 0;

    // User text (UTF-8) to the code page, and back. Encoding fails on a
    // character that the code page cannot hold, with a message that names it:
    // the one thing a caller does with it is show it.
    virtual Expected<std::string, UserText> toCodePage(const std::string &utf8) = 0;
    virtual std::string fromCodePage(std::string_view bytes) = 0;

    // A name (UTF-8) as a message shows it, so that two names that differ
    // never look alike: a character that shows nothing of its own is written
    // by its code. A control character, such as a byte the code page leaves
    // undefined, reads \x81; a format character, a blank other than the
    // plain one, a combining mark with no letter to sit on and a code that
    // names no character read U+0301.
    virtual std::string visibleName(const std::string &utf8) = 0;
};

} // namespace veltrane
