#include "result_writer.h"

#include "desktop_system.h"
#include "file_access.h"
#include "text.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace veltrane {

namespace {

// Files on their way to replace a result file: names of Veltrane's own,
// the same length whatever the program is called and far shorter than the
// result files' longest, so that the limit on program names (core/names.h)
// need leave no room for them.
// The lock's probe (below) is one of them too.
const QString StagingNames = QStringLiteral("^\\.veltrane-([A-Za-z0-9]{6}|probe)\\.tmp$");

// The disk or the system would not do a step.
Unexpected<Failure> failed(UserText reason)
{
    return Unexpected(diskError(std::move(reason)));
}

std::string nameOf(const FilePath &path)
{
    return path.fileName().toStdString();
}

UserText cannotWrite(const FilePath &path, const UserText &reason)
{
    return VELTRANE_TR("Writer", "The file %1 could not be written: %2.")
        .arg(quotedPath(path))
        .arg(reason);
}

// A step that failed after others had replaced their files: which stand
// replaced and which were kept as they were.
Failure unfinished(const UserText &reason, const std::vector<ResultFile> &files,
                   std::size_t failedAt, Writing writing)
{
    std::vector<FilePath> replaced;
    std::vector<FilePath> kept;
    for (std::size_t i = 0; i < files.size(); ++i) {
        auto &into = i < failedAt ? replaced : kept;
        const FilePath &path = files[i].path;
        const auto has = [&](const std::vector<FilePath> &paths) {
            return std::find(paths.begin(), paths.end(), path) != paths.end();
        };
        if (!has(replaced) && !has(kept))
            into.push_back(path);
    }
    const UserText blank = UserText::verbatim(" ");
    if (replaced.empty())
        return diskError(reason + blank + nothingWritten(writing));
    const auto names = [](const std::vector<FilePath> &paths) {
        std::vector<std::string> out;
        out.reserve(paths.size());
        for (const FilePath &path : paths)
            out.push_back(nameOf(path));
        return joinedWithAnd(out);
    };
    UserText what = VELTRANE_TR_N("Writer", "%1 were replaced", "%1 was replaced")
                        .count(static_cast<std::int64_t>(replaced.size()))
                        .arg(names(replaced));
    if (!kept.empty()) {
        what =
            VELTRANE_TR("Lists", "%1; %2")
                .arg(std::move(what))
                .arg(VELTRANE_TR_N("Writer", "%1 were kept as they were", "%1 was kept as it was")
                         .count(static_cast<std::int64_t>(kept.size()))
                         .arg(names(kept)));
    }
    return {Failure::Kind::Unfinished, reason + blank + what + UserText::verbatim("."),
            std::move(replaced)};
}

// A file written in full under a name of its own, closed, on its way to take
// the place of a result file; removed unless it does.
class StagedFile {
public:
    explicit StagedFile(FilePath path) : path_(std::move(path)) {}
    StagedFile(StagedFile &&other) noexcept : path_(std::exchange(other.path_, FilePath())) {}
    StagedFile &operator=(StagedFile &&) = delete;
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;
    ~StagedFile()
    {
        if (!path_.isEmpty())
            QFile::remove(path_.qt());
    }

    const FilePath &path() const { return path_; }
    // In its place now: nothing to remove.
    void placed() { path_ = FilePath(); }

private:
    FilePath path_;
};

// Writes the bytes in full to a new file of the run's own in the folder and
// hands them to the disk. The file gets the mode of the file it is to
// replace, or, for a new one, what any new file gets (0666 less the umask);
// on Windows the permissions the folder gives. The error is the system's
// reason alone: whichever step gave it, the file could not be written, and
// the writer says so in one sentence.
Expected<StagedFile, UserText> stage(const FilePath &folder, const QByteArray &bytes,
                                     const FilePath &target)
{
    std::optional<StagedFile> staged;
    QFile file;
    for (int attempt = 0; !staged; ++attempt) {
        const FilePath path =
            folder / (QStringLiteral(".veltrane-") + randomFileSuffix() + QStringLiteral(".tmp"));
        file.setFileName(path.qt());
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            staged.emplace(path);
        else if (!QFileInfo::exists(path.qt()) || attempt == 100)
            return Unexpected(reasonInSentence(file.errorString()));
    }
    // A write the disk takes only in part records no reason; the next one,
    // which gets nothing through, does.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return Unexpected(reasonInSentence(file.errorString()));
        done += written;
    }
    if (auto synced = syncToDisk(file); !synced)
        return Unexpected(std::move(synced).error());
#ifndef _WIN32
    std::error_code error;
    const auto replaced = std::filesystem::status(target.fs(), error);
    if (!error && std::filesystem::is_regular_file(replaced)) {
        std::filesystem::permissions(staged->path().fs(),
                                     replaced.permissions() & std::filesystem::perms::all, error);
        if (error)
            return Unexpected(reasonInSentence(QString::fromStdString(error.message())));
    }
#else
    Q_UNUSED(target);
#endif
    // Windows moves no file that is open.
    file.close();
    return std::move(*staged);
}

} // namespace

UserText nothingWritten(Writing writing)
{
    return writing == Writing::AnswersFile ? VELTRANE_TR("Writer", "No answers file was written.")
                                           : VELTRANE_TR("Writer", "No result file was written.");
}

Expected<void, Failure> writeResultFiles(const HeldFolder &held,
                                         const std::vector<ResultFile> &files,
                                         const CommitSeam &seam)
{
    const FilePath &folder = held.folder();
    const UserText closing = UserText::verbatim(" ") + nothingWritten(held.writing());
    // Everything that can be known before writing is checked first, so that
    // a refusal changes no file.
    if (auto made = makeFolder(folder); !made)
        return failed(folderError(folder, made.error()) + closing);
    for (const auto &file : files) {
        // A folder in a result file's place would stop the writing half way.
        if (QFileInfo(file.path.qt()).isDir() && !linkTarget(file.path)) {
            return failed(VELTRANE_TR("Writer", "The file %1 could not be written: a folder of "
                                                "that name is in the way.")
                              .arg(quotedPath(file.path)) +
                          closing);
        }
        // Writing through a link would replace a file somewhere else.
        if (const auto target = linkTarget(file.path)) {
            return Unexpected(refused(
                VELTRANE_TR("Writer", "The file %1 is a link to %2, and Veltrane does not write "
                                      "through links: it would change a file outside the result "
                                      "folder. Pls remove the link.")
                    .arg(quotedPath(file.path))
                    .arg(quotedPath(*target)) +
                closing));
        }
        if (auto reason = notReplaceable(file.path)) {
            return failed(cannotWrite(file.path, *reason) + closing);
        }
    }

    // Each file goes to a temporary file of its own in the folder, all the
    // way to the disk, before any result file is replaced: a full disk shows
    // here, while nothing has changed yet.
    std::vector<StagedFile> staged;
    staged.reserve(files.size());
    for (const auto &result : files) {
        auto file = stage(folder, result.bytes, result.path);
        if (!file)
            return failed(cannotWrite(result.path, file.error()) + closing);
        staged.push_back(std::move(*file));
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const ResultFile &result = files[i];
        // The seam fails the step as the system would, worded as the system's reason.
        auto replaced = (seam ? seam(result.path) : Expected<void, std::string>())
                            .transform_error([](const std::string &reason) {
                                return reasonInSentence(QString::fromStdString(reason));
                            })
                            .and_then([&] { return replaceFile(staged[i].path(), result.path); });
        if (!replaced)
            return Unexpected(
                unfinished(cannotWrite(result.path, replaced.error()), files, i, held.writing()));
        staged[i].placed();
        const qint64 size = QFileInfo(result.path.qt()).size();
        if (size != result.bytes.size()) {
            return Unexpected(
                unfinished(cannotWrite(result.path,
                                       VELTRANE_TR("Writer", "only %1 of its %2 bytes reached the "
                                                             "disk")
                                           .arg(std::to_string(size))
                                           .arg(std::to_string(result.bytes.size()))),
                           files, i + 1, held.writing()));
        }
    }
    return {};
}

namespace {

// Removes the temporary files that runs stopped on their way (a killed
// process, a power cut) left in the folder. Only while the folder is held:
// then no run that lives writes there.
void removeLeftovers(const FilePath &folder)
{
    const QRegularExpression leftover(StagingNames);
    QDir dir(folder.qt());
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(entry).hasMatch())
            dir.remove(entry);
    }
}

const QString LockName = QStringLiteral(".veltrane.lock");

// Something in the lock's place that no run of Veltrane holds, and that no
// waiting will take away: what it is and what to do. A link and a folder
// are alike to the caller, which refuses either at once, so the words are all.
std::optional<UserText> notALock(const FilePath &folder, const FilePath &lock, Writing writing)
{
    const UserText tail =
        UserText::verbatim(" ") +
        (writing == Writing::AnswersFile
             ? VELTRANE_TR("Writer", "No answers file was written: pls remove it and try again.")
             : VELTRANE_TR("Writer", "No result file was written: pls remove it and try again."));
    TextSource what;
    std::string target;
    if (const auto link = linkTarget(lock)) {
        target = quotedPath(*link);
        what = QFileInfo::exists(lock.qt())
                   ? VELTRANE_TR("Writer", "The result files in %1 cannot be written: "
                                           ".veltrane.lock, the lock file that a run of Veltrane "
                                           "holds there while it writes, is a link to %2, and "
                                           "Veltrane makes no link there.")
                   : VELTRANE_TR("Writer", "The result files in %1 cannot be written: "
                                           ".veltrane.lock, the lock file that a run of Veltrane "
                                           "holds there while it writes, is a link to %2, which "
                                           "does not exist, and Veltrane makes no link there.");
    } else if (QFileInfo(lock.qt()).isDir()) {
        what = VELTRANE_TR("Writer", "The result files in %1 cannot be written: .veltrane.lock, "
                                     "the lock file that a run of Veltrane holds there while it "
                                     "writes, is a folder, and Veltrane makes no folder there.");
    } else {
        return std::nullopt;
    }
    UserText text = what.arg(quotedPath(folder));
    if (!target.empty())
        text = std::move(text).arg(target);
    return text + tail;
}

struct LockHolder {
    qint64 pid = 0;
    QString host;
};

std::optional<LockHolder> holderOf(const QLockFile &lock)
{
    LockHolder holder;
    QString application;
    if (!lock.getLockInfo(&holder.pid, &holder.host, &application))
        return std::nullopt;
    return holder;
}

} // namespace

HeldFolder::HeldFolder(FilePath folder, Writing writing, std::unique_ptr<QLockFile> lock)
    : folder_(std::move(folder)), writing_(writing), lock_(std::move(lock))
{
}

HeldFolder::HeldFolder(HeldFolder &&) noexcept = default;
HeldFolder &HeldFolder::operator=(HeldFolder &&) noexcept = default;
HeldFolder::~HeldFolder() = default;

void HeldFolder::release()
{
    if (lock_)
        lock_->unlock();
}

Expected<HeldFolder, Failure> lockResultFolder(const FilePath &folder, int wait, Writing writing)
{
    const UserText closing = UserText::verbatim(" ") + nothingWritten(writing);
    if (auto made = makeFolder(folder); !made)
        return failed(folderError(folder, made.error()) + closing);
    const FilePath path = folder / LockName;
    auto lock = std::make_unique<QLockFile>(path.qt());
    // Held for as long as a run writes: only a run that died leaves a lock
    // to be taken over.
    lock->setStaleLockTime(0);
    const QString thisHost = QSysInfo::machineHostName();
    const bool localDisk = onLocalDisk(folder);
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (auto reason = notALock(folder, path, writing))
            return failed(std::move(*reason));
        if (lock->tryLock(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100)))) {
            removeLeftovers(folder);
            return HeldFolder(folder, writing, std::move(lock));
        }
        if (lock->error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        // A live holder keeps the system's lock on the file, which it takes
        // before it writes its name, and which keeps the file from being
        // removed (removeStaleLockFile tries to take it first). So a lock file
        // that names no holder, a moment after it was made, was left by a run
        // that died as it made it. A lock of another computer's (a synced or
        // restored folder) is nobody's on a local disk, where the system's
        // locks hold, unless someone holds its system lock. Locks of this
        // computer are Qt's to judge: a holder may be letting its lock go.
        const auto holder = holderOf(*lock);
        const QDateTime made = QFileInfo(path.qt()).lastModified();
        if (!holder ? made.isValid() && made.msecsTo(QDateTime::currentDateTime()) > 1000
                    : localDisk && holder->host != thisHost)
            lock->removeStaleLockFile();
    }
    if (lock->error() == QLockFile::LockFailedError) {
        const auto holder = holderOf(*lock);
        if (holder && holder->host != thisHost) {
            return Unexpected(Failure{
                Failure::Kind::Busy,
                VELTRANE_TR("Writer", "The result files in %1 are locked by a run of Veltrane on "
                                      "the computer \"%2\" (process %3), as .veltrane.lock there "
                                      "says.")
                        .arg(quotedPath(folder))
                        .arg(holder->host.toStdString())
                        .arg(std::to_string(holder->pid)) +
                    closing + UserText::verbatim(" ") +
                    VELTRANE_TR("Writer", "Pls try again when that run has finished; if no run of "
                                          "Veltrane goes on there (the folder was copied or synced "
                                          "from it), remove .veltrane.lock and try again."),
                {}});
        }
        UserText busy =
            holder ? VELTRANE_TR("Writer", "The result files in %1 are being written by another "
                                           "run of Veltrane (process %2 on %3).")
                         .arg(quotedPath(folder))
                         .arg(std::to_string(holder->pid))
                         .arg(holder->host.toStdString())
                   : VELTRANE_TR("Writer", "The result files in %1 are being written by another "
                                           "run of Veltrane.")
                         .arg(quotedPath(folder));
        return Unexpected(Failure{
            Failure::Kind::Busy,
            busy + UserText::verbatim(" ") +
                (writing == Writing::AnswersFile
                     ? VELTRANE_TR("Writer", "No answers file was written: pls try again when it "
                                             "has finished.")
                     : VELTRANE_TR("Writer", "No result file was written: pls try again when it "
                                             "has finished.")),
            {}});
    }
    // The lock file says no more than that it could not be made: a file of
    // our own tells why (a full disk, a read-only folder).
    QFile probe((folder / QStringLiteral(".veltrane-probe.tmp")).qt());
    UserText why = VELTRANE_TR("Files", "the system gave no reason");
    if (!probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush())
        why = reasonInSentence(probe.errorString());
    probe.close();
    QFile::remove(probe.fileName());
    return failed(VELTRANE_TR("Writer", "Nothing can be written in the folder %1: %2.")
                      .arg(quotedPath(folder))
                      .arg(std::move(why)) +
                  closing);
}

} // namespace veltrane
