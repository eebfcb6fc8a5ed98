#pragma once

#include "expected.h"
#include "import_reading.h"
#include "install_plan.h"
#include "platform_table.h"
#include "project_import.h"
#include "statement_reader.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// Where a runtime folder's files stand among the statements: a run of its
// libraries, in the order the runtime registers them, with its program moved
// after them. What the folder cannot make there is the user's own: any
// project reads back into answers that make it again.
struct Placement {
    std::size_t start = 0;
    std::size_t libraries = 0;
    bool program = false;
    std::vector<std::string> taken; // the folder's libraries the run registers
    std::vector<std::string> leftOut;

    // How many statements the folder's files make there.
    std::size_t covered() const { return libraries + (program ? 1 : 0); }
};

// The best run of the folder's files among the statements, and what of the
// folder it leaves out.
Placement placeRuntime(const std::vector<Statement> &statements, const RuntimeFiles &files);

struct RuntimeChoice {
    std::string processor;
    RuntimeFiles files;
    Placement placement;
};

std::string runtimeFolderOf(const PlatformRow &row, const std::string &processor);

// The processors whose runtime folder makes most of the block, each with it.
std::vector<RuntimeChoice> bestRuntimes(System &system, const PlatformRow &row,
                                        const std::vector<Statement> &statements,
                                        const std::string &only = {});

// The runtime block of a form file that registers the .nsb file type: the
// processor whose folder makes it (the one given, or the only one that makes
// most of it), where it stands and what it leaves out, into the answers and
// the notes; nothing for a form file without those lines. Refused, asking for
// the processor, when no folder or several make it equally.
Expected<std::optional<Placement>, ImportRefusal> readRuntimeBlock(
    System &system, const Reader &reader, const ProjectFiles &files, const PlatformRow &row,
    const FormBody &body, const ImportChoices &choices, RecoveredAnswers &recovered);

} // namespace veltrane
