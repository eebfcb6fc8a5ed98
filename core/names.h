#pragma once

#include "user_text.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace veltrane {

// Where a name typed by the user ends up on the device or the desktop.
enum class NameUse {
    FileName, // a library, a file or an extension: one file name
    Folder,   // a device folder: a path, so "\" and ":" may stand in it
};

// The first character of a code-page text that cannot stand in a Windows
// file name (or path), in words that follow "holds ": `the character "|"`,
// `a quotation mark`, `a line break`, `a control character (code 9)`.
// Nothing when all can.
std::optional<UserText> badNameCharacter(const std::string &text, NameUse use);

// Why a program name cannot name the result files on Windows or here, in the
// user's terms and without a closing point, for the caller to say what to
// do; nothing when it can. `shown` is the name as the user typed it
// (UTF-8); `storedLength` tells how long the file system counts a file name
// (UTF-8 bytes here, UTF-16 units on Windows).
std::optional<UserText> programNameProblem(
    const std::string &name, const std::string &shown,
    const std::function<std::size_t(const std::string &)> &storedLength);

// The ending of the answers file written beside the result files, the
// longest ending of a file named after the program.
inline constexpr const char *AnswersFileEnding = ".veltrane.json";

// The longest program name the file system takes: the answers file adds
// its ending.
inline constexpr std::size_t MaxFileNameLength = 255;
inline constexpr std::size_t MaxProgramNameLength =
    MaxFileNameLength - std::char_traits<char>::length(AnswersFileEnding);

} // namespace veltrane
