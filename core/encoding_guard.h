#pragma once

#include "project_import.h"
#include "user_text.h"

#include <optional>
#include <string>

namespace veltrane {

// Why a file of a project cannot be read back as the wizard's: text in
// another encoding than the code page the wizard writes in (a mark of UTF-8
// or UTF-16, a NUL character), or too many lines to be a project of the
// wizard's. Nothing when it can.
std::optional<UserText> notInCodePage(const ProjectFile &file);

} // namespace veltrane
