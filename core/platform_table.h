#pragma once

#include "file_role.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// Geometry in 1/1440 inch.
struct Geometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Geometry &, const Geometry &) = default;
};

struct PlatformRow {
    std::string name;         // "PocketPC"
    std::string code;         // "PPC": the folder under the runtime root
    std::string templateStem; // "SetInstalP"
    bool widensLicenceBox = false;

    // The template of a result file: its name, "SetInstalP.ebp", and its
    // path below the work drive, "\Orrisk\CodeBase\SetInstalP.ebp".
    std::string templateName(FileRole role) const;
    std::string templatePath(FileRole role) const;
};

class PlatformTable {
public:
    static const std::vector<PlatformRow> &rows();
    // The row whose name equals the text exactly, if any.
    static const PlatformRow *find(std::string_view name);
};

inline constexpr Geometry InitialLicenceBox{3060, 540, 2895, 2595};

inline constexpr const char *DataFolder = "\\Orrisk\\";
inline constexpr const char *CodeBaseFolder = "\\Orrisk\\CodeBase\\";
inline constexpr const char *CodeResultFolder = "\\Orrisk\\CodeResult\\";
inline constexpr const char *RuntimeRoot = "C:\\Orrisk\\";

// The runtime folder of a platform (its code) and a processor, backslash
// form: "C:\Orrisk\PPC\Arm\".
inline std::string runtimeFolder(const std::string &platformCode, const std::string &processor)
{
    return RuntimeRoot + platformCode + "\\" + processor + "\\";
}

} // namespace veltrane
