#include "file_access.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace veltrane {

namespace {

std::filesystem::path fsPath(const QString &path)
{
    return std::filesystem::path(path.toStdU16String());
}

std::string tooLarge()
{
    return std::string("it is larger than ") + MaxReadSize +
           ", far more than a template of the wizard holds";
}

} // namespace

std::optional<QString> linkTarget(const QString &path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(fsPath(path), error);
    if (error || !std::filesystem::is_symlink(status))
        return std::nullopt;
    const auto target = std::filesystem::read_symlink(fsPath(path), error);
    if (error)
        return QString();
    return QDir::toNativeSeparators(QString::fromStdU16String(target.u16string()));
}

std::optional<std::string> notAPlainFile(const QString &path)
{
    std::error_code error;
    const auto status = std::filesystem::status(fsPath(path), error);
    if (error && error != std::errc::no_such_file_or_directory) {
        if (error == std::errc::too_many_symbolic_link_levels)
            return std::string("it is a link that leads back to itself through a loop of links");
        return reasonInSentence(QString::fromStdString(error.message()));
    }
    if (!std::filesystem::exists(status)) {
        if (const auto target = linkTarget(path))
            return "it is a link to " + quotedPath(*target) + ", which does not exist";
        return std::string("the file does not exist");
    }
    if (std::filesystem::is_directory(status))
        return std::string("it is a folder, not a file");
    if (!std::filesystem::is_regular_file(status))
        return std::string("it is not a plain file but a named pipe, a device or a socket");
    const auto size = std::filesystem::file_size(fsPath(path), error);
    if (!error && size > static_cast<std::uintmax_t>(MaxReadBytes))
        return tooLarge();
    return std::nullopt;
}

Platform::ReadResult readWholeFile(const QString &path)
{
    Platform::ReadResult result;
    if (auto problem = notAPlainFile(path)) {
        result.error = std::move(*problem);
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = reasonInSentence(file.errorString());
        return result;
    }
    // Read one byte past the limit, so that a file that grows while it is
    // read is caught as well.
    const QByteArray bytes = file.read(MaxReadBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        result.error = reasonInSentence(file.errorString());
        return result;
    }
    if (bytes.size() > MaxReadBytes) {
        result.error = tooLarge();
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

std::string quotedPath(const QString &path)
{
    return "\"" + QDir::toNativeSeparators(path).toStdString() + "\"";
}

} // namespace veltrane
