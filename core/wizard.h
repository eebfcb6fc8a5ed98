#pragma once

#include "code_assembly.h"
#include "wizard_state.h"

#include <optional>
#include <vector>

namespace veltrane {

class MessageSink;
class Platform;

// The reactions of the window, on the WizardState and without widgets. The
// window copies what the user edited into the state, calls a reaction and
// shows what changed; messages go to the sink.
class Wizard {
public:
    Wizard(Platform &platform, MessageSink &messages);

    WizardState &state() { return state_; }
    const WizardState &state() const { return state_; }

    void Form_Load();

    void Combo1_Click();     // a platform chosen from the list
    void Combo5_Click();     // a processor chosen from the list
    void Option1_Click();
    void Option2_Click();
    void Text1_GotFocus();
    void Text3_Change();

    void Command1_Click();   // NEXT
    void Command3_Click();   // Back

    void Command4_Click();   // ADD a library
    void Command5_Click();   // Cancel a library
    void Command6_Click();   // Apply a file move
    void Command8_Click();   // Cancel a file move
    // A key typed into the file name box; false when it is to be discarded.
    bool Combo4_KeyPress();
    void Check1_Click();     // Add Runtime, after the click changed the tick

    // CREATE CODE, up to the files as values: checks the answers, assembles
    // the code into the state and returns what is to be written, or nothing
    // after telling the user why.
    std::optional<GeneratedFiles> Command7_Click();
    // The result files stand: the way back through the wizard closes.
    void resultFilesWritten();

    // Runtime folder for the chosen platform and processor, backslash form.
    std::string runtimeFolder() const;

    // Sends the reactions' messages to `sink` from now on; returns the sink
    // they went to before, to be put back.
    MessageSink &redirectMessages(MessageSink &sink);

private:
    void warn(const std::string &text);
    void inform(const std::string &text);
    void renderItem(const InstallItem &item);
    void addItem(InstallItem item);
    void removeItems(const std::vector<std::size_t> &positions);
    std::vector<std::string> usableRuntimeFiles();
    std::optional<std::string> extensionProblem();
    std::optional<std::string> nameProblem(const std::string &what, const std::string &text,
                                           NameUse use);

    Platform &platform_;
    MessageSink *messages_;
    WizardState state_;
};

} // namespace veltrane
