#include "posix_system.h"

#include "codepage_1252.h"
#include "file_access.h"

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

// A wizard path as text, each separator a backslash. A run of separators,
// as an empty piece of a path leaves, reads as one.
QString wizardText(const std::string &path)
{
    QString text;
    for (const QChar c : QString::fromStdString(cp1252::decode(path))) {
        if (!isSeparator(c))
            text += c;
        else if (!text.endsWith(QLatin1Char('\\')))
            text += QLatin1Char('\\');
    }
    return text;
}

} // namespace

PosixSystem::PosixSystem(QString homeFolder) : home_(std::move(homeFolder)) {}

std::optional<UserText> PosixSystem::workDriveUnknown() const
{
    if (!home_.isEmpty())
        return std::nullopt;
    return UserText(VELTRANE_TR("Files", "No home folder is known ($HOME is not set)"));
}

std::string PosixSystem::currentDrive()
{
    return "~";
}

FilePath PosixSystem::nativePath(const std::string &path)
{
    const QString wizardPath = wizardText(path);
    // The home folder and the folders of the data locations are taken as
    // they are; only the wizard's part of the path has backslashes to turn.
    const auto slashes = [](QString piece) {
        return piece.replace(QLatin1Char('\\'), QLatin1Char('/'));
    };
    QString native;
    if (auto located = inDataLocations(wizardPath, wizardText, Qt::CaseSensitive))
        native = std::move(*located);
    else if (wizardPath == QLatin1String("~") || wizardPath.startsWith(QLatin1String("~\\")))
        native = home_ + slashes(wizardPath.mid(1));
    else
        native = slashes(wizardPath);
    if (native.size() > 1 && native.endsWith(QLatin1Char('/')))
        native.chop(1);
    return FilePath(native);
}

Expected<std::string, ReadError> PosixSystem::readFile(const std::string &path)
{
    return readWholeFile(nativePath(path));
}

std::vector<std::string> PosixSystem::listFiles(const std::string &folder)
{
    // The directory entries tell plain files without a look at each file;
    // only a link is followed, to see what it leads to.
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(
        QFile::encodeName(nativePath(folder).qt()).toStdString(), error);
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

bool PosixSystem::folderExists(const std::string &path)
{
    return QFileInfo(nativePath(path).qt()).isDir();
}

std::size_t PosixSystem::fileNameLength(const std::string &name)
{
    return cp1252::decode(name).size();
}

std::string PosixSystem::displayPath(const std::string &path)
{
    return nativePath(path).native().toStdString();
}

Expected<std::string, UserText> PosixSystem::toCodePage(const std::string &utf8)
{
    return cp1252::encode(utf8);
}

std::string PosixSystem::fromCodePage(std::string_view bytes)
{
    return cp1252::decode(bytes);
}

bool PosixSystem::openDocument(const FilePath &path)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return openWithDesktop(path);
    // Without a window, as on a build server: xdg-open is what the desktop
    // services would run.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path.native()});
}

void PosixSystem::openFolder(const FilePath &folder, QObject *owner,
                             const std::function<void()> &failed)
{
    // Owned by the window: should it close first, xdg-open goes with it, and
    // the file manager it started stays.
    auto *opener = new QProcess(owner);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         failed();
                         opener->deleteLater();
                     });
    opener->start(QStringLiteral("xdg-open"), {folder.native()});
}

} // namespace veltrane
