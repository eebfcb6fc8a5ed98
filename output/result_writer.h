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

// Writes the files into their folder (made when it is missing), in
// the order given. Every file is first written in full to a temporary file
// in the folder (.veltrane-XXXXXX.tmp) and handed to the disk, so that a full
// disk or a refusal of the system changes nothing; then they replace their
// targets one by one, each checked again once in place. Should one of those
// replacements fail, the files before it stand replaced and the others are
// kept, and the failure says which. No temporary file is left, and links are
// not written through. A path may come twice: the later file replaces the
// earlier.
Expected<void, Failure> WriteResultFiles(const FilePath &folder,
                                         const std::vector<ResultFile> &files,
                                         const CommitSeam &seam = {});

// Removes the temporary files that a run stopped on its way (a killed
// process, a power cut) left in the folder. Only while the folder is locked.
void removeLeftovers(const FilePath &folder);

// Holds the result folder (made when it is missing) for this run alone, so
// that two runs cannot mix their files: a lock file in it, .veltrane.lock,
// which a run that died leaves to be taken over (as is one that another
// computer left, on a local disk), and then removes what stopped runs left.
// Waits up to `wait` milliseconds for another run to end; a folder or a
// link in the lock's place is refused at once.
Expected<std::unique_ptr<QLockFile>, Failure> lockResultFolder(const FilePath &folder, int wait);

} // namespace veltrane
