#pragma once

#include "answers.h"
#include "expected.h"
#include "file_path.h"

#include <optional>
#include <string>

namespace veltrane {

// The answers file open in the window, if any, and the answers it holds as
// the window last read or wrote them: the window's answers are unsaved while
// they differ from these. With nothing open, the answers of a wizard as it
// starts count as saved, so that a window nobody touched has nothing to keep.
class AnswersDocument {
public:
    const std::optional<FilePath> &path() const { return path_; }
    const Answers &saved() const { return saved_; }

    // Nothing open: `fresh` are the answers of a wizard as it starts.
    void close(const Answers &fresh);
    // `answers` stand in the answers file at `path` (opened, saved, or written
    // by CREATE CODE), with the record of the result files beside it that
    // the file holds.
    void open(const FilePath &path, const Answers &answers);

    // The answers differ from those saved: fingerprints aside.
    bool unsaved(const Answers &now) const;

    // Writes `answers` to `path` as an answers file (format 2, what `veltrane
    // generate` reads), in one step: whatever stood there is replaced whole
    // or kept. An answers file that stands there keeps its record of the
    // result files beside it (`written`); a new one has none, since nothing
    // was made from it. Then `path` is the open document. Why not, in a
    // sentence for the user, when it cannot be written.
    Expected<void, UserText> save(const FilePath &path, const Answers &answers);

private:
    std::optional<FilePath> path_;
    Answers saved_; // `written` as the file holds it
};

} // namespace veltrane
