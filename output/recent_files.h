#pragma once

#include "file_path.h"

#include <vector>

namespace veltrane {

// The answers files opened or saved last, newest first, kept between runs
// (with QSettings, in a file of their own) and shared by every window: each
// reads the list anew, so that what one window opened shows in the others.
class RecentFiles {
public:
    static constexpr int Most = 8;

    explicit RecentFiles(FilePath settingsFile) : settingsFile_(std::move(settingsFile)) {}

    std::vector<FilePath> list() const;
    // To the front of the list, once; the oldest beyond Most go.
    void add(const FilePath &file);

private:
    FilePath settingsFile_;
};

} // namespace veltrane
