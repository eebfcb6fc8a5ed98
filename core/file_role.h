#pragma once

#include <array>
#include <string_view>

namespace veltrane {

// What a file that CREATE CODE writes is to the result: the three result
// files, and the answers file beside them that makes them.
enum class FileRole { Project, Form, Workspace, Answers };

// How a file's bytes are to be read as text.
enum class FileEncoding {
    CodePage, // the device's code page, as the templates are
    Utf8,
};

// What each role carries with it, so that nobody needs to know where in a
// list a file stands.
struct FileRoleAttributes {
    // The ending of the file's name, without the dot; for a result file also
    // the key of its fingerprints in the answers file.
    std::string_view extension;
    FileEncoding encoding;
    bool opensAfterWriting; // handed to the desktop once written
    bool shownFirst;        // the preview opens on it: the one the answers change most
};

constexpr FileRoleAttributes attributesOf(FileRole role)
{
    switch (role) {
    case FileRole::Project:
        return {"ebp", FileEncoding::CodePage, true, false};
    case FileRole::Form:
        return {"ebf", FileEncoding::CodePage, false, true};
    case FileRole::Workspace:
        return {"vbw", FileEncoding::CodePage, false, false};
    case FileRole::Answers:
        break;
    }
    return {"veltrane.json", FileEncoding::Utf8, false, false};
}

// The result files, in the order they are written and shown.
inline constexpr std::array<FileRole, 3> ResultFileRoles = {FileRole::Project, FileRole::Form,
                                                            FileRole::Workspace};

} // namespace veltrane
