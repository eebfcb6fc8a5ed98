#pragma once

#include "expected.h"
#include "generated_lines.h"
#include "import_reading.h"
#include "project_import.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// One statement of the form file read back.
struct Statement {
    enum class Kind { Library, Move } kind = Kind::Library;
    std::string name;
    std::string folder;
    std::size_t line = 0; // where it starts, from 0
    std::size_t lines = 1;

    bool isRuntimeMove() const
    {
        return kind == Kind::Move && name == RuntimeProgram && folder == RuntimeProgramFolder;
    }
};

struct FormBody {
    std::vector<Statement> statements;
    // Lines that are no statement of the wizard's: the first few, and how
    // many, so that a file of a million such lines takes no more room.
    std::vector<std::size_t> unknown;
    std::size_t unknownCount = 0;
    void addUnknown(std::size_t line)
    {
        if (unknown.size() < ShownDifferences)
            unknown.push_back(line);
        ++unknownCount;
    }
    std::optional<std::size_t> runtimeLines; // where the .nsb lines start
};

// The statements of a form file between the template's lines (the first
// `first`) and the closing lines, each read back through the codec of its
// lines; refused, naming the line, where a statement is not as the wizard
// writes it.
Expected<FormBody, UserText> readStatements(const Reader &reader, const ProjectFile &file,
                                            const TextLines &lines, std::size_t first);

} // namespace veltrane
