#pragma once

#include "wizard_state.h"

#include <map>
#include <string>
#include <vector>

namespace veltrane {

class Platform;
class Wizard;

// The user's answers of one run, kept beside the result files so that the
// same code can be made again. Texts are UTF-8, as the user sees them; line
// breaks in the licence are CR LF.
struct Answers {
    static constexpr int CurrentFormat = 1;

    struct Entry {
        enum class Kind { Library, File };
        Kind kind = Kind::Library;
        std::string name;     // library or file name
        std::string folder;   // device folder of a file

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    int format = CurrentFormat;
    std::string platform;     // the platform box's list text, or empty
    std::string processor;    // "Arm", "Mips", "SH3" or empty
    Language language = Language::NSBasic;
    std::string extension;
    std::string programName;
    std::string licence;
    bool addRuntime = false;
    // The user's own entries of pages 2 and 3 in the order entered; what the
    // runtime adds is read from the runtime folder again.
    std::vector<Entry> entries;
    // SHA-256 (hex) of the result files as written, by extension: "ebp", "ebf", "vbw".
    std::map<std::string, std::string> written;

    friend bool operator==(const Answers &, const Answers &) = default;
};

// The answers the state holds now.
Answers answersOf(const WizardState &state, Platform &platform);

struct Replay {
    bool applied = true;                 // false: nothing was, the answers name the unknown
    std::vector<std::string> problems;   // what could not be applied, in the user's terms
};

// Fills the pages from the answers through the reactions a user triggers, in
// page order: page 0, the licence, then the entries of pages 2 and 3. An
// answer that a reaction refuses is passed over and named.
Replay replayAnswers(Wizard &wizard, Platform &platform, const Answers &answers);

} // namespace veltrane
