// The answers files opened last, as the File menu lists them.
#include "recent_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(RecentFiles, NewestFirstEachOnceAndNoMoreThanEight)
{
    QTemporaryDir folder;
    const FilePath settings(folder.filePath("recent.ini"));
    RecentFiles recent(settings);
    EXPECT_TRUE(recent.list().empty());
    const auto file = [](int n) {
        return FilePath(QStringLiteral("/work/%1.veltrane.json").arg(n));
    };
    for (int n = 1; n <= 10; ++n)
        recent.add(file(n));
    recent.add(file(7));
    // Another window reads the same list.
    const std::vector<FilePath> listed = RecentFiles(settings).list();
    EXPECT_EQ(listed, (std::vector<FilePath>{file(7), file(10), file(9), file(8), file(6), file(5),
                                             file(4), file(3)}));
}

} // namespace
} // namespace veltrane
