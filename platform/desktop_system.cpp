/*
 * Holds the shared parts of the desktop systems. The factory picks the Windows or POSIX system at
 * build time. Wizard paths that fall inside one of the data locations are mapped onto their native
 * folders, the state folder is found, and on POSIX every argument is checked to be valid UTF-8.
 * launchResult turns a failed openDocument into NotOpened, which notOpenedMessage words with the
 * project's folder.
 */
#include "desktop_system.h"

#include "file_access.h"

#ifdef _WIN32
#include "windows_system.h"
#else
#include "posix_system.h"
#endif

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

namespace veltrane {

namespace {

bool isDriveLetter(const QString &path)
{
    return path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':');
}

// Whether `path` starts with the folder `folder` (without a final separator),
// followed by a separator or nothing.
bool inFolder(const QString &path, const QString &folder, Qt::CaseSensitivity names)
{
    // The folder must be a whole prefix that ends at a backslash or at the path's end: for folder
    // "C:\Orrisk", both "C:\Orrisk\Set" and "C:\Orrisk" match, but "C:\OrriskOld" does not.
    if (path.size() < folder.size() ||
        (path.size() > folder.size() && path.at(folder.size()) != QLatin1Char('\\')))
        return false;
    // Drive letters name the same drive in either case, wherever the names are.
    const qsizetype drive = isDriveLetter(folder) ? 2 : 0;
    // Both sides compare folder.size() characters, split after the drive letter when there is one.
    return QStringView(path).left(drive).compare(QStringView(folder).left(drive),
                                                 Qt::CaseInsensitive) == 0 &&
           QStringView(path)
                   .mid(drive, folder.size() - drive)
                   .compare(QStringView(folder).mid(drive), names) == 0;
}

} // namespace

FilePath DesktopSystem::stateFolder() const
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0) && !defined(_WIN32)
    return FilePath(QStandardPaths::writableLocation(QStandardPaths::StateLocation));
#elif defined(_WIN32) || defined(__APPLE__)
    return FilePath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
#else
    // Before Qt 6.7 Qt knows no state folder; the XDG base directories'
    // rules: an unset or relative $XDG_STATE_HOME stands for ~/.local/state.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return FilePath(state) / QCoreApplication::applicationName();
#endif
}

std::optional<QString> DesktopSystem::inDataLocations(const QString &wizardPath,
                                                      const WizardText &text,
                                                      Qt::CaseSensitivity names) const
{
    const DataLocations::Folder *closest = nullptr;
    qsizetype closestLength = -1;
    // The longest matching wizard name wins, so a path in the code base maps through codeBase
    // rather than through a work root that contains it. On equal lengths the first folder in this
    // order is kept. Folders without a native path are not set and never match.
    for (const auto *folder : {&locations_.workRoot, &locations_.runtimeRoot, &locations_.codeBase,
                               &locations_.codeResult}) {
        if (folder->native.isEmpty())
            continue;
        const QString name = text(folder->wizardPath);
        if (name.size() > closestLength && inFolder(wizardPath, name, names)) {
            closest = folder;
            closestLength = name.size();
        }
    }
    if (!closest)
        return std::nullopt;
    // Only the wizard's part of the path has backslashes to turn; the folder
    // is taken as it is.
    return closest->native.qt() +
           wizardPath.mid(closestLength).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

std::string DesktopSystem::visibleName(const std::string &utf8)
{
    return veltrane::visibleName(QString::fromStdString(utf8));
}

std::unique_ptr<DesktopSystem> createDesktopSystem()
{
#ifdef _WIN32
    return std::make_unique<WindowsSystem>();
#else
    return std::make_unique<PosixSystem>();
#endif
}

#ifndef _WIN32
void attachToParentConsole() {}

std::optional<QString> undecodableArgument(int argc, char *argv[])
{
    // Starts at 1, so the program's own path is not checked.
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView bytes(argv[i]);
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Decoded only as it is made a QString.
        const QString decoded = decoder.decode(bytes);
        Q_UNUSED(decoded);
        if (!decoder.hasError())
            continue;
        // Byte by byte: what can be read as it stands, the rest in hex.
        QString shown;
        for (qsizetype at = 0; at < bytes.size();) {
            qsizetype length = 1;
            const auto lead = static_cast<unsigned char>(bytes[at]);
            // This is the sequence length the lead byte claims, later clipped at the argument's
            // end; ASCII and continuation bytes keep length 1.
            if (lead >= 0xC0)
                length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString character = one(bytes.sliced(at, std::min(length, bytes.size() - at)));
            // For "a\xFFb": 'a' is kept, 0xFF claims four bytes but its two-byte slice fails, so
            // "\xFF" is shown and only one byte skipped, then 'b' follows.
            if (lead >= 0x80 && (one.hasError() || length == 1)) {
                shown += QStringLiteral("\\x") + QString::number(lead, 16).toUpper();
                ++at;
            } else {
                shown += character;
                at += length;
            }
        }
        return shown;
    }
    return std::nullopt;
}

QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
#endif

UserText notOpenedMessage(const NotOpened &notOpened)
{
    return VELTRANE_TR("Files", "The project was written, but no application on this computer "
                                "could open it. The result files are in %1.")
        .arg(quotedPath(notOpened.project.folder()));
}

Expected<void, NotOpened> launchResult(DesktopSystem &system, const FilePath &project)
{
    if (system.openDocument(project))
        return {};
    return Unexpected(NotOpened{project});
}

} // namespace veltrane
