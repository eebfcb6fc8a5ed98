#pragma once

#include "wizard_state.h"

#include <map>
#include <string>
#include <vector>

namespace veltrane {

class System;
class Wizard;

// The user's answers of one run, kept beside the result files so that the
// same code can be made again. Texts are UTF-8, as the user sees them; line
// breaks in the licence are CR LF.
struct Answers {
    // 1: the runtime, when ticked, came before the entries. 2: it is an
    // entry of its own, where it stood, with the files the user cancelled.
    static constexpr int CurrentFormat = 2;

    struct Entry {
        enum class Kind { Library, File, Runtime };
        Kind kind = Kind::Library;
        std::string name;                 // library or file name
        std::string folder;               // device folder of a file
        std::vector<std::string> leftOut; // the runtime's files the user cancelled

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    int format = CurrentFormat;
    std::string platform;  // the platform box's list text, or empty
    std::string processor; // "Arm", "Mips", "SH3" or empty
    Language language = Language::NSBasic;
    std::string extension;
    std::string programName;
    std::string licence;
    // Pages 2 and 3 and the runtime, in the order the set-up program
    // installs them.
    std::vector<Entry> entries;
    // Fingerprints (SHA-256, hex) of the result files as Veltrane wrote them,
    // by extension: "ebp", "ebf", "vbw". One each once a run has written
    // them all; while a run is on its way, also the one each file had before,
    // so that whatever stands there was written by Veltrane.
    std::map<std::string, std::vector<std::string>> written;

    friend bool operator==(const Answers &, const Answers &) = default;
};

// The answers the state holds now.
Answers answersOf(const WizardState &state, System &system);

// What a replay could not apply.
struct Replay {
    struct Problem {
        enum class Kind {
            // The answers name what this version does not know: nothing is applied.
            UnknownFormat,
            UnknownPlatform,
            UnknownProcessor,
            // One answer passed over, the others applied.
            NotInCodePage, // it holds a character the code page cannot
            NotAccepted,   // its reaction refused it
        };
        Kind kind = Kind::NotAccepted;
        UserText text; // in the user's terms, naming the answer
    };
    std::vector<Problem> problems;

    // Every answer was applied.
    bool complete() const { return problems.empty(); }
    // The answers were applied, but for those named: nothing unknown stopped them.
    bool applied() const;
    // The problems' texts, in order, for a message.
    std::vector<UserText> texts() const;
};

// Fills the pages from the answers through the reactions a user triggers, in
// page order: page 0, the licence, then the entries of pages 2 and 3 and the
// runtime. An answer that a reaction refuses is passed over and named; what
// the reactions only tell reaches the wizard's messages as in the window.
Replay replayAnswers(Wizard &wizard, System &system, const Answers &answers);

} // namespace veltrane
