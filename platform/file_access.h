#pragma once

#include "file_path.h"
#include "system.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>
#include <string>

namespace veltrane {

// What both desktop platforms do the same way through Qt.

// No template comes near this; a file larger than it is no template (a link
// to an endless device, say) and is refused before it is read.
inline constexpr qint64 MaxReadBytes = qint64{64} * 1024 * 1024;
inline constexpr const char *MaxReadSize = "64 MB";

// Why the path is not a plain file that can be read; nothing when it is one.
// Links are followed, and a broken link or a loop of links is named as such.
std::optional<ReadError> notAPlainFile(const FilePath &path);

// The whole file, or why not. Anything but a plain file of at most
// MaxReadBytes is refused before it is opened, so that a named pipe cannot
// hang the wizard.
Expected<std::string, ReadError> readWholeFile(const FilePath &path);

// Bytes read, as the writing and the fingerprints take them.
inline QByteArray toBytes(const std::string &bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Where the link at `path` leads, or nothing when there is no link there.
std::optional<FilePath> linkTarget(const FilePath &path);

// Hands everything written to the open file on to the disk itself, as a
// commit must before it replaces a file; the system's reason, in words that
// fit after "could not be written: ", when it cannot.
Expected<void, UserText> syncToDisk(QFileDevice &file);

// Why the file at `path` could not be replaced now, in words that fit after
// "could not be written: ": on Windows a file that another program holds
// open, or that is read-only, cannot be. Nothing when it can, or is not there.
std::optional<UserText> notReplaceable(const FilePath &path);

// Puts the file `from` in the place of `to` in one step, replacing what
// stands there; the system's reason, in words that fit after "could not be
// written: ", when it cannot.
Expected<void, UserText> replaceFile(const FilePath &from, const FilePath &to);

// Moves the folder `from` to `to`, where nothing stands, in one step; the
// system's reason when it cannot, as when another folder stands there.
Expected<void, UserText> moveIntoPlace(const FilePath &from, const FilePath &to);

// Writes `bytes` to the file at `path` in one step: a temporary file beside
// it, handed to the disk, then put in its place, so that a reader (or a run
// after a kill) finds either what stood there or all of `bytes`. The
// system's reason, in words that fit after "could not be written: ", when
// it cannot.
Expected<void, UserText> writeWholeFile(const FilePath &path, const QByteArray &bytes);

// Whether the folder lies on a disk of this computer, where the system's
// file locks are known to hold; false for network shares and file systems
// in user space (a synced folder, say), and when it cannot be told.
bool onLocalDisk(const FilePath &folder);

// Hands the file to the desktop, which opens it with the application
// associated with its type; false when no desktop session can open it.
bool openWithDesktop(const FilePath &path);

// Makes the folder and any missing folder above it; the reason, in words
// that fit after "could not be created: ", when it cannot.
Expected<void, UserText> makeFolder(const FilePath &folder);

// "The folder ... could not be created: <reason>."
UserText folderError(const FilePath &folder, const UserText &reason);

// Six random letters and digits, for the names of files and folders on
// their way into place.
QString randomFileSuffix();

// A system message as it goes into a sentence: "Permission denied." reads
// "permission denied".
UserText reasonInSentence(const QString &systemMessage);

// A path as the user reads it in a message, in quotation marks.
std::string quotedPath(const FilePath &path);

// "it is a link to \"<target>\", which does not exist"
UserText linkToNothing(const FilePath &target);

// A name as a message shows it (UTF-8): see System::visibleName.
std::string visibleName(const QString &name);

// Whether two file names name the same file: compared in Unicode's composed
// form (NFC) on every system, so that a name one system spells with a
// combining accent and another with the accented letter are one name; on
// Windows whatever their case, as its file systems compare them.
bool sameFileName(const QString &a, const QString &b);

} // namespace veltrane
