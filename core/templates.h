#pragma once

#include "expected.h"
#include "line_list.h"
#include "user_text.h"

#include <optional>
#include <string>

namespace veltrane {

class Platform;

struct LoadedTemplates {
    LineList projectLines;
    LineList formLines;                     // whole: assembleCode decides what the file keeps
    std::optional<std::string> licenceText; // from the last "Testo" line, if any
};

// Reads a platform's project and form templates, or says why not in a
// message that names the file. Nothing is changed on failure.
Expected<LoadedTemplates, UserText> readTemplates(Platform &platform,
                                                  const std::string &projectPath,
                                                  const std::string &formPath);

// The licence text a "Testo" line carries: its 10th up to its last but one
// character, read back the way the licence line writes it (doubled quotes
// and " & vbCrLf & " undone); empty for a line shorter than 10 characters.
std::string licenceTextOf(const std::string &testoLine);

} // namespace veltrane
