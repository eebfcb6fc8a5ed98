#pragma once

#include "expected.h"
#include "failure.h"
#include "file_path.h"
#include "file_role.h"
#include "notices.h"
#include "result_writer.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

class DesktopSystem;
class Wizard;

// A result file that was changed after Veltrane wrote it, and what would
// replace it.
struct HandEditedFile {
    FilePath path;
    QByteArray onDisk;
    QByteArray replacement;
    // The answers file beside it records what Veltrane wrote; without one,
    // nobody can tell an edit from a file of another origin.
    bool recorded = true;
    // What Veltrane wrote there, made again from the answers beside it: the
    // hand edits are what lies between it and `onDisk`. Nothing when it
    // cannot be made again (the templates changed since, say).
    std::optional<QByteArray> lastWritten;
    // Not recorded: why the answers file that stands beside it cannot be
    // read; empty when there is none.
    UserText recordUnreadable;
    // Why what stands there cannot be read, so that it could not be
    // compared at all (no read permission, larger than Veltrane reads);
    // empty when it was compared.
    UserText unreadable;
};

// "Demo.ebf was changed after Veltrane wrote it." or the like, for messages.
UserText handEditFact(const HandEditedFile &file);

// What to do with result files changed after Veltrane wrote them, or that
// stand there with no record of Veltrane's.
enum class HandEdits {
    Ask,     // ask before replacing each one (the window)
    Refuse,  // write nothing and name them
    Replace, // replace them
};

struct CreateCodeRequest {
    FilePath outputFolder;  // empty: the CodeResult folder
    bool checkOnly = false; // compare with the files there and write nothing
    HandEdits handEdits = HandEdits::Ask;
    // Ask: true to replace the file.
    std::function<bool(const HandEditedFile &)> confirmReplace;
    bool open = true;      // open the result project once written
    int lockWait = 10000;  // ms to wait for another run on the same files
    CommitSeam commitSeam; // for tests: fails a step of the writing
};

struct CreateCodeReport {
    enum class Kind {
        Written,
        UpToDate,  // checkOnly: every result file is as it would be written
        OutOfDate, // checkOnly: some would change
    };
    Kind kind = Kind::Written;
    std::vector<FilePath> differing;   // OutOfDate: the result files that would change
    std::optional<UserText> notOpened; // the project was written but not opened: why
    FilePath folder;                   // Written: where the result files stand
    FilePath answers;                  // Written: the answers file beside them
    // Written: the result files written, and the answers file last, when it was.
    std::vector<FilePath> written;
    std::vector<FilePath> kept; // Written: those that stood there as they would be
};

// What CREATE CODE wrote and where, and the files it kept as they were, in a
// sentence or two for the user.
UserText writtenSummary(const CreateCodeReport &report);

// What the status line says of a press of CREATE CODE: what it wrote and
// kept, or the file the user chose to keep, which stopped it. Nothing after
// a failure that a message tells.
std::optional<Notice> createCodeNotice(const Expected<CreateCodeReport, Failure> &outcome);

// One file as CREATE CODE would write it now, against what stands there.
struct PreviewFile {
    enum class State { New, Unchanged, Changed, ChangedByHand };
    State state = State::New;
    FileRole role = FileRole::Project;
    FilePath path;
    QByteArray bytes;  // as it would be written
    QByteArray onDisk; // what stands there, unless New
    // ChangedByHand: what Veltrane wrote there, when it can be made again.
    std::optional<QByteArray> lastWritten;
    bool recorded = true;      // ChangedByHand: see HandEditedFile
    UserText recordUnreadable; // ChangedByHand: see HandEditedFile
    UserText unreadable;       // ChangedByHand: see HandEditedFile; `onDisk` is empty
    // One per line of `bytes`: true where the wizard wrote the line rather
    // than took it from the template. Empty for files the wizard copies or
    // writes whole.
    std::vector<bool> wizardLines;
};

// What CREATE CODE would write, file by file, each with its role: the
// project, form and workspace files and the answers file. Reads what it must and writes
// nothing, not even a folder.
Expected<std::vector<PreviewFile>, Failure> previewCreateCode(Wizard &wizard, DesktopSystem &system,
                                                              const CreateCodeRequest &request);

// CREATE CODE from the answers in the wizard's state to the files on disk,
// as a few named steps: generate the files as values, prepare the folders,
// compare with what stands there, settle hand edits, commit the four files
// (the result files and the answers file beside them), launch. What the
// reactions only tell goes to the wizard's messages; what the press did
// stands in the wizard's notices (createCodeNotice).
Expected<CreateCodeReport, Failure> runCreateCode(Wizard &wizard, DesktopSystem &system,
                                                  const CreateCodeRequest &request);

} // namespace veltrane
