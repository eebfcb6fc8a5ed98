/*
 * Reads a project written before back into its files and the answers that make it, then writes
 * those answers beside it. importProject checks the ending, reads the project file, requires its
 * file stem to match the program the file names, finds the form and workspace files by that stem
 * and hands everything to recoverAnswers. importAnswers holds the project's folder before reading,
 * then refuses if an answers file stands without force. It remakes the files from the answers,
 * records their fingerprints when they match byte for byte, and writes the JSON through the held
 * folder.
 */
#include "imported_project.h"

#include "answers_file.h"
#include "desktop_system.h"
#include "file_access.h"
#include "file_role.h"
#include "fingerprint.h"
#include "names.h"
#include "text.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace veltrane {

namespace {

// The name kept is the file's name alone, without its folder; a read error is passed on as it is.
Expected<ProjectFile, ReadError> readProjectFile(const FilePath &path)
{
    auto read = readWholeFile(path);
    if (!read)
        return Unexpected(std::move(read).error());
    return ProjectFile{path.fileName().toStdString(), std::move(*read)};
}

enum class ProjectPart { Project, Form, Workspace };

// "The form file "..." is missing." or "... cannot be read: <reason>."
UserText unreadable(const FilePath &path, ProjectPart part, const ReadError &error)
{
    // A missing file's message takes only the path; any other error also fills %2 with the
    // system's reason.
    const bool missing = error.kind == ReadError::Kind::Missing;
    TextSource words;
    switch (part) {
    case ProjectPart::Project:
        words = missing ? VELTRANE_TR("Import", "The project file %1 is missing.")
                        : VELTRANE_TR("Import", "The project file %1 cannot be read: %2.");
        break;
    case ProjectPart::Form:
        words = missing ? VELTRANE_TR("Import", "The form file %1 is missing.")
                        : VELTRANE_TR("Import", "The form file %1 cannot be read: %2.");
        break;
    case ProjectPart::Workspace:
        words = missing ? VELTRANE_TR("Import", "The workspace file %1 is missing.")
                        : VELTRANE_TR("Import", "The workspace file %1 cannot be read: %2.");
        break;
    }
    UserText text = words.arg(quotedPath(path));
    return missing ? text : std::move(text).arg(error.reason);
}

// The file of that name in the folder: the one whose name is the same in
// Unicode's composed form when no file is spelled exactly so, as a folder
// copied from another system may spell it; else the name as it is given.
FilePath besideProject(const FilePath &folder, const QString &name)
{
    // The exact spelling wins when it exists or is a link; the link check also catches a link
    // whose target is gone, which QFileInfo::exists reports as absent.
    FilePath exact = folder / name;
    if (QFileInfo::exists(exact.qt()) || linkTarget(exact))
        return exact;
    // Hidden and system entries are listed too, so a dot-named file still matches; the first entry
    // sameFileName accepts is taken.
    const QStringList entries = QDir(folder.qt())
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                               QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        if (sameFileName(entry, name))
            return folder / entry;
    }
    // With no match, the name as given comes back, so the read that follows reports the file
    // missing under that spelling.
    return exact;
}

std::optional<ImportRefusal> notAProjectFile(const FilePath &project)
{
    // The extension comes from the project role's attributes and is compared without regard to
    // case, so "Prog.EBP" passes.
    const QString ending = QLatin1Char('.') +
                           QString::fromLatin1(attributesOf(FileRole::Project).extension);
    if (project.fileName().endsWith(ending, Qt::CaseInsensitive))
        return std::nullopt;
    return ImportRefusal(VELTRANE_TR("Import", "%1 is no project file: Veltrane reads back the "
                                               "project file, <name>.ebp, which names its form "
                                               "and workspace files.")
                             .arg(quotedPath(project)));
}

} // namespace

Expected<ImportedProject, ImportRefusal> importProject(const FilePath &project,
                                                       DesktopSystem &system,
                                                       const ImportChoices &choices)
{
    // The ending is checked before anything is read, so a wrong file is refused without opening
    // it.
    if (auto refusal = notAProjectFile(project))
        return Unexpected(std::move(*refusal));
    ImportedProject imported;
    auto projectFile = readProjectFile(project);
    if (!projectFile)
        return Unexpected(
            ImportRefusal(unreadable(project, ProjectPart::Project, projectFile.error())));
    imported.files.project = std::move(*projectFile);
    const auto name = programOfProject(system, imported.files.project);
    if (!name)
        return Unexpected(name.error());
    // The name read from the project file is turned into a QString from the system's code page
    // before it is compared with the file's stem.
    const QString program = QString::fromStdString(system.fromCodePage(*name));
    // completeBaseName drops only the last suffix: "My.App.ebp" gives "My.App". The stem must
    // match, because the form, workspace and answers files are all looked for under it.
    const QString stem = QFileInfo(project.fileName()).completeBaseName();
    if (!sameFileName(stem, program)) {
        const std::string shown = visibleName(program);
        return Unexpected(VELTRANE_TR("Import", "%1 is the project of the program %2 (its line "
                                                "Form=%3.ebf), and Veltrane names the project "
                                                "after its program. Pls rename it to %3.ebp, with "
                                                "its form and workspace files, and import it "
                                                "again.")
                              .arg(visibleName(project.fileName()))
                              .arg(quotedInMessage(shown))
                              .arg(shown));
    }
    // The files beside it are spelled as the project's own name is.
    const FilePath folder = project.folder();
    // The project keeps the path it was given; every other role is looked for as the stem plus
    // that role's extension.
    imported.paths = PerRole<FilePath>::made([&](FileRole role) {
        if (role == FileRole::Project)
            return project;
        return besideProject(folder, stem + QLatin1Char('.') +
                                         QString::fromLatin1(attributesOf(role).extension));
    });
    imported.answersPath = besideProject(folder, stem + QString::fromLatin1(AnswersFileEnding));
    const FilePath &formPath = imported.paths[FileRole::Form];
    const FilePath &workspacePath = imported.paths[FileRole::Workspace];
    auto form = readProjectFile(formPath);
    if (!form) {
        // The form file is required: any read error refuses, and the message names the project
        // file that points to it.
        return Unexpected(unreadable(formPath, ProjectPart::Form, form.error()) +
                          UserText::verbatim(" ") +
                          VELTRANE_TR("Import", "It is the form file that %1 names.")
                              .arg(imported.files.project.name));
    }
    imported.files.form = std::move(*form);
    // A workspace file that is missing is only not compared; one that stands
    // there and cannot be read is as unreadable as the other two.
    auto workspace = readProjectFile(workspacePath);
    // A missing workspace leaves files.workspace as it was made by default, and the import goes
    // on.
    if (workspace) {
        imported.files.workspace = std::move(*workspace);
    } else if (workspace.error().kind != ReadError::Kind::Missing) {
        return Unexpected(
            ImportRefusal(unreadable(workspacePath, ProjectPart::Workspace, workspace.error())));
    }

    // recoverAnswers may itself refuse, for instance when the files leave the platform or
    // processor open.
    auto recovered = recoverAnswers(system, imported.files, choices);
    if (!recovered)
        return Unexpected(std::move(recovered).error());
    imported.recovered = std::move(*recovered);
    return imported;
}

Expected<ImportReport, ImportFailure> importAnswers(const FilePath &project, DesktopSystem &system,
                                                    const ImportRequest &request)
{
    // ChoosePlatform and ChooseProcessor keep their kind, so the caller can ask for that choice;
    // every other refusal becomes NotReadBack.
    const auto refused = [](const ImportRefusal &refusal) {
        ImportFailure failure{ImportFailure::Kind::NotReadBack, refusal.text};
        if (refusal.kind == ImportRefusal::Kind::ChoosePlatform)
            failure.kind = ImportFailure::Kind::ChoosePlatform;
        else if (refusal.kind == ImportRefusal::Kind::ChooseProcessor)
            failure.kind = ImportFailure::Kind::ChooseProcessor;
        return Unexpected(std::move(failure));
    };
    const auto notWritten = [](UserText text) {
        return Unexpected(ImportFailure{ImportFailure::Kind::NotWritten, std::move(text)});
    };
    if (auto refusal = notAProjectFile(project))
        return refused(*refusal);

    // From the first look at the files to the write, no other run writes
    // there: the answers record the files that stand beside them. A folder
    // that is not there holds no project, and is not made.
    std::optional<HeldFolder> held;
    // The folder is locked only when it already exists, because lockResultFolder would make it.
    // Otherwise held stays empty and the write is refused further down.
    if (QFileInfo(project.folder().qt()).isDir()) {
        auto locked = lockResultFolder(project.folder(), request.lockWait, Writing::AnswersFile);
        if (!locked)
            return notWritten(std::move(locked).error().reason);
        held.emplace(std::move(*locked));
    }
    auto imported = importProject(project, system, request.choices);
    if (!imported)
        return refused(imported.error());

    ImportReport report;
    report.imported = std::move(*imported);
    const FilePath &answersPath = report.imported.answersPath;
    // answersPath is known only once importProject has found the stem's spelling in the folder, so
    // this check follows the read.
    if (!request.force && QFileInfo::exists(answersPath.qt())) {
        return Unexpected(ImportFailure{
            ImportFailure::Kind::AnswersStand,
            VELTRANE_TR("Import", "The answers file %1 stands there already. It was kept; to "
                                  "replace it with the answers read back, give --force.")
                .arg(quotedPath(answersPath))});
    }
    // Notes are passed on before the files are remade, so the caller hears them even if the remake
    // or the write fails.
    if (request.note) {
        for (const auto &note : report.imported.recovered.notes)
            request.note(note);
    }

    // A copy: the fingerprints added below go into the answers that are written, not into
    // report.imported.recovered.
    Answers answers = report.imported.recovered.answers;
    auto remade = remakeFiles(system, answers);
    if (!remade)
        return refused(ImportRefusal(remade.error()));
    report.remade = std::move(*remade);
    const ProjectFiles &files = report.imported.files;
    // Exact only if every result role has a file that was read and its bytes equal the remade
    // ones; a missing workspace makes this false.
    report.exact = std::all_of(ResultFileRoles.begin(), ResultFileRoles.end(), [&](FileRole role) {
        const ProjectFile *file = files.file(role);
        return file && file->bytes == report.remade[role];
    });
    if (report.exact) {
        for (const FileRole role : ResultFileRoles) {
            // Fingerprints are keyed by the role's extension and taken from the remade bytes,
            // which equal the bytes on disk here.
            answers.written[std::string(attributesOf(role).extension)] = {
                fingerprint(toBytes(report.remade[role]))};
            if (const FilePath &path = report.imported.paths[role]; linkTarget(path))
                report.links.push_back(path);
        }
    }
    const QByteArray json = answersJson(answers);
    // The size limit is checked before the disk is touched, and the message ends by saying no
    // answers file was written.
    if (auto tooLarge = answersTooLarge(answers, json)) {
        return notWritten(VELTRANE_TR("Import", "The answers file %1 cannot be written: %2.")
                              .arg(quotedPath(answersPath))
                              .arg(std::move(*tooLarge)) +
                          UserText::verbatim(" ") + nothingWritten(Writing::AnswersFile));
    }
    if (!held) {
        // The project was read from a folder that was not there a moment
        // before: some other program is at work there.
        return notWritten(VELTRANE_TR("Import", "The folder %1 was made while the project was "
                                                "read.")
                              .arg(quotedPath(project.folder())) +
                          UserText::verbatim(" ") + nothingWritten(Writing::AnswersFile));
    }
    // Only the answers file is written, through the held folder, with the seam run just before it
    // is put in place. held is destroyed on return, and with it the QLockFile, which lets the lock
    // go.
    if (auto written = writeResultFiles(*held, {{answersPath, json}}, request.commitSeam); !written)
        return notWritten(std::move(written).error().reason);
    return report;
}

} // namespace veltrane
