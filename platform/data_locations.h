#pragma once

#include "file_path.h"

#include <string>

namespace veltrane {

// Where the wizard's data lies on this system. The wizard names each of
// these folders in its own backslash paths ("~\Orrisk\CodeBase"); here that
// name stands beside the native folder that takes its place. The value is
// made once at the start, by whoever knows how the data folder is laid out
// (output/data_folder.h); the system only puts these folders in place.
struct DataLocations {
    struct Folder {
        std::string wizardPath; // code page, no separator at the end
        FilePath native;
    };
    Folder workRoot;    // the data folder
    Folder runtimeRoot; // the folders of the runtime files lie in it
    Folder codeBase;    // the template sets
    Folder codeResult;  // where CREATE CODE writes unless told otherwise
};

} // namespace veltrane
