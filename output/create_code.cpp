#include "create_code.h"

#include "answers_file.h"
#include "code_assembly.h"
#include "desktop_platform.h"
#include "file_access.h"
#include "messages.h"
#include "result_writer.h"
#include "text.h"
#include "wizard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace veltrane {

namespace {

QByteArray toBytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The lines, each followed by CR LF, straight into the bytes to write.
QByteArray joinedBytes(const LineList &lines)
{
    QByteArray bytes(static_cast<qsizetype>(joinedSize(lines.lines())), Qt::Uninitialized);
    joinLinesInto(lines.lines(), bytes.data());
    return bytes;
}

std::string sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string fileName(const QString &path)
{
    return QFileInfo(path).fileName().toStdString();
}

// One of the three result files: the extension the answers file knows it
// by, where it goes and what it is to hold.
struct Result {
    const char *extension;
    ResultFile file;
};

// The result files that differ from what stands on disk now, and of those
// the ones changed since Veltrane wrote them, by the answers file beside them.
struct Comparison {
    std::vector<QString> differing;
    std::vector<QString> handEdited;
};

bool sameBytes(const std::string &onDisk, const QByteArray &bytes)
{
    return onDisk.size() == static_cast<std::size_t>(bytes.size()) &&
           std::equal(onDisk.begin(), onDisk.end(), bytes.constBegin());
}

Comparison compareWithDisk(const std::array<Result, 3> &results, const QString &answersPath)
{
    Comparison comparison;
    // The record is read only when a file differs: regenerating unchanged
    // code, as a build server does, reads the files and no more.
    std::optional<std::optional<Answers>> recorded;
    for (const auto &[extension, file] : results) {
        // A link is not written through: the writer refuses it, and what it
        // leads to is no result file to compare.
        if (linkTarget(file.path)) {
            comparison.differing.push_back(file.path);
            continue;
        }
        const auto onDisk = readWholeFile(file.path);
        if (onDisk.ok && sameBytes(onDisk.bytes, file.bytes))
            continue;
        comparison.differing.push_back(file.path);
        // Without a record of what was written (an answers file of an earlier
        // version, or none), nobody can tell an edit from an older run.
        if (!onDisk.ok)
            continue;
        if (!recorded) {
            recorded = QFileInfo::exists(answersPath) ? readAnswersFile(answersPath).answers
                                                      : std::nullopt;
        }
        if (!*recorded)
            continue;
        const auto written = (*recorded)->written.find(extension);
        if (written != (*recorded)->written.end() &&
            written->second != sha256(toBytes(onDisk.bytes)))
            comparison.handEdited.push_back(file.path);
    }
    return comparison;
}

} // namespace

CreateCodeStatus runCreateCode(Wizard &wizard, DesktopPlatform &platform, MessageSink &messages,
                               const CreateCodeRequest &request)
{
    const auto warn = [&](const std::string &text) {
        messages.show({text, MessageIcon::Critical});
    };

    const auto generated = wizard.Command7_Click();
    if (!generated)
        return CreateCodeStatus::Refused;
    const WizardState &state = wizard.state();
    // The result folder is made where the files go, and only when they are written.
    const bool toCodeResult = request.outputFolder.isEmpty();
    const auto ready =
        ensureDataFolders(platform, state.workDrive, toCodeResult && !request.checkOnly);
    if (!ready.ok) {
        warn(ready.error);
        return CreateCodeStatus::Refused;
    }

    const QString workspaceTemplate = platform.nativePath(generated->workspaceTemplatePath);
    const auto workspace = readWholeFile(workspaceTemplate);
    if (!workspace.ok) {
        const bool missing = !QFileInfo(workspaceTemplate).exists() && !linkTarget(workspaceTemplate);
        warn("The workspace template " + quotedPath(workspaceTemplate) +
             (missing ? " is missing from the CodeBase folder. No result file was written. Pls "
                        "put it back, or remove the CodeBase folder and start the wizard again "
                        "to get the templates that come with it."
                      : " cannot be read: " + workspace.error + ". No result file was written."));
        return CreateCodeStatus::Refused;
    }

    const QString folder = toCodeResult
                               ? platform.nativePath(generated->resultFolder)
                               : QDir::toNativeSeparators(request.outputFolder);
    const auto target = [&](const std::string &path) {
        return QDir::toNativeSeparators(
            QDir(folder).filePath(QFileInfo(platform.nativePath(path)).fileName()));
    };
    const std::array<Result, 3> results{{
        {"ebp", {target(generated->projectPath), joinedBytes(generated->projectLines)}},
        {"ebf", {target(generated->formPath), joinedBytes(generated->formLines)}},
        {"vbw", {target(generated->workspacePath), toBytes(workspace.bytes)}},
    }};
    const QString answersPath = target(generated->answersPath);
    const Comparison comparison = compareWithDisk(results, answersPath);

    if (request.checkOnly) {
        if (comparison.differing.empty())
            return CreateCodeStatus::UpToDate;
        std::string text = "These result files are not up to date with the answers:";
        for (const QString &path : comparison.differing)
            text += "\n" + QDir::toNativeSeparators(path).toStdString();
        warn(text);
        return CreateCodeStatus::OutOfDate;
    }

    if (!comparison.handEdited.empty()) {
        const auto changed = [](const QString &path) {
            return fileName(path) + " was changed after Veltrane wrote it.";
        };
        switch (request.handEdits) {
        case HandEdits::Ask:
            for (const QString &path : comparison.handEdited) {
                if (!messages.ask(changed(path) + " Replace it and lose those changes?"))
                    return CreateCodeStatus::HandEditsKept;
            }
            break;
        case HandEdits::Refuse: {
            std::string text;
            for (const QString &path : comparison.handEdited)
                text += changed(path) + "\n";
            warn(text + "No result file was written, so that those changes are kept. To replace "
                        "them all the same, give --force.");
            return CreateCodeStatus::HandEditsKept;
        }
        case HandEdits::Replace:
            break;
        }
    }

    Answers answers = answersOf(state, platform);
    std::vector<ResultFile> files;
    for (const auto &[extension, file] : results) {
        answers.written[extension] = sha256(file.bytes);
        files.push_back(file);
    }
    // Last, so that a failure on the way leaves the record of the files
    // before: they then show as changed, and nothing is replaced unasked.
    files.push_back({answersPath, answersJson(answers)});
    if (const auto written = WriteResultFiles(folder, files); !written.ok) {
        warn(written.error);
        return CreateCodeStatus::Refused;
    }
    wizard.resultFilesWritten();

    if (request.open) {
        if (const auto opened = launchResult(platform, results[0].file.path); !opened.ok)
            warn(opened.error);
    }
    return CreateCodeStatus::Written;
}

} // namespace veltrane
