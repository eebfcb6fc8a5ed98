/*
 * Wraps the file system for the rest of the program. It reads a whole file after checking what the
 * path is and that it stays within MaxReadBytes, and writes one through a save file synced to
 * disk. It also renames files into place and tells local disks from network ones. Failures become
 * reasons phrased to sit inside a caller's sentence, through reasonInSentence, linkToNothing and
 * tooLarge. visibleName and quotedPath show names with their invisible characters spelled out.
 */
#include "file_access.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>

#include <cstdint>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif
#ifdef __linux__
#include <sys/vfs.h>
#elif !defined(_WIN32)
#include <QStorageInfo>
#endif

namespace veltrane {

namespace {

// Shared by the size check before reading and the one during reading.
ReadError tooLarge()
{
    return {ReadError::Kind::TooLarge,
            VELTRANE_TR("Files", "it is larger than %1, far more than a template of the wizard "
                                 "holds")
                .arg(MaxReadSize)};
}

ReadError unreadable(UserText reason)
{
    return {ReadError::Kind::Unreadable, std::move(reason)};
}

} // namespace

// There are three outcomes: nothing when the path is no link or its status cannot be read; an
// empty path when it is a link whose target cannot be read; otherwise the target as the link
// stores it, which may be relative.
std::optional<FilePath> linkTarget(const FilePath &path)
{
    std::error_code error;
    const auto status = std::filesystem::symlink_status(path.fs(), error);
    if (error || !std::filesystem::is_symlink(status))
        return std::nullopt;
    const auto target = std::filesystem::read_symlink(path.fs(), error);
    if (error)
        return FilePath();
    return FilePath(QString::fromStdU16String(target.u16string()));
}

std::optional<ReadError> notAPlainFile(const FilePath &path)
{
    std::error_code error;
    // status follows links, so a link to a plain file passes as one; a missing path is no error
    // here and falls through to the exists check.
    const auto status = std::filesystem::status(path.fs(), error);
    if (error && error != std::errc::no_such_file_or_directory) {
        if (error == std::errc::too_many_symbolic_link_levels)
            return unreadable(VELTRANE_TR("Files", "it is a link that leads back to itself through "
                                                   "a loop of links"));
        return unreadable(reasonInSentence(QString::fromStdString(error.message())));
    }
    if (!std::filesystem::exists(status)) {
        // Nothing lies at the end of the links, yet the path itself is a link, so it points to
        // nothing.
        if (const auto target = linkTarget(path))
            return unreadable(linkToNothing(*target));
        return ReadError{ReadError::Kind::Missing, VELTRANE_TR("Files", "the file does not exist")};
    }
    if (std::filesystem::is_directory(status))
        return ReadError{ReadError::Kind::Folder,
                         VELTRANE_TR("Files", "it is a folder, not a file")};
    if (!std::filesystem::is_regular_file(status)) {
        return unreadable(VELTRANE_TR("Files", "it is not a plain file but a named pipe, a device "
                                               "or a socket"));
    }
    // A size that cannot be read is let through, since the read loop enforces the limit as well.
    const auto size = std::filesystem::file_size(path.fs(), error);
    if (!error && size > static_cast<std::uintmax_t>(MaxReadBytes))
        return tooLarge();
    return std::nullopt;
}

Expected<std::string, ReadError> readWholeFile(const FilePath &path)
{
    if (auto problem = notAPlainFile(path)) {
        // Missing is what the system lets us see: nothing there, and no link
        // either, whatever the reason (a folder above it we may not enter).
        const bool seenNothing = !QFileInfo::exists(path.qt()) && !linkTarget(path);
        // The kind follows what Qt and the link check can see: when nothing is visible the problem
        // is Missing whatever was found, and when something is there, a Missing kind becomes
        // Unreadable.
        if (seenNothing)
            problem->kind = ReadError::Kind::Missing;
        else if (problem->kind == ReadError::Kind::Missing)
            problem->kind = ReadError::Kind::Unreadable;
        return Unexpected(std::move(*problem));
    }
    QFile file(path.qt());
    if (!file.open(QIODevice::ReadOnly))
        return Unexpected(unreadable(reasonInSentence(file.errorString())));
    // Read straight into the result, with room for one byte more than the
    // file holds now, so that one read sees its end. A file that grows while
    // it is read gets more room, up to one byte past the limit.
    constexpr auto limit = static_cast<std::size_t>(MaxReadBytes);
    std::string bytes;
    // A 100-byte file, for example, gets 101 bytes: the first read returns 100, the second returns
    // 0, and the loop ends. A negative size starts the buffer at 1 byte.
    bytes.resize(std::min(static_cast<std::size_t>(std::max<qint64>(file.size(), 0)), limit) + 1);
    std::size_t total = 0;
    for (;;) {
        // When the buffer is full and holds limit + 1 bytes, the file is over the limit; otherwise
        // the buffer doubles, capped at limit + 1.
        if (total == bytes.size()) {
            if (total > limit)
                return Unexpected(tooLarge());
            bytes.resize(std::min(total * 2, limit + 1));
        }
        const qint64 read = file.read(bytes.data() + total,
                                      static_cast<qint64>(bytes.size() - total));
        // A read that returns bytes but leaves an error set still fails.
        if (read < 0 || file.error() != QFileDevice::NoError)
            return Unexpected(unreadable(reasonInSentence(file.errorString())));
        if (read == 0)
            break;
        total += static_cast<std::size_t>(read);
    }
    bytes.resize(total);
    return bytes;
}

Expected<void, UserText> syncToDisk(QFileDevice &file)
{
    // Qt's own buffer must reach the system first, or the sync would miss it.
    if (!file.flush())
        return Unexpected(reasonInSentence(file.errorString()));
#ifdef _WIN32
    // The C runtime's own fsync: FlushFileBuffers on the descriptor's handle.
    if (_commit(file.handle()) == 0)
        return {};
    const std::error_code error(errno, std::generic_category());
#else
    if (::fsync(file.handle()) == 0)
        return {};
    const std::error_code error(errno, std::generic_category());
#endif
    return Unexpected(reasonInSentence(QString::fromStdString(error.message())));
}

std::optional<UserText> notReplaceable(const FilePath &path)
{
#ifdef _WIN32
    // Replacing a file takes the right to delete it, which Windows refuses
    // while another program holds the file without sharing that right.
    const HANDLE file = CreateFileW(path.native().toStdWString().c_str(), DELETE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The handle is only a probe and is closed at once; a file that grants delete access can still
    // be read-only.
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        if (GetFileAttributesW(path.native().toStdWString().c_str()) & FILE_ATTRIBUTE_READONLY)
            return UserText(VELTRANE_TR("Files", "it is read-only"));
        return std::nullopt;
    }
    switch (GetLastError()) {
    // A missing file or folder is nothing to replace, so it is no obstacle.
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return std::nullopt;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return UserText(VELTRANE_TR("Files", "another program has it open"));
    default:
        break;
    }
    const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
    return reasonInSentence(QString::fromStdString(error.message()));
#else
    // Elsewhere a rename replaces a file whatever holds it open, so there is nothing to check.
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

namespace {

// Renames `from` to `to`; on Windows, over a file standing there only when
// told to replace it.
Expected<void, UserText> renameFile(const FilePath &from, const FilePath &to,
                                    [[maybe_unused]] bool replace)
{
#ifdef _WIN32
    // Without these flags an existing target makes the move fail; with them the target is
    // replaced, and MOVEFILE_WRITE_THROUGH makes the call return only once the move is on disk.
    const DWORD flags = replace ? MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH : 0;
    if (MoveFileExW(from.native().toStdWString().c_str(), to.native().toStdWString().c_str(),
                    flags))
        return {};
    const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
#else
    std::error_code error;
    // std::filesystem::rename replaces an existing file whatever `replace` says.
    std::filesystem::rename(from.fs(), to.fs(), error);
    if (!error)
        return {};
#endif
    return Unexpected(reasonInSentence(QString::fromStdString(error.message())));
}

} // namespace

Expected<void, UserText> replaceFile(const FilePath &from, const FilePath &to)
{
    return renameFile(from, to, true);
}

Expected<void, UserText> moveIntoPlace(const FilePath &from, const FilePath &to)
{
    // Here rename() replaces only an empty folder, and nobody makes one there.
    return renameFile(from, to, false);
}

bool onLocalDisk(const FilePath &folder)
{
#ifdef _WIN32
    // Judges the volume holding the folder by its drive type: fixed, removable and RAM disks count
    // as local, while network, optical and unknown drives, and any failure, do not.
    std::wstring root = folder.native().toStdWString();
    wchar_t volume[MAX_PATH + 1] = {};
    if (!GetVolumePathNameW(root.c_str(), volume, MAX_PATH + 1))
        return false;
    switch (GetDriveTypeW(volume)) {
    case DRIVE_FIXED:
    case DRIVE_REMOVABLE:
    case DRIVE_RAMDISK:
        return true;
    default:
        return false;
    }
#elif defined(__linux__)
    struct statfs info {};
    if (::statfs(QFile::encodeName(folder.qt()).constData(), &info) != 0)
        return false;
    // f_type names the file system; the listed network and user-space ones count as remote and
    // every other as local, while a failing statfs counts as remote.
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case 0x01021997UL: // 9P
    case 0x5346414FUL: // AFS
    case 0x00C36400UL: // Ceph
    case 0x013111A8UL: // IBRIX
    case 0x47504653UL: // GPFS
    case 0x0BD00BD0UL: // Lustre
        return false;
    default:
        return true;
    }
#else
    // A device name that does not start at the root counts as remote.
    return QStorageInfo(folder.qt()).device().startsWith('/');
#endif
}

bool openWithDesktop(const FilePath &path)
{
    // The desktop services need a running GUI application; without one there
    // is nobody to open the document.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path.qt()));
}

UserText reasonInSentence(const QString &systemMessage)
{
    // "Permission denied.", for example, becomes "permission denied", with every trailing dot
    // removed; an empty or blank message gets a fixed reason.
    QString reason = systemMessage.trimmed();
    while (reason.endsWith(QLatin1Char('.')))
        reason.chop(1);
    if (reason.isEmpty())
        return VELTRANE_TR("Files", "the system gave no reason");
    // Lower the first letter only when the second is small too, so that an
    // abbreviation such as "I/O error" stays as it is.
    if (reason.size() > 1 && reason.at(0).isUpper() && reason.at(1).isLower())
        reason[0] = reason.at(0).toLower();
    return UserText::verbatim(reason.toStdString());
}

UserText linkToNothing(const FilePath &target)
{
    return VELTRANE_TR("Files", "it is a link to %1, which does not exist").arg(quotedPath(target));
}

std::string quotedPath(const FilePath &path)
{
    // The native path goes between plain double quotes, with nothing inside escaped.
    return "\"" + path.native().toStdString() + "\"";
}

std::string visibleName(const QString &name)
{
    QString out;
    // Whether the character before can carry a combining mark.
    bool base = false;
    // Control characters come out as \x and two hex digits (a tab as "\x09"), other invisible ones
    // as U+ and at least four digits (a no-break space as "U+00A0"), and the rest as they are.
    for (const char32_t c : name.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        const bool mark = category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing;
        const bool invisible = category == QChar::Other_Format ||
                               category == QChar::Other_NotAssigned ||
                               category == QChar::Separator_Line ||
                               category == QChar::Separator_Paragraph ||
                               (category == QChar::Separator_Space && c != U' ') || (mark && !base);
        const auto code = [&](int digits) {
            return QString::number(static_cast<uint>(c), 16)
                .rightJustified(digits, QLatin1Char('0'))
                .toUpper();
        };
        if (control) {
            out += QStringLiteral("\\x") + code(2);
        } else if (invisible) {
            out += QStringLiteral("U+") + code(4);
        } else {
            out += QString::fromUcs4(&c, 1);
            // A further mark may follow a visible character or a mark, but not a space or anything
            // spelled as code, so a combining mark at the start or after a space is shown as a U+
            // code.
            base = mark || category != QChar::Separator_Space;
            continue;
        }
        base = false;
    }
    return out.toStdString();
}

bool sameFileName(const QString &a, const QString &b)
{
#ifdef _WIN32
    constexpr Qt::CaseSensitivity names = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity names = Qt::CaseSensitive;
#endif
    // Both names are brought to NFC first, so a precomposed "é" equals "e" with a combining acute;
    // case counts only off Windows.
    return a.normalized(QString::NormalizationForm_C)
               .compare(b.normalized(QString::NormalizationForm_C), names) == 0;
}

Expected<void, UserText> makeFolder(const FilePath &folder)
{
    const QFileInfo info(folder.qt());
    // An existing folder, also one reached through a link, is accepted. A link to nothing or
    // anything else in that name's place is refused before anything is created. create_directories
    // also makes missing parents.
    if (info.isDir())
        return {};
    if (const auto target = linkTarget(folder); target && !info.exists())
        return Unexpected(linkToNothing(*target));
    if (info.exists())
        return Unexpected(UserText(VELTRANE_TR("Files", "a file of that name is in the way")));
    std::error_code error;
    std::filesystem::create_directories(folder.fs(), error);
    if (error)
        return Unexpected(reasonInSentence(QString::fromStdString(error.message())));
    return {};
}

Expected<void, UserText> writeWholeFile(const FilePath &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it over the target only at commit; a short
    // write fails, and after a failed sync cancelWriting leaves the target as it was.
    QSaveFile file(path.qt());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return Unexpected(reasonInSentence(file.errorString()));
    if (auto synced = syncToDisk(file); !synced) {
        file.cancelWriting();
        return synced;
    }
    if (!file.commit())
        return Unexpected(reasonInSentence(file.errorString()));
    return {};
}

UserText folderError(const FilePath &folder, const UserText &reason)
{
    return VELTRANE_TR("Files", "The folder %1 could not be created: %2.")
        .arg(quotedPath(folder))
        .arg(reason);
}

QString randomFileSuffix()
{
    static const char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString suffix;
    // Six characters from 62 give 62^6, about 5.7e10, suffixes; bounded(62) never picks the
    // string's terminator.
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
    return suffix;
}

} // namespace veltrane
