#include "result_writer.h"

#include "desktop_platform.h"
#include "file_access.h"
#include "platform_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace veltrane {

namespace {

const QString BundledTemplates = QStringLiteral(":/templates");
const std::string NothingWritten = " No result file was written.";

WriteOutcome succeeded()
{
    return {true, {}};
}

WriteOutcome failed(std::string error)
{
    return {false, std::move(error)};
}

// A path as Qt takes it: forward slashes on every system.
QString qtPath(DesktopPlatform &platform, const std::string &path)
{
    return QDir::fromNativeSeparators(platform.nativePath(path));
}

// Makes the folder and any missing folder above it; the reason when it cannot.
std::optional<std::string> makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return std::nullopt;
    if (const auto target = linkTarget(folder); target && !info.exists())
        return "it is a link to " + quotedPath(*target) + ", which does not exist";
    if (info.exists())
        return std::string("a file of that name is in the way");
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        return reasonInSentence(QString::fromStdString(error.message()));
    return std::nullopt;
}

std::string folderError(const QString &folder, const std::string &reason)
{
    return "The folder " + quotedPath(folder) + " could not be created: " + reason + ".";
}

// Fills a CodeBase folder just made with the bundled template sets. The
// copies are written afresh rather than copied, because a file copied out of
// the resources would be read-only and the user is meant to edit them.
std::optional<std::string> fillCodeBase(const QString &folder)
{
    const QStringList names = QDir(BundledTemplates).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile source(BundledTemplates + QLatin1Char('/') + name);
        QFile copy(folder + QLatin1Char('/') + name);
        const auto copyFailed = [&](const QString &reason) {
            return "The template " + quotedPath(copy.fileName()) +
                   " could not be put into the CodeBase folder: " + reasonInSentence(reason) +
                   ".";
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

WriteOutcome ensureDataFolders(DesktopPlatform &platform, const std::string &workDrive,
                               bool makeResultFolder)
{
    const QString codeBase = qtPath(platform, workDrive + CodeBaseFolder);
    if (!QFileInfo(codeBase).isDir()) {
        if (auto reason = makeFolder(codeBase))
            return failed(folderError(codeBase, *reason));
        if (auto error = fillCodeBase(codeBase)) {
            // Half a CodeBase folder would never be filled again: take it away,
            // so that the next start tries afresh.
            QDir(codeBase).removeRecursively();
            return failed(*error);
        }
    }
    if (makeResultFolder) {
        const QString codeResult = qtPath(platform, workDrive + CodeResultFolder);
        if (auto reason = makeFolder(codeResult))
            return failed(folderError(codeResult, *reason));
    }
    return succeeded();
}

WriteOutcome WriteResultFiles(const QString &folder, const std::vector<ResultFile> &files)
{
    // Everything that can be known before writing is checked first, so that
    // a refusal changes no file.
    if (auto reason = makeFolder(folder))
        return failed(folderError(folder, *reason) + NothingWritten);
    for (const auto &file : files) {
        // Writing through a link would replace a file somewhere else.
        if (const auto target = linkTarget(file.path)) {
            return failed("The file " + quotedPath(file.path) + " is a link to " +
                          quotedPath(*target) +
                          ", and Veltrane does not write through links: it would change a file "
                          "outside the result folder. Pls remove the link." +
                          NothingWritten);
        }
    }

    struct Pending {
        const ResultFile &result;
        std::unique_ptr<QSaveFile> file;
    };
    std::vector<Pending> pending;
    pending.reserve(files.size());
    const auto writeFailed = [](const QString &path, const QString &reason,
                                const std::string &consequence) {
        return failed("The file " + quotedPath(path) + " could not be written: " +
                      reason.toStdString() + ". " + consequence);
    };
    const std::string unchanged = "The earlier result files are unchanged.";

    // Each file goes to a temporary file of its own beside the result file,
    // all the way to the disk: flush() hands every byte to the system and
    // reports a full disk here, which commit() would not.
    for (const auto &result : files) {
        auto file = std::make_unique<QSaveFile>(QDir::fromNativeSeparators(result.path));
        if (!file->open(QIODevice::WriteOnly) ||
            file->write(result.bytes) != result.bytes.size() || !file->flush() ||
            file->error() != QFileDevice::NoError)
            return writeFailed(result.path, file->errorString(), unchanged);
        pending.push_back({result, std::move(file)});
    }
    for (std::size_t i = 0; i < pending.size(); ++i) {
        auto &[result, file] = pending[i];
        const std::string consequence =
            i == 0 ? unchanged
                   : "The result files do not belong together now: pls press CREATE CODE again "
                     "once the cause is mended.";
        if (!file->commit())
            return writeFailed(result.path, file->errorString(), consequence);
        const qint64 size = QFileInfo(QDir::fromNativeSeparators(result.path)).size();
        if (size != result.bytes.size()) {
            return writeFailed(result.path,
                               QStringLiteral("only %1 of its %2 bytes reached the disk")
                                   .arg(size)
                                   .arg(result.bytes.size()),
                               consequence);
        }
    }
    return succeeded();
}

WriteOutcome launchResult(DesktopPlatform &platform, const QString &project)
{
    if (platform.openDocument(project))
        return succeeded();
    return failed("The project was written, but no application on this computer could open it. "
                  "The result files are in " +
                  quotedPath(QFileInfo(project).absolutePath()) + ".");
}

} // namespace veltrane
