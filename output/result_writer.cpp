#include "result_writer.h"

#include "desktop_platform.h"
#include "file_access.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace veltrane {

namespace {

const QString BundledTemplates = QStringLiteral(":/templates");
// Files on their way to replace a result file: names of Veltrane's own,
// the same length whatever the program is called and far shorter than the
// result files' longest, so that the limit on program names (core/names.h)
// need leave no room for them.
const QString StagingPattern = QStringLiteral(".veltrane-XXXXXX.tmp");
const QString StagingNames = QStringLiteral("^\\.veltrane-[A-Za-z0-9]{6}\\.tmp$");
const std::string NothingWritten = " No result file was written.";

Unexpected<Failure> failed(std::string reason)
{
    return Unexpected(refused(std::move(reason)));
}

// Makes the folder and any missing folder above it; the reason when it cannot.
std::optional<std::string> makeFolder(const FilePath &folder)
{
    const QFileInfo info(folder.qt());
    if (info.isDir())
        return std::nullopt;
    if (const auto target = linkTarget(folder); target && !info.exists())
        return "it is a link to " + quotedPath(*target) + ", which does not exist";
    if (info.exists())
        return std::string("a file of that name is in the way");
    std::error_code error;
    std::filesystem::create_directories(folder.fs(), error);
    if (error)
        return reasonInSentence(QString::fromStdString(error.message()));
    return std::nullopt;
}

std::string folderError(const FilePath &folder, const std::string &reason)
{
    return "The folder " + quotedPath(folder) + " could not be created: " + reason + ".";
}

// Fills a CodeBase folder just made with the bundled template sets. The
// copies are written afresh rather than copied, because a file copied out of
// the resources would be read-only and the user is meant to edit them.
std::optional<std::string> fillCodeBase(const FilePath &folder)
{
    const QStringList names = QDir(BundledTemplates).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile source(BundledTemplates + QLatin1Char('/') + name);
        QFile copy((folder / name).qt());
        const auto copyFailed = [&](const QString &reason) {
            return "The template " + quotedPath(folder / name) +
                   " could not be put into the CodeBase folder: " + reasonInSentence(reason) + ".";
        };
        if (!source.open(QIODevice::ReadOnly))
            return copyFailed(source.errorString());
        const QByteArray bytes = source.readAll();
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return copyFailed(copy.errorString());
        if (copy.write(bytes) != bytes.size() || !copy.flush())
            return copyFailed(copy.errorString());
    }
    return std::nullopt;
}

} // namespace

Expected<void, Failure> ensureDataFolders(const DataLocations &locations, bool makeResultFolder)
{
    const FilePath &codeBase = locations.codeBase.native;
    if (!QFileInfo(codeBase.qt()).isDir()) {
        if (auto reason = makeFolder(codeBase))
            return failed(folderError(codeBase, *reason));
        if (auto error = fillCodeBase(codeBase)) {
            // Half a CodeBase folder would never be filled again: take it away,
            // so that the next start tries afresh.
            QDir(codeBase.qt()).removeRecursively();
            return failed(*error);
        }
    }
    if (makeResultFolder) {
        const FilePath &codeResult = locations.codeResult.native;
        if (auto reason = makeFolder(codeResult))
            return failed(folderError(codeResult, *reason));
    }
    return {};
}

namespace {

std::string nameOf(const FilePath &path)
{
    return path.fileName().toStdString();
}

// "a", "a and b", "a, b and c"
std::string inWords(const std::vector<std::string> &names)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            out += i + 1 == names.size() ? " and " : ", ";
        out += names[i];
    }
    return out;
}

// A step that failed after others had replaced their files: which stand
// replaced and which were kept as they were.
Failure unfinished(std::string reason, const std::vector<ResultFile> &files, std::size_t failedAt)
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
    if (replaced.empty())
        return refused(reason + NothingWritten);
    const auto names = [](const std::vector<FilePath> &paths) {
        std::vector<std::string> out;
        out.reserve(paths.size());
        for (const FilePath &path : paths)
            out.push_back(nameOf(path));
        return out;
    };
    reason += " " + inWords(names(replaced)) + (replaced.size() == 1 ? " was" : " were") +
              " replaced";
    if (!kept.empty()) {
        reason += "; " + inWords(names(kept)) +
                  (kept.size() == 1 ? " was kept as it was" : " were kept as they were");
    }
    return {Failure::Kind::Unfinished, reason + ".", std::move(replaced)};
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

Expected<StagedFile, std::string> stage(const FilePath &folder, const QByteArray &bytes)
{
    std::optional<StagedFile> staged;
    {
        QTemporaryFile file((folder / StagingPattern).qt());
        if (!file.open() || file.write(bytes) != bytes.size() || !syncToDisk(file) ||
            file.error() != QFileDevice::NoError)
            return Unexpected(reasonInSentence(file.errorString()));
        file.setAutoRemove(false);
        staged.emplace(FilePath(file.fileName()));
        // A temporary file stays open until it is destroyed, and Windows
        // moves no file that is open: it goes now.
    }
    return std::move(*staged);
}

} // namespace

Expected<void, Failure> WriteResultFiles(const FilePath &folder,
                                         const std::vector<ResultFile> &files,
                                         const CommitSeam &seam)
{
    // Everything that can be known before writing is checked first, so that
    // a refusal changes no file.
    if (auto reason = makeFolder(folder))
        return failed(folderError(folder, *reason) + NothingWritten);
    for (const auto &file : files) {
        // A folder in a result file's place would stop the writing half way.
        if (QFileInfo(file.path.qt()).isDir() && !linkTarget(file.path)) {
            return failed("The file " + quotedPath(file.path) +
                          " could not be written: a folder of that name is in the way." +
                          NothingWritten);
        }
        // Writing through a link would replace a file somewhere else.
        if (const auto target = linkTarget(file.path)) {
            return failed("The file " + quotedPath(file.path) + " is a link to " +
                          quotedPath(*target) +
                          ", and Veltrane does not write through links: it would change a file "
                          "outside the result folder. Pls remove the link." +
                          NothingWritten);
        }
        if (auto reason = notReplaceable(file.path)) {
            return failed("The file " + quotedPath(file.path) +
                          " could not be written: " + *reason + "." + NothingWritten);
        }
    }

    const auto cannotWrite = [](const FilePath &path, const std::string &reason) {
        return "The file " + quotedPath(path) + " could not be written: " + reason + ".";
    };

    // Each file goes to a temporary file of its own in the folder, all the
    // way to the disk, before any result file is replaced: a full disk shows
    // here, while nothing has changed yet.
    std::vector<StagedFile> staged;
    staged.reserve(files.size());
    for (const auto &result : files) {
        auto file = stage(folder, result.bytes);
        if (!file)
            return failed(cannotWrite(result.path, file.error()) + NothingWritten);
        staged.push_back(std::move(*file));
    }
    for (std::size_t i = 0; i < staged.size(); ++i) {
        const ResultFile &result = files[i];
        std::optional<std::string> reason = seam ? seam(result.path) : std::nullopt;
        if (reason)
            reason = reasonInSentence(QString::fromStdString(*reason));
        else
            reason = replaceFile(staged[i].path(), result.path);
        if (reason)
            return Unexpected(unfinished(cannotWrite(result.path, *reason), files, i));
        staged[i].placed();
        const qint64 size = QFileInfo(result.path.qt()).size();
        if (size != result.bytes.size()) {
            return Unexpected(
                unfinished(cannotWrite(result.path, "only " + std::to_string(size) + " of its " +
                                                        std::to_string(result.bytes.size()) +
                                                        " bytes reached the disk"),
                           files, i + 1));
        }
    }
    return {};
}

void removeLeftovers(const FilePath &folder)
{
    const QRegularExpression leftover(StagingNames);
    QDir dir(folder.qt());
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(entry).hasMatch())
            dir.remove(entry);
    }
}

Expected<std::unique_ptr<QLockFile>, Failure> lockResultFolder(const FilePath &folder, int wait)
{
    if (auto reason = makeFolder(folder))
        return failed(folderError(folder, *reason) + NothingWritten);
    const QString path = (folder / QStringLiteral(".veltrane.lock")).qt();
    auto lock = std::make_unique<QLockFile>(path);
    // Held for as long as a run writes: only a run that died leaves a lock
    // to be taken over.
    lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(wait);
    for (;;) {
        if (lock->tryLock(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 100))))
            return lock;
        if (lock->error() != QLockFile::LockFailedError || deadline.hasExpired())
            break;
        // A lock file that names no holder was left by a run that died as it
        // made it: a holder that lives writes its name within a moment. The
        // system keeps a lock that a live run holds from being removed.
        qint64 pid = 0;
        QString host;
        QString application;
        const QDateTime made = QFileInfo(path).lastModified();
        if (!lock->getLockInfo(&pid, &host, &application) && made.isValid() &&
            made.msecsTo(QDateTime::currentDateTime()) > 1000)
            lock->removeStaleLockFile();
    }
    if (lock->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host;
        QString application;
        std::string holder = "another run of Veltrane";
        if (lock->getLockInfo(&pid, &host, &application))
            holder += " (process " + std::to_string(pid) + " on " + host.toStdString() + ")";
        return Unexpected(Failure{Failure::Kind::Busy,
                                  "The result files in " + quotedPath(folder) +
                                      " are being written by " + holder +
                                      ". No result file was written: pls try again when it has "
                                      "finished.",
                                  {}});
    }
    // The lock file says no more than that it could not be made: a file of
    // our own tells why (a full disk, a read-only folder).
    QFile probe((folder / QStringLiteral(".veltrane-probe.tmp")).qt());
    std::string why = "the system gave no reason";
    if (!probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush())
        why = reasonInSentence(probe.errorString());
    probe.close();
    QFile::remove(probe.fileName());
    return failed("Nothing can be written in the folder " + quotedPath(folder) + ": " + why + "." +
                  NothingWritten);
}

Expected<void, std::string> launchResult(DesktopPlatform &platform, const FilePath &project)
{
    if (platform.openDocument(project))
        return {};
    return Unexpected("The project was written, but no application on this computer could open it. "
                      "The result files are in " +
                      quotedPath(project.folder()) + ".");
}

} // namespace veltrane
