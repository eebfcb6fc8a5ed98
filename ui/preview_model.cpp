#include "preview_model.h"

#include "line_diff.h"
#include "text.h"

#include <QFileInfo>

namespace veltrane {

namespace {

const char *const LastWrittenName = "as Veltrane wrote it";
const char *const NowName = "as it is now";
const char *const CannotTellEdits =
    "What Veltrane wrote there cannot be made again from the answers beside it (the templates "
    "or the runtime have changed since, or there are no answers), so the changes made by hand "
    "cannot be told apart from the rest.";

std::string_view bytesOf(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// ASCII reads the same in every code page and in UTF-8, and is nearly all a
// file holds: such a text is widened as it is, with no decoding.
QString shown(const Decoder &decode, std::string_view bytes)
{
    if (findNonAscii(bytes, 0) == bytes.size())
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromStdString(decode(bytes));
}

QString statusOf(const PreviewFile &file, const DiffSummary &summary, std::size_t lineCount)
{
    const QString against = QString::fromStdString(describe(summary));
    switch (file.state) {
    case PreviewFile::State::New:
        return QStringLiteral("New file: CREATE CODE would write it, %1 lines.").arg(lineCount);
    case PreviewFile::State::Unchanged:
        return QStringLiteral("Unchanged: CREATE CODE would write the very same bytes.");
    case PreviewFile::State::Changed:
        return QStringLiteral("Against the file in the result folder: %1.").arg(against);
    case PreviewFile::State::ChangedByHand:
        break;
    }
    if (!file.unreadable.empty()) {
        return QStringLiteral("It cannot be read (%1), so it cannot be compared with what "
                              "CREATE CODE would write and may be someone's work; CREATE CODE "
                              "would ask before replacing it. Below is what it would write.")
            .arg(QString::fromStdString(file.unreadable));
    }
    if (!file.recorded && !file.recordUnreadable.empty()) {
        return QStringLiteral("The answers file beside it cannot be read (%1), so nothing "
                              "records that Veltrane wrote it and it may be someone's work; "
                              "CREATE CODE would ask before replacing it. Against it: %2.")
            .arg(QString::fromStdString(file.recordUnreadable), against);
    }
    if (!file.recorded) {
        return QStringLiteral("No answers file beside it records that Veltrane wrote it, so it "
                              "may be someone's work; CREATE CODE would ask before replacing it. "
                              "Against it: %1.")
            .arg(against);
    }
    return QStringLiteral("Changed by hand since Veltrane wrote it. CREATE CODE would replace "
                          "it and lose those changes, listed below. Against it: %1.")
        .arg(against);
}

} // namespace

PreviewPage previewPage(const PreviewFile &file, const Decoder &decode)
{
    PreviewPage page;
    page.title = file.path.fileName();

    // The bytes are read where they stand; the lines of a file that is new or
    // the very same as on disk cannot differ, and are not compared.
    const std::string_view newBytes = bytesOf(file.bytes);
    const TextLines after(newBytes);
    const bool compared = (file.state == PreviewFile::State::Changed ||
                           file.state == PreviewFile::State::ChangedByHand) &&
                          file.unreadable.empty();
    const TextLines before(compared ? bytesOf(file.onDisk) : std::string_view());
    std::vector<EditRun> edits;
    if (compared)
        edits = diffLines(before, after);
    else if (!after.empty())
        edits.push_back({EditRun::Kind::Same, 0, 0, after.size()});
    page.status = statusOf(file, summarize(edits), after.size());

    // The lines shown are joined by LF in the file's own bytes and made into
    // text a stretch at a time: a stretch of lines of ASCII alone is widened
    // as it is, one of lines with other bytes decoded from the code page
    // (split between lines, never inside a character). The lines are those
    // the new file keeps and adds, and of each run of lines it loses a
    // screenful, then how many more in the program's own words. No line
    // holds a CR or LF of its own.
    std::string shownBytes;
    shownBytes.reserve(newBytes.size());
    page.lines.reserve(after.size());
    bool asciiStretch = true;
    const auto flush = [&] {
        page.text += shown(decode, shownBytes);
        shownBytes.clear();
    };
    const auto addLine = [&](std::string_view text, PreviewLine line) {
        const bool ascii = findNonAscii(text, 0) == text.size();
        if (ascii != asciiStretch) {
            flush();
            asciiStretch = ascii;
        }
        if (!page.lines.empty())
            shownBytes += '\n';
        shownBytes += text;
        page.lines.push_back(line);
    };
    const auto newLine = [&](std::size_t line, PreviewLine::Change change) {
        const bool wizard = line < file.wizardLines.size() && file.wizardLines[line];
        addLine(after[line], {static_cast<int>(line + 1), change, wizard});
    };
    for (std::size_t r = 0; r < edits.size(); ++r) {
        const EditRun &run = edits[r];
        if (run.kind == EditRun::Kind::Same) {
            for (std::size_t i = 0; i < run.count; ++i)
                newLine(run.after + i, PreviewLine::Change::None);
            continue;
        }
        if (r == 0 || edits[r - 1].kind == EditRun::Kind::Same)
            page.changes.push_back(static_cast<int>(page.lines.size()));
        if (run.kind == EditRun::Kind::Added) {
            for (std::size_t i = 0; i < run.count; ++i)
                newLine(run.after + i, PreviewLine::Change::Added);
            continue;
        }
        const PreviewLine lost{0, PreviewLine::Change::Removed, false};
        const std::size_t shownLost = std::min(run.count, ShownLinesOfARun);
        for (std::size_t i = 0; i < shownLost; ++i)
            addLine(before[run.before + i], lost);
        if (shownLost < run.count) {
            addLine({}, lost);
            flush();
            page.text += QString::fromStdString(moreLines(run.count - shownLost, run.kind));
        }
    }
    flush();

    if (!file.unreadable.empty()) {
        page.handEdits = QStringLiteral("What stands there cannot be read (%1), so nobody can "
                                        "tell what replacing it would lose.")
                             .arg(QString::fromStdString(file.unreadable));
    } else if (file.state == PreviewFile::State::ChangedByHand) {
        page.handEdits = QString::fromStdString(
            file.lastWritten ? unifiedDiff(LastWrittenName, decode(bytesOf(*file.lastWritten)),
                                           NowName, decode(bytesOf(file.onDisk)))
                             : std::string(CannotTellEdits) + " Every difference is marked above.");
    }
    return page;
}

std::string handEditDetails(const HandEditedFile &file, const Decoder &decode)
{
    if (!file.unreadable.empty()) {
        return "What stands there cannot be read (" + file.unreadable +
               "), so nobody can tell what replacing it would lose.";
    }
    if (file.lastWritten) {
        return "These changes made by hand would be lost:\n" +
               unifiedDiff(LastWrittenName, decode(bytesOf(*file.lastWritten)), NowName,
                           decode(bytesOf(file.onDisk)));
    }
    return std::string(CannotTellEdits) + " This is how the file differs from what CREATE CODE " +
           "would write:\n" +
           unifiedDiff(NowName, decode(bytesOf(file.onDisk)), "as CREATE CODE would write it",
                       decode(bytesOf(file.replacement)));
}

} // namespace veltrane
