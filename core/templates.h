#pragma once

#include "expected.h"
#include "generated_lines.h"
#include "line_list.h"
#include "user_text.h"

#include <optional>
#include <string>

namespace veltrane {

class System;

struct LoadedTemplates {
    LineList projectLines;
    LineList formLines;                     // whole: assembleCode decides what the file keeps
    std::optional<std::string> licenceText; // from the last "Testo" line, if any
};

// Reads a platform's project and form templates, or says why not in a
// message that names the file. Nothing is changed on failure.
Expected<LoadedTemplates, UserText> readTemplates(System &system, const std::string &projectPath,
                                                  const std::string &formPath);

} // namespace veltrane
