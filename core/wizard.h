#pragma once

#include "code_assembly.h"
#include "expected.h"
#include "messages.h"
#include "template_check.h"
#include "templates.h"
#include "wizard_state.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

class System;

// What a reaction did: what it was asked, or nothing, refused with the
// message that says why. Warnings as the user types, and notices of what the
// wizard did on its own (runtime files left out), go to the wizard's message
// sink as they arise and are no refusal.
using Outcome = Expected<void, Message>;

// The reactions of the window, on the WizardState and without widgets. The
// window copies what the user edited into the state, calls a reaction, shows
// its refusal if any, and shows what changed.
class Wizard {
public:
    Wizard(System &system, MessageSink &messages);

    WizardState &state() { return state_; }
    const WizardState &state() const { return state_; }

    void start();

    Outcome choosePlatform(); // a platform chosen from the list
    void chooseProcessor();   // a processor chosen from the list
    void chooseNSBasic();
    void chooseOtherLanguage();
    void checkBeforeProgramName();
    Outcome checkExtension();

    void nextPage();     // NEXT
    void previousPage(); // Back

    Outcome addLibrary();    // ADD a library
    Outcome cancelLibrary(); // Cancel a library
    Outcome applyMove();     // Apply a file move
    Outcome cancelMove();    // Cancel a file move
    // Files entered at once, chosen or dropped, by their names (UTF-8): each
    // as if typed into the box and ADD pressed (page 2), or Apply pressed
    // with the device folder in the folder box (page 3), in order. The boxes
    // keep what they held. The refusals, with `refused` (names the caller
    // already turned away, with why), come back as one message.
    Outcome enterLibraries(const std::vector<std::string> &names,
                           std::vector<UserText> refused = {});
    Outcome enterMoves(const std::vector<std::string> &names, std::vector<UserText> refused = {});
    // Files entered on the page on view: libraries on page 2, moves on page
    // 3; refused with why on any other page.
    Outcome enterFiles(const std::vector<std::string> &names, std::vector<UserText> refused = {});
    // Browse on page 3 may ask for files to move: the folder on the device
    // comes first, as for a name typed into the box. False, told, without it.
    bool mayChooseMoves();

    // A key typed into the file name box; false when it is to be discarded.
    bool acceptFileNameKey();
    void applyRuntimeTick(); // Add Runtime, after the click changed the tick

    // CREATE CODE, up to the files as values: checks the answers, reads the
    // runtime folder again, assembles the code into the state and returns
    // what is to be written.
    Expected<GeneratedFiles, Message> assembleResultFiles();
    // The result files stand: the way back through the wizard closes.
    void resultFilesWritten();

    // Leaves these files of the runtime out, as Cancel on pages 2 and 3
    // does for one; for answers that name the files the user cancelled.
    void leaveOutOfRuntime(const std::vector<std::string> &names);

    // Runtime folder for the chosen platform and processor, backslash form.
    std::string runtimeFolder() const;

private:
    // One of the window's own messages, in a box.
    void tell(const UserText &text);
    // A notice: what the wizard did on its own, which blocks nothing. It
    // stands in the state's notices while it is true, raised anew when it is
    // news; with `tellNow` it is told to the messages too (the commands print
    // it) and raised anew whatever it says.
    void inform(Notice notice, bool tellNow = true);
    // The templates read for the chosen platform taken over; their licence
    // too, unless `keepLicence`.
    void takeTemplates(LoadedTemplates templates, bool keepLicence);
    // CREATE CODE's templates as they stand on disk now; true, and said,
    // when they changed since they were read. The message says why they
    // cannot be read.
    Expected<bool, UserText> readTemplatesAgain();
    // Whether the templates read lack lines the wizard fills in: the notice
    // stands or goes, and is told when `tellNow`.
    void checkTemplates(bool tellNow);
    const PlatformRow *chosenRow() const;
    Outcome enterLibrary(std::vector<std::string> &repeated);
    Outcome enterMove(std::vector<std::string> &repeated);
    // The entries of this reaction that were on the list already.
    void noteRepeated(const std::vector<std::string> &repeated);
    Outcome enterEach(const std::vector<std::string> &names, std::vector<UserText> refused,
                      const std::function<Outcome(std::string)> &enter);
    // Reads the runtime folder into the runtime block, once platform and
    // processor are chosen; tells about files it had to leave out when they
    // are news.
    void readRuntime();
    RuntimeFiles listRuntime();
    // The entries whose names must be able to stand in a Windows path.
    enum class NamedEntry { Library, FileToMove, DeviceFolder };
    std::optional<UserText> extensionProblem();
    std::optional<UserText> nameProblem(NamedEntry what, const std::string &text);

    System &system_;
    MessageSink &messages_;
    WizardState state_;
    // The templates' lines last checked, so that choosing the same platform
    // again checks nothing it checked before.
    TemplateChecker templateChecker_;
};

// The processors of the processor box's list, in its order.
inline const std::vector<std::string> &processorNames()
{
    static const std::vector<std::string> names{"Arm", "Mips", "SH3"};
    return names;
}

// The files of a runtime folder (backslash form) as the runtime takes them:
// in the code page, sorted by their bytes, programs apart; names the
// generated code could not hold are left out and named.
RuntimeFiles readRuntimeFolder(System &system, const std::string &folder);

// A refusal with the critical icon and the title "Warning!".
inline Unexpected<Message> refusal(UserText text)
{
    return Unexpected(Message{std::move(text), MessageIcon::Critical});
}

} // namespace veltrane
