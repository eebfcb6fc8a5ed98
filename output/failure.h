#pragma once

#include "file_path.h"
#include "user_text.h"

#include <string>
#include <vector>

namespace veltrane {

// Why CREATE CODE did not do what it was asked: one shape for every step,
// from the answers to the files on disk. The reason is in the user's terms;
// how to go on is for the window and the command line to say, each in its
// own words.
struct Failure {
    enum class Kind {
        Refused,    // the answers or the templates stand in the way; nothing was written
        Disk,       // a folder or file could not be made, read or written; nothing was written
        Busy,       // another run is writing the same result files; nothing was written
        HandEdited, // files changed by hand are kept; nothing was written
        Unfinished, // some files were replaced and the others kept; a new run finishes them
    };
    Kind kind = Kind::Refused;
    UserText reason;
    // HandEdited: the files changed by hand. Unfinished: the files replaced.
    std::vector<FilePath> files;
};

inline Failure refused(UserText reason)
{
    return {Failure::Kind::Refused, std::move(reason), {}};
}

inline Failure diskError(UserText reason)
{
    return {Failure::Kind::Disk, std::move(reason), {}};
}

} // namespace veltrane
