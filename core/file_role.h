#pragma once

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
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

// "Demo" and the form: "Demo.ebf".
inline std::string fileNameOf(const std::string &stem, FileRole role)
{
    return stem + "." + std::string(attributesOf(role).extension);
}

// Where a result file stands in ResultFileRoles; the answers file stands
// after them all.
constexpr std::size_t resultIndex(FileRole role)
{
    switch (role) {
    case FileRole::Project:
        return 0;
    case FileRole::Form:
        return 1;
    case FileRole::Workspace:
        return 2;
    case FileRole::Answers:
        break;
    }
    return ResultFileRoles.size();
}

// One value for each result file, found by its role, in place of fields
// named for the files or arrays paired by their index. A record of every
// result file is one of these: a role added to ResultFileRoles has its place
// in each, and the code that fills them switches over the role, so a role it
// does not handle does not compile.
template <typename T> class PerRole {
public:
    PerRole() = default;
    // Each role's value, made by `make(role)`.
    template <typename Make> static PerRole made(Make &&make)
    {
        PerRole out;
        for (const FileRole role : ResultFileRoles)
            out[role] = make(role);
        return out;
    }

    // The value of a result file's role; the answers file has none.
    T &operator[](FileRole role) { return items_[checked(role)]; }
    const T &operator[](FileRole role) const { return items_[checked(role)]; }

    // The values in the order of ResultFileRoles.
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const PerRole &, const PerRole &) = default;

private:
    static std::size_t checked(FileRole role)
    {
        const std::size_t index = resultIndex(role);
        if (index >= ResultFileRoles.size())
            std::abort(); // a caller's fault: the answers file is no result file
        return index;
    }

    std::array<T, ResultFileRoles.size()> items_{};
};

static_assert(
    [] {
        for (std::size_t i = 0; i < ResultFileRoles.size(); ++i) {
            if (resultIndex(ResultFileRoles[i]) != i)
                return false;
        }
        return resultIndex(FileRole::Answers) == ResultFileRoles.size();
    }(),
    "resultIndex follows ResultFileRoles");

} // namespace veltrane
