/*
 * Keeps the recent answers files in an INI file of their own, read anew on every call, so that
 * each window sees the others' additions.
 */
#include "recent_files.h"

#include <QSettings>

#include <algorithm>

namespace veltrane {

namespace {

const QString Key = QStringLiteral("recent/answersFiles");

} // namespace

std::vector<FilePath> RecentFiles::list() const
{
    const QSettings settings(settingsFile_.qt(), QSettings::IniFormat);
    std::vector<FilePath> files;
    // Empty entries are skipped, and at most Most paths are kept, however many the file holds.
    for (const QString &file : settings.value(Key).toStringList()) {
        if (!file.isEmpty() && static_cast<int>(files.size()) < Most)
            files.emplace_back(file);
    }
    return files;
}

void RecentFiles::add(const FilePath &file)
{
    std::vector<FilePath> files = list();
    // Any earlier copy of the file is removed, so it appears once, at the front.
    files.erase(std::remove(files.begin(), files.end(), file), files.end());
    files.insert(files.begin(), file);
    QStringList kept;
    for (const FilePath &one : files) {
        if (kept.size() < Most)
            kept << one.qt();
    }
    // A fresh QSettings on the same file, written when it goes out of scope.
    QSettings settings(settingsFile_.qt(), QSettings::IniFormat);
    settings.setValue(Key, kept);
}

} // namespace veltrane
