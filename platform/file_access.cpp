#include "file_access.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace veltrane {

Platform::ReadResult readWholeFile(const QString &path)
{
    Platform::ReadResult result;
    const QFileInfo info(path);
    if (!info.exists()) {
        result.error = "the file does not exist";
        return result;
    }
    if (info.isDir()) {
        result.error = "it is a folder, not a file";
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = reasonInSentence(file.errorString());
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = reasonInSentence(file.errorString());
        return result;
    }
    result.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    result.ok = true;
    return result;
}

bool isPlainFile(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool openWithDesktop(const QString &path)
{
    // The desktop services need a running GUI application; without one there
    // is nobody to open the document.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::string reasonInSentence(const QString &systemMessage)
{
    QString reason = systemMessage.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (reason.isEmpty())
        return "the system gave no reason";
    // Lower the first letter only when the second is small too, so that an
    // abbreviation such as "I/O error" stays as it is.
    if (reason.size() > 1 && reason.at(0).isUpper() && reason.at(1).isLower())
        reason[0] = reason.at(0).toLower();
    return reason.toStdString();
}

} // namespace veltrane
