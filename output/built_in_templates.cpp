#include "built_in_templates.h"

#include "platform_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veltrane {

BuiltInTemplates::BuiltInTemplates(DesktopPlatform &platform) : platform_(platform) {}

bool BuiltInTemplates::codeBaseMissing()
{
    return !QFileInfo(platform_.nativePath(platform_.currentDrive() + CodeBaseFolder)).isDir();
}

QString BuiltInTemplates::builtIn(const std::string &path)
{
    const QString codeBase = QDir::cleanPath(
        QDir::fromNativeSeparators(platform_.nativePath(platform_.currentDrive() + CodeBaseFolder)));
    const QFileInfo file(QDir::fromNativeSeparators(platform_.nativePath(path)));
    if (QDir::cleanPath(file.absolutePath()) != codeBase)
        return {};
    const QString resource = QStringLiteral(":/templates/") + file.fileName();
    return QFile::exists(resource) ? resource : QString();
}

Platform::ReadResult BuiltInTemplates::readFile(const std::string &path)
{
    const QString resource = builtIn(path);
    if (resource.isEmpty())
        return platform_.readFile(path);
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString().toStdString(), false};
    return {true, file.readAll().toStdString(), {}, false};
}

bool BuiltInTemplates::fileExists(const std::string &path)
{
    return !builtIn(path).isEmpty() || platform_.fileExists(path);
}

} // namespace veltrane
