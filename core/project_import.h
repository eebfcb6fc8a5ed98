#pragma once

#include "answers.h"
#include "expected.h"
#include "file_role.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace veltrane {

class System;

// One file of a project written before, as read from disk.
struct ProjectFile {
    std::string name;  // its file name as the user knows it (UTF-8), for messages
    std::string bytes; // as they stand on disk
};

// The program a project file names: from its "Form=<name>.ebf" line, in the
// code page. Refused, naming the file and line, when there is none or the
// name cannot name files.
Expected<std::string, UserText> programOfProject(System &system, const ProjectFile &project);

// The project's three files: the project, its form file and its workspace
// file (missing when it could not be found; it is only compared).
static_assert(ResultFileRoles.size() == 3, "ProjectFiles holds a file of each role");
struct ProjectFiles {
    ProjectFile project;
    ProjectFile form;
    std::optional<ProjectFile> workspace;

    // The file of a result file's role; nothing for a workspace file that is
    // missing.
    const ProjectFile *file(FileRole role) const
    {
        switch (role) {
        case FileRole::Project:
            return &project;
        case FileRole::Form:
            return &form;
        case FileRole::Workspace:
            return workspace ? &*workspace : nullptr;
        case FileRole::Answers:
            break;
        }
        return nullptr;
    }
};

// What the command line settles where the files cannot: empty for "find out".
struct ImportChoices {
    std::string platform;  // a name of the platform box's list
    std::string processor; // "Arm", "Mips" or "SH3"
};

// Why a project cannot be read back, and whether a choice of the user's
// settles it; the text is in the user's terms, and a refusal the user can
// settle ends in the sentence that asks for the choice.
struct ImportRefusal {
    enum class Kind {
        NotReadBack,     // the files themselves stand in the way
        ChoosePlatform,  // they fit several platforms equally
        ChooseProcessor, // no runtime folder, or several equally, make their runtime block
    };
    explicit ImportRefusal(UserText text, Kind kind = Kind::NotReadBack)
        : kind(kind), text(std::move(text))
    {
    }
    Kind kind;
    UserText text;
};

// The answers read back from the lines the wizard writes, with what decided
// them, in sentences the user reads.
struct RecoveredAnswers {
    Answers answers; // without fingerprints
    std::vector<UserText> notes;
};

// Reads the answers back from a project written before: the platform whose
// template set's unchanged lines the files match, the program name, the
// language and extension, the licence, the entries in order and the runtime
// block. Reads the template sets and runtime folders through the system
// and writes nothing. A refusal names the file and line that decided it.
Expected<RecoveredAnswers, ImportRefusal> recoverAnswers(System &system, const ProjectFiles &files,
                                                         const ImportChoices &choices);

// The three files the answers make, by a fresh wizard: what CREATE CODE
// would write now. Refused when the answers cannot be replayed.
using RemadeFiles = PerRole<std::string>;
Expected<RemadeFiles, UserText> remakeFiles(System &system, const Answers &answers);

} // namespace veltrane
