#pragma once

#include "expected.h"
#include "failure.h"
#include "file_path.h"

#include <QByteArray>
#include <QLockFile>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// One file to write: where it goes and everything it is to hold.
struct ResultFile {
    FilePath path;
    QByteArray bytes;
};

// Called just before each file replaces its target; a reason given back
// fails that step as the system would. Tests use it to fail each step in turn.
using CommitSeam = std::function<Expected<void, std::string>(const FilePath &path)>;

// What a run writes, as its messages name it when nothing was written:
// "No result file was written." or "No answers file was written."
enum class Writing {
    ResultFiles, // CREATE CODE and `generate`
    AnswersFile, // `import`
};
UserText nothingWritten(Writing writing);

// The result folder, held for this run alone (see lockResultFolder) until
// it is let go or destroyed. The writer writes only into a folder held so:
// a run holding the lock stages its files there, and no other run sweeps
// them away as leftovers.
class HeldFolder {
public:
    HeldFolder(HeldFolder &&) noexcept;
    HeldFolder &operator=(HeldFolder &&) noexcept;
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;
    ~HeldFolder();

    const FilePath &folder() const { return folder_; }
    Writing writing() const { return writing_; }
    // Lets the folder go, for another run to take.
    void release();

private:
    friend Expected<HeldFolder, Failure> lockResultFolder(const FilePath &folder, int wait,
                                                          Writing writing);
    HeldFolder(FilePath folder, Writing writing, std::unique_ptr<QLockFile> lock);

    FilePath folder_;
    Writing writing_ = Writing::ResultFiles;
    std::unique_ptr<QLockFile> lock_;
};

// Writes the files into the held folder, in the order given. Every file is
// first written in full to a temporary file in the folder
// (.veltrane-XXXXXX.tmp) and handed to the disk, so that a full disk or a
// refusal of the system changes nothing; then they replace their targets one
// by one, each checked again once in place. Should one of those replacements
// fail, the files before it stand replaced and the others are kept, and the
// failure says which. No temporary file is left, and links are not written
// through. A path may come twice: the later file replaces the earlier.
Expected<void, Failure> writeResultFiles(const HeldFolder &held,
                                         const std::vector<ResultFile> &files,
                                         const CommitSeam &seam = {});

// Holds the result folder (made when it is missing) for this run alone, so
// that two runs cannot mix their files: a lock file in it, .veltrane.lock,
// which a run that died leaves to be taken over (as is one that another
// computer left, on a local disk), and then removes what stopped runs left:
// every temporary file there is a dead run's, since a run writes only while
// it holds the lock. Waits up to `wait` milliseconds for another run to
// end; a folder or a link in the lock's place is refused at once.
Expected<HeldFolder, Failure> lockResultFolder(const FilePath &folder, int wait,
                                               Writing writing = Writing::ResultFiles);

} // namespace veltrane
