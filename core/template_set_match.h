#pragma once

#include "expected.h"
#include "import_reading.h"
#include "platform_table.h"
#include "project_import.h"
#include "templates.h"
#include "user_text.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// How well one template set's lines that the wizard never rewrites stand
// unchanged in the project's files.
struct SetMatch {
    const PlatformRow *row = nullptr;
    LoadedTemplates templates;
    std::optional<std::string> workspace;
    std::size_t compared = 0;
    std::size_t differing = 0;
    std::vector<UserText> differences; // the first few, in words
    std::optional<UserText> codePage;  // a line that matches once read as UTF-8

    std::string templateName(FileRole role) const { return row->templateName(role); }
};

// Every template set compared with the project's files, and the one they
// were written from.
struct MatchedSets {
    std::vector<SetMatch> sets; // those compared, the closest first
    std::size_t chosenIndex = 0;
    const SetMatch &chosen() const { return sets[chosenIndex]; }
};

// The template set whose lines that the wizard never rewrites stand in the
// project's files: the given platform's, unless another set fits better; the
// closest, where it fits at all; among sets that fit equally, the one whose
// runtime folder makes the form's runtime block. Refused, naming the lines,
// when none fits, and asking for the platform when the files leave it open.
Expected<MatchedSets, ImportRefusal> matchTemplateSets(System &system, const Reader &reader,
                                                       const ProjectFiles &files,
                                                       const ImportChoices &choices,
                                                       const TextLines &projectLines,
                                                       const TextLines &formLines);

// Why the platform is the chosen set's, and the first line that tells it
// from each other set, as notes for the user.
std::vector<UserText> platformNotes(const MatchedSets &matched, const ProjectFiles &files,
                                    const Reader &reader, const ImportChoices &choices,
                                    const TextLines &projectLines, const TextLines &formLines);

} // namespace veltrane
