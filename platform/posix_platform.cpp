#include "posix_platform.h"

#include "codepage_1252.h"
#include "file_access.h"
#include "platform_table.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace veltrane {

namespace {

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Whether `path` starts with the folder `prefix` (given without a final
// separator), followed by a separator or nothing.
bool startsWithFolder(const QString &path, const QString &prefix, Qt::CaseSensitivity cs)
{
    return path.startsWith(prefix, cs) &&
           (path.size() == prefix.size() || isSeparator(path.at(prefix.size())));
}

} // namespace

PosixPlatform::PosixPlatform(QString homeFolder) : home_(std::move(homeFolder)) {}

std::optional<std::string> PosixPlatform::dataFolderUnknown() const
{
    if (!home_.isEmpty() || !dataFolder().isEmpty())
        return std::nullopt;
    return std::string("No home folder is known ($HOME is not set), so Veltrane cannot tell "
                       "where its data folder Orrisk is.");
}

std::string PosixPlatform::currentDrive()
{
    return "~";
}

QString PosixPlatform::nativePath(const std::string &path)
{
    // A run of separators, as an empty piece of a path leaves, reads as one.
    QString wizardPath;
    for (const QChar c : QString::fromStdString(cp1252::decode(path))) {
        if (!isSeparator(c))
            wizardPath += c;
        else if (!wizardPath.endsWith(QLatin1Char('\\')))
            wizardPath += QLatin1Char('\\');
    }
    const QString dataPiece = QString::fromLatin1(DataFolder).chopped(1);      // "\Orrisk"
    const QString runtimeRoot = QString::fromLatin1(RuntimeRoot).chopped(1);   // "C:\Orrisk"
    const QString data =
        dataFolder().isEmpty() ? QDir(home_).filePath(dataPiece.mid(1)) : dataFolder();

    // The home folder and the data folder are taken as they are; only the
    // wizard's part of the path has backslashes to turn into slashes.
    QString base;
    QString rest = wizardPath;
    if (startsWithFolder(wizardPath, QStringLiteral("~") + dataPiece, Qt::CaseSensitive)) {
        base = data;
        rest = wizardPath.mid(1 + dataPiece.size());
    } else if (!wizardPath.isEmpty() && wizardPath.at(0).toUpper() == runtimeRoot.at(0) &&
               startsWithFolder(wizardPath.mid(1), runtimeRoot.mid(1), Qt::CaseSensitive)) {
        base = data;
        rest = wizardPath.mid(runtimeRoot.size());
    } else if (startsWithFolder(wizardPath, QStringLiteral("~"), Qt::CaseSensitive)) {
        base = home_;
        rest = wizardPath.mid(1);
    }
    QString native = base + QString(rest).replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (native.size() > 1 && native.endsWith(QLatin1Char('/')))
        native.chop(1);
    return native;
}

Platform::ReadResult PosixPlatform::readFile(const std::string &path)
{
    return readWholeFile(nativePath(path));
}

std::vector<std::string> PosixPlatform::listFiles(const std::string &folder)
{
    // The directory entries tell plain files without a look at each file;
    // only a link is followed, to see what it leads to.
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(
        QFile::encodeName(nativePath(folder)).toStdString(), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        std::string fileName = entries->path().filename().string();
        std::error_code notAFile;
        if (fileName.front() == '.' || !entries->is_regular_file(notAFile))
            continue;
        names.push_back(std::move(fileName));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool PosixPlatform::fileExists(const std::string &path)
{
    return isPlainFile(nativePath(path));
}

std::size_t PosixPlatform::fileNameLength(const std::string &name)
{
    return cp1252::decode(name).size();
}

std::string PosixPlatform::displayPath(const std::string &path)
{
    return nativePath(path).toStdString();
}

Platform::EncodeResult PosixPlatform::toCodePage(const std::string &utf8)
{
    return cp1252::encode(utf8);
}

std::string PosixPlatform::fromCodePage(const std::string &bytes)
{
    return cp1252::decode(bytes);
}

bool PosixPlatform::openDocument(const QString &path)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return openWithDesktop(path);
    // Without a window, as on a build server: xdg-open is what the desktop
    // services would run.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

} // namespace veltrane
