/*
 * Keeps one draft per window in numbered slots, each a draft file and a lock file of the same
 * number, and a window owns its slot by holding that lock for its whole life. claimFree walks the
 * numbers from 1 upward for one with no draft and a lock it can take; claimLeft takes the newest
 * leftover draft whose lock no running window holds. keep writes through draftJson and parseDraft
 * reads back, and both drop the record of files written. Destroying a DraftSlot lets its lock go
 * and leaves its draft file in place.
 */
#include "drafts.h"

#include "answers_file.h"
#include "file_access.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace veltrane {

namespace {

// More windows at once than anyone opens.
constexpr int MostSlots = 1000;

// The key, beside the answers, that holds the path of the document the draft is a changed copy of;
// draftJson writes it and parseDraft reads it.
const QLatin1String DocumentKey("document");

// Slot 3 gives draft-3.veltrane.json; claimLeft gets the number back from this name with its
// pattern.
FilePath draftFile(const FilePath &folder, int slot)
{
    return folder / QStringLiteral("draft-%1.veltrane.json").arg(slot);
}

// Same number as the draft, so draft-3.lock guards draft-3.veltrane.json.
FilePath lockFile(const FilePath &folder, int slot)
{
    return folder / QStringLiteral("draft-%1.lock").arg(slot);
}

// The slot's lock, taken when no running window holds it: one that a window
// left when it ended or was killed is taken over.
std::unique_ptr<QLockFile> hold(const FilePath &folder, int slot)
{
    auto lock = std::make_unique<QLockFile>(lockFile(folder, slot).qt());
    // Held for a window's whole life: only a window that is gone leaves it.
    lock->setStaleLockTime(0);
    // Does not wait: callers read error() and isLocked() afterwards to tell a slot another window
    // holds from one no lock can be made for.
    lock->tryLock(0);
    // Returned even when not taken, so the caller can inspect why.
    return lock;
}

} // namespace

// Private: only claimFree and claimLeft make slots, each with its lock already held.
DraftSlot::DraftSlot(FilePath file, std::unique_ptr<QLockFile> lock)
    : file_(std::move(file)), lock_(std::move(lock))
{
}

// Defined here rather than in the header because QLockFile is only declared there, and unique_ptr
// needs the complete type to delete it.
DraftSlot::DraftSlot(DraftSlot &&) noexcept = default;
DraftSlot &DraftSlot::operator=(DraftSlot &&) noexcept = default;
DraftSlot::~DraftSlot() = default;

Expected<DraftSlot, UserText> DraftSlot::claimFree(const FilePath &folder)
{
    // The folder comes first, since the lock files are made in it.
    if (auto made = makeFolder(folder); !made) {
        return Unexpected(VELTRANE_TR("Drafts", "the folder %1 could not be created: %2")
                              .arg(quotedPath(folder))
                              .arg(made.error()));
    }
    for (int slot = 1; slot <= MostSlots; ++slot) {
        // A draft left there waits to be offered at a start.
        if (QFileInfo::exists(draftFile(folder, slot).qt()))
            continue;
        auto lock = hold(folder, slot);
        // The lock is held by a live process, so the next number is tried.
        if (lock->error() == QLockFile::LockFailedError)
            continue; // another window's
        // Any other way of ending unlocked stops the search at once with an error instead of
        // trying further numbers.
        if (!lock->isLocked()) {
            return Unexpected(VELTRANE_TR("Drafts", "no file can be made in the folder %1 (the "
                                                    "system gives no reason)")
                                  .arg(quotedPath(folder)));
        }
        // It may have been written while the lock was being taken.
        if (QFileInfo::exists(draftFile(folder, slot).qt()))
            continue;
        return DraftSlot(draftFile(folder, slot), std::move(lock));
    }
    // All MostSlots numbers hold a draft or belong to a running window.
    return Unexpected(VELTRANE_TR("Drafts", "the folder %1 holds %2 drafts already")
                          .arg(quotedPath(folder))
                          .arg(std::to_string(MostSlots)));
}

std::optional<DraftSlot::Left> DraftSlot::claimLeft(const FilePath &folder)
{
    static const QRegularExpression Name(QStringLiteral("^draft-([0-9]+)\\.veltrane\\.json$"));
    QFileInfoList files = QDir(folder.qt())
                              .entryInfoList({QStringLiteral("draft-*.veltrane.json")},
                                             QDir::Files | QDir::Hidden);
    // Newest first, so the first draft that can be locked and read is the one returned.
    std::sort(files.begin(), files.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() > b.lastModified();
    });
    for (const QFileInfo &file : files) {
        const auto name = Name.match(file.fileName());
        if (!name.hasMatch())
            continue;
        const int slot = name.captured(1).toInt();
        auto lock = hold(folder, slot);
        // Skipped drafts let their lock go when `lock` leaves scope at each continue, so a
        // passed-over slot stays free for others.
        if (!lock->isLocked())
            continue;
        const auto bytes = readWholeFile(FilePath(file.filePath()));
        if (!bytes)
            continue;
        auto draft = parseDraft(QByteArray::fromStdString(*bytes));
        if (!draft)
            continue;
        // The time comes from the file's modification time, not from anything written inside it.
        draft->written = QFileInfo(file.filePath()).lastModified();
        // The slot keeps the path as found on disk rather than one rebuilt from the number.
        return Left{DraftSlot(FilePath(file.filePath()), std::move(lock)), std::move(*draft)};
    }
    return std::nullopt;
}

Expected<void, UserText> DraftSlot::keep(const Answers &answers,
                                         const std::optional<FilePath> &document)
{
    return writeWholeFile(file_, draftJson(answers, document));
}

void DraftSlot::remove()
{
    // Failure is ignored; the slot keeps its lock, so a later keep can write the draft again.
    QFile::remove(file_.qt());
}

QByteArray draftJson(const Answers &answers, const std::optional<FilePath> &document)
{
    // A copy with the record cleared and the "written" key removed, so the draft carries no record
    // of files written whatever answersJson puts out.
    Answers unrecorded = answers;
    unrecorded.written.clear();
    QJsonObject draft = QJsonDocument::fromJson(answersJson(unrecorded)).object();
    draft.remove(QStringLiteral("written"));
    // With no document the key is left out, and parseDraft then gives no document.
    if (document)
        draft.insert(DocumentKey, document->qt());
    return QJsonDocument(draft).toJson(QJsonDocument::Indented);
}

Expected<Draft, UserText> parseDraft(const QByteArray &json)
{
    // A draft is read as an answers file first, so its reasons for refusal are parseAnswers' own.
    auto answers = parseAnswers(json);
    if (!answers)
        return Unexpected(answers.error());
    Draft draft;
    draft.answers = std::move(*answers);
    // Cleared even when the file on disk carried a record.
    draft.answers.written.clear();
    const QJsonValue document = QJsonDocument::fromJson(json).object().value(DocumentKey);
    // A missing, non-string or empty value leaves the draft with no document.
    if (document.isString() && !document.toString().isEmpty())
        draft.document = FilePath(document.toString());
    return draft;
}

} // namespace veltrane
