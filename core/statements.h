#pragma once

#include "line_list.h"

#include <string>

namespace veltrane {

// The lines of generated code that pages 2 and 3 and the runtime ask for.
std::string registrationLine(const std::string &library);
// Three lines, or seven for "Basic.exe". The folder must not be empty.
LineList moveBlock(const std::string &file, const std::string &folder);
// The ten lines that register the .nsb file type on the device.
const LineList &associationLines();

inline constexpr const char *RuntimeProgram = "Basic.exe";
inline constexpr const char *RuntimeProgramFolder = "\\Program Files\\NS Basic\\";

} // namespace veltrane
