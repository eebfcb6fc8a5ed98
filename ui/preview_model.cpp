#include "preview_model.h"

#include "line_diff.h"

#include <QFileInfo>

namespace veltrane {

namespace {

const char *const LastWrittenName = "as Veltrane wrote it";
const char *const NowName = "as it is now";
const char *const CannotTellEdits =
    "What Veltrane wrote there cannot be made again from the answers beside it (the templates "
    "or the runtime have changed since, or there are no answers), so the changes made by hand "
    "cannot be told apart from the rest.";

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
    page.title = QFileInfo(file.path).fileName();

    const auto before = diffLinesOf(bytesOf(file.onDisk));
    const auto after = diffLinesOf(bytesOf(file.bytes));
    const bool compared = file.state != PreviewFile::State::New;
    const auto edits = compared ? diffLines(before, after) : std::vector<LineEdit>{};
    page.status = statusOf(file, summarize(edits), after.size());

    const auto wizard = [&](std::size_t line) {
        return line < file.wizardLines.size() && file.wizardLines[line];
    };
    page.lines.reserve(after.size() + edits.size() / 4);
    if (!compared) {
        for (std::size_t i = 0; i < after.size(); ++i) {
            page.lines.push_back({shown(decode, after[i].text), static_cast<int>(i + 1),
                                  PreviewLine::Change::None, wizard(i)});
        }
    }
    bool inRun = false;
    for (const auto &edit : edits) {
        if (edit.kind == LineEdit::Kind::Same) {
            inRun = false;
            page.lines.push_back({shown(decode, after[edit.after].text),
                                  static_cast<int>(edit.after + 1), PreviewLine::Change::None,
                                  wizard(edit.after)});
            continue;
        }
        if (!inRun)
            page.changes.push_back(static_cast<int>(page.lines.size()));
        inRun = true;
        if (edit.kind == LineEdit::Kind::Removed) {
            page.lines.push_back(
                {shown(decode, before[edit.before].text), 0, PreviewLine::Change::Removed, false});
        } else {
            page.lines.push_back({shown(decode, after[edit.after].text),
                                  static_cast<int>(edit.after + 1), PreviewLine::Change::Added,
                                  wizard(edit.after)});
        }
    }

    if (file.state == PreviewFile::State::ChangedByHand) {
        page.handEdits = QString::fromStdString(
            file.lastWritten
                ? unifiedDiff(LastWrittenName, decode(bytesOf(*file.lastWritten)), NowName,
                              decode(bytesOf(file.onDisk)))
                : std::string(CannotTellEdits) + " Every difference is marked above.");
    }
    return page;
}

std::string handEditDetails(const HandEditedFile &file, const Decoder &decode)
{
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
