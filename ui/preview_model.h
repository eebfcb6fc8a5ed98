#pragma once

#include "create_code.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace veltrane {

// One line as the preview shows it: a line of the file as it would be
// written, or a line of the file on disk that it would lose.
struct PreviewLine {
    enum class Change { None, Added, Removed };
    int number = 0; // in the file as it would be written, from 1; 0: a line it loses
    Change change = Change::None;
    bool wizard = false; // written by the wizard, not taken from the template

    friend bool operator==(const PreviewLine &, const PreviewLine &) = default;
};

// One tab of the preview: a file, what CREATE CODE would do to it, and its
// lines with the changes among them.
struct PreviewPage {
    QString title;  // the file's name
    QString status; // "New file ...", "Unchanged ...", "12 lines added, ..."
    QString text;   // the lines shown, one to a line
    std::vector<PreviewLine> lines;
    std::vector<int> changes; // where each run of changed lines starts, by line
    // A file changed by hand: those changes, which CREATE CODE would replace,
    // as a unified diff, or why they cannot be told apart.
    QString handEdits;
};

// From bytes of a file to the text the user reads.
using Decoder = std::function<std::string(std::string_view)>;

PreviewPage previewPage(const PreviewFile &file, const Decoder &decode);

// For the question before a file changed by hand is replaced: the changes
// that would be lost, as a unified diff.
QString handEditDetails(const HandEditedFile &file, const Decoder &decode);

} // namespace veltrane
