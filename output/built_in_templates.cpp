/*
 * Reads files of the CodeBase folder from the templates built into the program, and sends every
 * other call to the wrapped system. readFile asks builtIn for a resource, and reads from the
 * wrapped system when the answer is empty.
 */
#include "built_in_templates.h"

#include "file_access.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltrane {

BuiltInTemplates::BuiltInTemplates(DesktopSystem &system) : system_(system)
{
    setDataLocations(system.dataLocations());
}

bool BuiltInTemplates::codeBaseMissing()
{
    return !QFileInfo(dataLocations().codeBase.native.qt()).isDir();
}

QString BuiltInTemplates::builtIn(const std::string &path)
{
    const FilePath file = system_.nativePath(path);
    const QString codeBase = dataLocations().codeBase.native.qt();
    // Cleaned paths are compared so that a trailing separator or "." segment still matches the
    // CodeBase folder; files in its subfolders never match.
    if (QDir::cleanPath(file.folder().qt()) != QDir::cleanPath(codeBase))
        return {};
    const QString resource = QStringLiteral(":/templates/") + file.fileName();
    return QFile::exists(resource) ? resource : QString();
}

Expected<std::string, ReadError> BuiltInTemplates::readFile(const std::string &path)
{
    const QString resource = builtIn(path);
    if (resource.isEmpty())
        return system_.readFile(path);
    QFile file(resource);
    // A built-in template that fails to open is reported as Unreadable, never as Missing.
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(
            ReadError{ReadError::Kind::Unreadable, reasonInSentence(file.errorString())});
    return file.readAll().toStdString();
}

} // namespace veltrane
