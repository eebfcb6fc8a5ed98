#pragma once

#include "answers.h"
#include "expected.h"
#include "file_path.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <string>

class QLockFile;

namespace veltrane {

// The answers a window holds and has not saved, kept in the user's state
// folder so that a crash, a kill or EXIT loses none of them.
struct Draft {
    Answers answers;                  // without a record of files written
    std::optional<FilePath> document; // the answers file they are a changed copy of
    QDateTime written;                // when the draft was last written
};

// One window's draft: the file draft-<n>.veltrane.json in the drafts folder
// (an answers file, with the document it belongs to beside the answers) and
// its lock, draft-<n>.lock, held for as long as the window lives. Two windows
// never hold one slot, so neither writes over the other's draft, and a start
// never offers a draft that a running window keeps. A window that ended or
// was killed leaves its draft, and its lock to be taken over.
class DraftSlot {
public:
    DraftSlot(DraftSlot &&) noexcept;
    DraftSlot &operator=(DraftSlot &&) noexcept;
    ~DraftSlot(); // lets the lock go and leaves the draft

    // The first slot in `folder` (made when missing) that no window holds and
    // that holds no draft; why not, in words that fit after "could not be
    // kept: ", when there is none.
    static Expected<DraftSlot, UserText> claimFree(const FilePath &folder);

    // A draft that a window left: the newest one in `folder` that no running
    // window holds, with its slot, which the caller now holds. Nothing when
    // there is none. A file that cannot be read as a draft is passed over.
    struct Left;
    static std::optional<Left> claimLeft(const FilePath &folder);

    // Writes the draft in one step, replacing the last; the system's reason
    // when it cannot.
    Expected<void, UserText> keep(const Answers &answers, const std::optional<FilePath> &document);
    // Removes the draft; the slot stays held.
    void remove();

    const FilePath &file() const { return file_; }

private:
    DraftSlot(FilePath file, std::unique_ptr<QLockFile> lock);

    FilePath file_;
    std::unique_ptr<QLockFile> lock_;
};

struct DraftSlot::Left {
    DraftSlot slot;
    Draft draft;
};

// The draft's file as it is written: the answers file of `answers`, without
// a record, and the document's path.
QByteArray draftJson(const Answers &answers, const std::optional<FilePath> &document);
// The draft a file holds, or why not.
Expected<Draft, UserText> parseDraft(const QByteArray &json);

} // namespace veltrane
