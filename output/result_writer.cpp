#include "result_writer.h"

#include "code_assembly.h"
#include "desktop_platform.h"
#include "file_access.h"
#include "platform_table.h"
#include "text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

namespace veltrane {

namespace {

const QString BundledTemplates = QStringLiteral(":/templates");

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

std::string quoted(DesktopPlatform &platform, const std::string &path)
{
    return "\"" + platform.displayPath(path) + "\"";
}

// Makes the folder and any missing folder above it; the reason when it cannot.
std::optional<std::string> makeFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return std::nullopt;
    if (info.exists())
        return "a file of that name is in the way";
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    if (error)
        return reasonInSentence(QString::fromStdString(error.message()));
    return std::nullopt;
}

std::string folderError(DesktopPlatform &platform, const std::string &folder,
                        const std::string &reason)
{
    return "The folder " + quoted(platform, folder) + " could not be created: " + reason + ".";
}

// Fills a CodeBase folder just made with the bundled template sets. The
// copies are written afresh rather than copied, because a file copied out of
// the resources would be read-only and the user is meant to edit them.
std::optional<std::string> fillCodeBase(DesktopPlatform &platform, const std::string &codeBase)
{
    const QString folder = qtPath(platform, codeBase);
    const QStringList names = QDir(BundledTemplates).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile source(BundledTemplates + QLatin1Char('/') + name);
        const std::string target = codeBase + name.toStdString();
        const auto copyFailed = [&](const QString &reason) {
            return "The template " + quoted(platform, target) +
                   " could not be put into the CodeBase folder: " + reasonInSentence(reason) +
                   ".";
        };
        if (!source.open(QIODevice::ReadOnly))
            return copyFailed(source.errorString());
        const QByteArray bytes = source.readAll();
        QFile copy(folder + QLatin1Char('/') + name);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return copyFailed(copy.errorString());
        if (copy.write(bytes) != bytes.size() || !copy.flush())
            return copyFailed(copy.errorString());
    }
    return std::nullopt;
}

QByteArray toBytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

WriteOutcome ensureDataFolders(DesktopPlatform &platform, const std::string &workDrive)
{
    const std::string codeBase = workDrive + CodeBaseFolder;
    const QString codeBaseFolder = qtPath(platform, codeBase);
    if (!QFileInfo::exists(codeBaseFolder)) {
        if (auto reason = makeFolder(codeBaseFolder))
            return failed(folderError(platform, codeBase, *reason));
        if (auto error = fillCodeBase(platform, codeBase)) {
            // Half a CodeBase folder would never be filled again: take it away,
            // so that the next start tries afresh.
            QDir(codeBaseFolder).removeRecursively();
            return failed(*error);
        }
    } else if (!QFileInfo(codeBaseFolder).isDir()) {
        return failed(folderError(platform, codeBase, "a file of that name is in the way"));
    }

    const std::string codeResult = workDrive + CodeResultFolder;
    if (auto reason = makeFolder(qtPath(platform, codeResult)))
        return failed(folderError(platform, codeResult, *reason));
    return succeeded();
}

WriteOutcome WriteResultFiles(DesktopPlatform &platform, const GeneratedFiles &files)
{
    const std::string nothingWritten = " No result file was written.";

    // Everything that can be known before writing is checked first, so that
    // a refusal changes no file.
    const auto workspace = platform.readFile(files.workspaceTemplatePath);
    if (!workspace.ok && !platform.fileExists(files.workspaceTemplatePath)) {
        return failed("The workspace template " + quoted(platform, files.workspaceTemplatePath) +
                      " is missing from the CodeBase folder." + nothingWritten +
                      " Pls put it back, or remove the CodeBase folder and start the wizard "
                      "again to get the templates that come with it.");
    }
    if (!workspace.ok) {
        return failed("The workspace template " + quoted(platform, files.workspaceTemplatePath) +
                      " cannot be read: " + workspace.error + "." + nothingWritten);
    }
    if (auto reason = makeFolder(qtPath(platform, files.resultFolder)))
        return failed(folderError(platform, files.resultFolder, *reason) + nothingWritten);

    struct ResultFile {
        const std::string &path;
        QByteArray bytes;
        std::unique_ptr<QSaveFile> file;
    };
    std::array<ResultFile, 3> results{{
        {files.projectPath, toBytes(joinLines(files.projectLines.lines())), nullptr},
        {files.formPath, toBytes(joinLines(files.formLines.lines())), nullptr},
        {files.workspacePath, toBytes(workspace.bytes), nullptr},
    }};
    const auto writeFailed = [&](const ResultFile &result, const std::string &consequence) {
        return failed("The file " + quoted(platform, result.path) +
                      " could not be written: " + result.file->errorString().toStdString() +
                      ". " + consequence);
    };

    // All three are written in full to temporary files before any of them
    // replaces its result file; a file not committed takes its temporary
    // file with it.
    for (auto &result : results) {
        result.file = std::make_unique<QSaveFile>(qtPath(platform, result.path));
        if (!result.file->open(QIODevice::WriteOnly) ||
            result.file->write(result.bytes) != result.bytes.size())
            return writeFailed(result, "The earlier result files are unchanged.");
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i].file->commit()) {
            return writeFailed(results[i],
                               i == 0 ? "The earlier result files are unchanged."
                                      : "The result files do not belong together now: pls "
                                        "press CREATE CODE again once the cause is mended.");
        }
    }
    return succeeded();
}

WriteOutcome launchResult(DesktopPlatform &platform, const GeneratedFiles &files)
{
    if (platform.openDocument(files.projectPath))
        return succeeded();
    return failed("The project was written, but no application on this computer could open it. "
                  "The result files are in " + quoted(platform, files.resultFolder) + ".");
}

} // namespace veltrane
