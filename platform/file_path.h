#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <filesystem>

namespace veltrane {

// A file or folder on this system's disk. The wizard's own paths are
// backslash text in the code page; once the system has made one native,
// it travels as a FilePath and nothing else, so that no caller has to know
// which form a bare string is in. Each use asks for the form it needs.
class FilePath {
public:
    FilePath() = default;
    // A path in Qt's form or in the system's: both name the same file.
    explicit FilePath(const QString &path) : path_(QDir::fromNativeSeparators(path)) {}

    // Forward slashes on every system, for QFile, QDir and their kin.
    const QString &qt() const { return path_; }
    // As the system writes it, for its own calls and for the user to read.
    QString native() const { return QDir::toNativeSeparators(path_); }
    std::filesystem::path fs() const { return std::filesystem::path(path_.toStdU16String()); }

    bool isEmpty() const { return path_.isEmpty(); }
    QString fileName() const { return QFileInfo(path_).fileName(); }
    // The folder it lies in.
    FilePath folder() const { return FilePath(QFileInfo(path_).path()); }
    // The entry `name` of this folder.
    FilePath operator/(const QString &name) const { return FilePath(QDir(path_).filePath(name)); }

    friend bool operator==(const FilePath &, const FilePath &) = default;

private:
    QString path_;
};

} // namespace veltrane
