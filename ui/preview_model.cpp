#include "preview_model.h"

#include "language.h"
#include "line_diff.h"
#include "text.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace veltrane {

namespace {

// The preview's own words: one context for the translators.
struct Preview {
    Q_DECLARE_TR_FUNCTIONS(Preview)
};

// The names a diff gives the two sides, in its --- and +++ lines.
std::string lastWrittenName()
{
    return Preview::tr("as Veltrane wrote it").toStdString();
}
std::string nowName()
{
    return Preview::tr("as it is now").toStdString();
}
QString cannotTellEdits()
{
    return Preview::tr("What Veltrane wrote there cannot be made again from the answers beside it "
                       "(the templates or the runtime have changed since, or there are no "
                       "answers), so the changes made by hand cannot be told apart from the rest.");
}

std::string diff(const std::string &beforeName, const std::string &before,
                 const std::string &afterName, const std::string &after)
{
    return unifiedDiff(beforeName, before, afterName, after,
                       [](const UserText &words) { return translated(words).toStdString(); });
}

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
    const QString against = translated(describe(summary));
    switch (file.state) {
    case PreviewFile::State::New:
        return translated(VELTRANE_TR_N("Preview",
                                        "New file: CREATE CODE would write it, %n lines.",
                                        "New file: CREATE CODE would write it, %n line.")
                              .count(static_cast<std::int64_t>(lineCount)));
    case PreviewFile::State::Unchanged:
        return Preview::tr("Unchanged: CREATE CODE would write the very same bytes.");
    case PreviewFile::State::Changed:
        return Preview::tr("Against the file in the result folder: %1.").arg(against);
    case PreviewFile::State::ChangedByHand:
        break;
    }
    if (!file.unreadable.empty()) {
        return Preview::tr("It cannot be read (%1), so it cannot be compared with what CREATE CODE "
                           "would write and may be someone's work; CREATE CODE would ask before "
                           "replacing it. Below is what it would write.")
            .arg(translated(file.unreadable));
    }
    if (!file.recorded && !file.recordUnreadable.empty()) {
        return Preview::tr("The answers file beside it cannot be read (%1), so nothing records "
                           "that Veltrane wrote it and it may be someone's work; CREATE CODE "
                           "would ask before replacing it. Against it: %2.")
            .arg(translated(file.recordUnreadable), against);
    }
    if (!file.recorded) {
        return Preview::tr("No answers file beside it records that Veltrane wrote it, so it may be "
                           "someone's work; CREATE CODE would ask before replacing it. Against "
                           "it: %1.")
            .arg(against);
    }
    return Preview::tr("Changed by hand since Veltrane wrote it. CREATE CODE would replace it and "
                       "lose those changes, listed below. Against it: %1.")
        .arg(against);
}

QString unreadableEdits(const UserText &reason)
{
    return Preview::tr("What stands there cannot be read (%1), so nobody can tell what replacing "
                       "it would lose.")
        .arg(translated(reason));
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
            page.text += translated(moreLines(run.count - shownLost, run.kind));
        }
    }
    flush();

    if (!file.unreadable.empty()) {
        page.handEdits = unreadableEdits(file.unreadable);
    } else if (file.state == PreviewFile::State::ChangedByHand) {
        page.handEdits = file.lastWritten
                             ? QString::fromStdString(diff(lastWrittenName(),
                                                           decode(bytesOf(*file.lastWritten)),
                                                           nowName(), decode(bytesOf(file.onDisk))))
                             : cannotTellEdits() + QLatin1Char(' ') +
                                   Preview::tr("Every difference is marked above.");
    }
    return page;
}

QString handEditDetails(const HandEditedFile &file, const Decoder &decode)
{
    if (!file.unreadable.empty())
        return unreadableEdits(file.unreadable);
    if (file.lastWritten) {
        return Preview::tr("These changes made by hand would be lost:") + QLatin1Char('\n') +
               QString::fromStdString(diff(lastWrittenName(), decode(bytesOf(*file.lastWritten)),
                                           nowName(), decode(bytesOf(file.onDisk))));
    }
    return cannotTellEdits() + QLatin1Char(' ') +
           Preview::tr("This is how the file differs from what CREATE CODE would write:") +
           QLatin1Char('\n') +
           QString::fromStdString(diff(nowName(), decode(bytesOf(file.onDisk)),
                                       Preview::tr("as CREATE CODE would write it").toStdString(),
                                       decode(bytesOf(file.replacement))));
}

} // namespace veltrane
