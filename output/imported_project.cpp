#include "imported_project.h"

#include "answers_file.h"
#include "desktop_platform.h"
#include "file_access.h"
#include "names.h"
#include "text.h"

#include <QFileInfo>

namespace veltrane {

namespace {

Expected<ProjectFile, std::string> readProjectFile(const FilePath &path, const std::string &what)
{
    auto read = readWholeFile(path);
    if (!read) {
        const ReadError &error = read.error();
        return Unexpected("The " + what + " " + quotedPath(path) +
                          (error.kind == ReadError::Kind::Missing
                               ? std::string(" is missing")
                               : " cannot be read: " + error.reason) +
                          ".");
    }
    return ProjectFile{path.fileName().toStdString(), std::move(*read)};
}

bool sameFileName(const QString &a, const QString &b)
{
#ifdef Q_OS_WIN
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

} // namespace

Expected<ImportedProject, ImportRefusal> importProject(const FilePath &project,
                                                       DesktopPlatform &platform,
                                                       const ImportChoices &choices)
{
    if (!project.fileName().endsWith(QStringLiteral(".ebp"), Qt::CaseInsensitive)) {
        return Unexpected(quotedPath(project) +
                          " is no project file: Veltrane reads back the project file, "
                          "<name>.ebp, which names its form and workspace files.");
    }
    ImportedProject imported;
    imported.projectPath = project;
    auto projectFile = readProjectFile(project, "project file");
    if (!projectFile)
        return Unexpected(projectFile.error());
    imported.files.project = std::move(*projectFile);
    const auto name = programOfProject(platform, imported.files.project);
    if (!name)
        return Unexpected(name.error());
    const QString shown = QString::fromStdString(platform.fromCodePage(*name));
    if (!sameFileName(QFileInfo(project.fileName()).completeBaseName(), shown)) {
        return Unexpected(
            imported.files.project.name + " is the project of the program " +
            quotedInMessage(shown.toStdString()) + " (its line Form=" + shown.toStdString() +
            ".ebf), and Veltrane names the project after its program. Pls rename it to " +
            shown.toStdString() + ".ebp, with its form and workspace files, and import it again.");
    }
    const FilePath folder = project.folder();
    imported.formPath = folder / (shown + QStringLiteral(".ebf"));
    imported.workspacePath = folder / (shown + QStringLiteral(".vbw"));
    imported.answersPath = folder / (shown + QString::fromLatin1(AnswersFileEnding));
    auto form = readProjectFile(imported.formPath, "form file");
    if (!form) {
        return Unexpected(form.error() + " It is the form file that " +
                          imported.files.project.name + " names.");
    }
    imported.files.form = std::move(*form);
    if (auto workspace = readProjectFile(imported.workspacePath, "workspace file"))
        imported.files.workspace = std::move(*workspace);

    auto recovered = recoverAnswers(platform, imported.files, choices);
    if (!recovered)
        return Unexpected(std::move(recovered).error());
    imported.recovered = std::move(*recovered);
    return imported;
}

} // namespace veltrane
