#include "preview_model.h"

#include "language.h"
#include "line_diff.h"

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

std::string bytesOf(const QByteArray &bytes)
{
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString shown(const Decoder &decode, const std::string &bytes)
{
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

// Where each line of a decoded text starts and ends, its line end left out:
// the same lines as TextLines finds in the bytes, since the code page keeps
// CR and LF as they are.
std::vector<std::pair<qsizetype, qsizetype>> lineSpans(const QString &text)
{
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype stop = start;
        while (stop < size && text[stop] != u'\r' && text[stop] != u'\n')
            ++stop;
        spans.emplace_back(start, stop);
        if (stop == size)
            break;
        start = stop + (text[stop] == u'\r' && stop + 1 < size && text[stop + 1] == u'\n' ? 2 : 1);
    }
    return spans;
}

} // namespace

PreviewPage previewPage(const PreviewFile &file, const Decoder &decode)
{
    PreviewPage page;
    page.title = file.path.fileName();

    const std::string oldBytes = bytesOf(file.onDisk);
    const std::string newBytes = bytesOf(file.bytes);
    const TextLines before(oldBytes);
    const TextLines after(newBytes);
    const bool compared = file.state != PreviewFile::State::New && file.unreadable.empty();
    std::vector<EditRun> edits;
    if (compared)
        edits = diffLines(before, after);
    else if (!after.empty())
        edits.push_back({EditRun::Kind::Same, 0, 0, after.size()});
    page.status = statusOf(file, summarize(edits), after.size());

    // The new file is decoded once; only the lines it loses one by one, and
    // of a long run of them a screenful and how many more.
    const QString decoded = shown(decode, newBytes);
    const auto spans = lineSpans(decoded);
    page.text.reserve(decoded.size() + static_cast<qsizetype>(after.size()));
    page.lines.reserve(after.size());
    const auto wizard = [&](std::size_t line) {
        return line < file.wizardLines.size() && file.wizardLines[line];
    };
    const auto newLine = [&](std::size_t line, PreviewLine::Change change) {
        if (!page.lines.empty())
            page.text += u'\n';
        if (line < spans.size()) {
            const auto [from, to] = spans[line];
            page.text += QStringView(decoded).mid(from, to - from);
        }
        page.lines.push_back({static_cast<int>(line + 1), change, wizard(line)});
    };
    const auto lostLine = [&](const QString &text) {
        if (!page.lines.empty())
            page.text += u'\n';
        page.text += text;
        page.lines.push_back({0, PreviewLine::Change::Removed, false});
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
        const std::size_t lost = std::min(run.count, ShownLinesOfARun);
        for (std::size_t i = 0; i < lost; ++i)
            lostLine(shown(decode, std::string(before[run.before + i])));
        if (lost < run.count)
            lostLine(translated(moreLines(run.count - lost, run.kind)));
    }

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
