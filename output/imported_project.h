#pragma once

#include "expected.h"
#include "file_path.h"
#include "project_import.h"
#include "result_writer.h"

#include <functional>
#include <string>
#include <vector>

namespace veltrane {

class DesktopSystem;

// A project written before, read back: its files and the answers that make it.
struct ImportedProject {
    ProjectFiles files;
    RecoveredAnswers recovered;
    PerRole<FilePath> paths; // the project's and those beside it, spelled as it is
    FilePath answersPath;    // <name>.veltrane.json beside the project
};

// Reads the project, its form file and its workspace file beside it and
// recovers the answers; writes nothing. Names are compared in Unicode's
// composed form (NFC), so that a project whose file names another system
// spelled in decomposed characters is still found.
Expected<ImportedProject, ImportRefusal> importProject(const FilePath &project,
                                                       DesktopSystem &system,
                                                       const ImportChoices &choices);

// What `veltrane import` asks for.
struct ImportRequest {
    ImportChoices choices;
    bool force = false;    // replaces an answers file that stands there
    int lockWait = 10000;  // ms to wait for another run in the project's folder
    CommitSeam commitSeam; // for tests: runs just before the answers file is put in place
    // Told what decided the answers, one sentence at a time, once they are read back.
    std::function<void(const UserText &note)> note;
};

// What an import wrote: the answers, and whether they make the project's
// files byte for byte, in which case the answers file records them as
// Veltrane's own.
struct ImportReport {
    ImportedProject imported;
    RemadeFiles remade;
    bool exact = false;
    // Exact: those of the project's files that are links, which `generate`
    // leaves while they hold what it would write and never writes through.
    std::vector<FilePath> links;
};

// Why an import wrote nothing.
struct ImportFailure {
    enum class Kind {
        NotReadBack,     // the project cannot be read back; the text ends there
        ChoosePlatform,  // as ImportRefusal: the files leave the choice open
        ChooseProcessor, //
        AnswersStand,    // an answers file stands there and was kept
        NotWritten,      // the answers file could not be written; the text says so
    };
    Kind kind = Kind::NotReadBack;
    UserText text;
};

// Reads the project back and writes its answers beside it, holding the
// project's folder against other runs of Veltrane (`generate`, CREATE CODE,
// another import) from before it reads the files to after it writes: the
// answers file always records the files that stand beside it. Another run
// holding the folder is waited for, as `generate` waits.
Expected<ImportReport, ImportFailure> importAnswers(const FilePath &project, DesktopSystem &system,
                                                    const ImportRequest &request);

} // namespace veltrane
