#pragma once

#include "user_text.h"

#include <cstddef>
#include <string>
#include <vector>

namespace veltrane {

enum class MessageIcon { None, Critical, Question };

// How a message reaches the user. A box is modal, with an OK button. A notice
// only tells of something the wizard did on its own (the runtime read later,
// files of it left out): it appears in the window's status line, which a
// screen reader announces, and takes no key the user types.
enum class MessageKind { Box, Notice };

// A message of one of three kinds: with no icon and the application's title,
// or with the critical icon and the title "Warning!", both closed with OK; or
// a question with the application's title, answered Yes or No (see
// MessageSink::ask).
struct Message {
    UserText text;
    MessageIcon icon = MessageIcon::None;
    MessageKind kind = MessageKind::Box;

    friend bool operator==(const Message &, const Message &) = default;
};

// A question answered with one of a few answers of its own, each a button
// of its box: the first is the default, the last is what closing the box (or
// Escape) gives, and should lose nothing.
struct Choice {
    UserText question;
    std::vector<UserText> answers;
    UserText details; // shown on request, when given
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const Message &message) = 0;
    // A question to answer with Yes or No; true for Yes. `details`, when
    // given, are there to be shown on request. Where nobody can answer, the
    // question is shown and the answer is No.
    virtual bool ask(const UserText &question, const UserText &details = {})
    {
        (void)details;
        show({question, MessageIcon::Question});
        return false;
    }
    // The index of the answer given to the choice. Where nobody can answer,
    // the question is shown and the answer is the last.
    virtual std::size_t choose(const Choice &choice)
    {
        show({choice.question, MessageIcon::Question});
        return choice.answers.empty() ? 0 : choice.answers.size() - 1;
    }
};

// Messages nobody hears: those of a run that makes again what Veltrane wrote
// before, to compare.
class Unheard : public MessageSink {
public:
    void show(const Message &) override {}
};

inline constexpr TextSource ApplicationTitle = VELTRANE_TR("Messages",
                                                           "Veltrane-Vers.2.1   by Dunmarrow");
inline constexpr TextSource WarningTitle = VELTRANE_TR("Messages", "Warning!");

namespace texts {
inline constexpr TextSource NoDllSelected = VELTRANE_TR("Wizard", "No DLL name selected to cancel");
inline constexpr TextSource NoFileSelected = VELTRANE_TR("Wizard",
                                                         "No File name selected to cancel");
inline constexpr TextSource DevicePathMissing = VELTRANE_TR("Wizard",
                                                            "New path on device is missing");
inline constexpr TextSource ProgramNameMissing =
    VELTRANE_TR("Wizard", "Program's name missing. Pls go back and check");
inline constexpr TextSource OsNotSelected = VELTRANE_TR("Wizard",
                                                        "O.S. (Operative System) not selected");
inline constexpr TextSource ExtensionMissing = VELTRANE_TR("Wizard",
                                                           "Missing extention for other language");
inline constexpr TextSource ThreeLettersOnly =
    VELTRANE_TR("Wizard", "Insert 3 letters only without the point.");
inline constexpr TextSource RuntimeReadLater =
    VELTRANE_TR("Wizard", "Add Runtime is ticked. The runtime is read from its folder once both a "
                          "platform and a processor are chosen on this page.");
// Add Runtime found no file to put on the device in the folder it read.
inline UserText noRuntimeFiles(const std::string &folder, bool folderMissing)
{
    return (folderMissing
                ? VELTRANE_TR("Wizard",
                              "Add Runtime is ticked, but the runtime folder \"%1\" does not "
                              "exist, so the set-up program will put no runtime on the device. "
                              "Pls put the runtime files there, or untick Add Runtime.")
                : VELTRANE_TR("Wizard",
                              "Add Runtime is ticked, but the runtime folder \"%1\" holds no "
                              "file, so the set-up program will put no runtime on the device. "
                              "Pls put the runtime files there, or untick Add Runtime."))
        .arg(folder);
}
// A platform chosen while the licence box holds the user's own text: Yes
// takes the platform's template licence, No keeps the user's text.
inline UserText replaceEditedLicence(const std::string &system)
{
    return VELTRANE_TR("Wizard", "You changed the licence text on page 1. Replace it with the "
                                 "licence of the %1 template? No keeps your text.")
        .arg(system);
}
inline constexpr TextSource NoProcessorForRuntime = VELTRANE_TR(
    "Wizard", "Add Runtime is ticked, but no processor is chosen, so Veltrane cannot tell which "
              "runtime to put on the device. Pls go back to the first page and choose the "
              "processor, or untick Add Runtime");
} // namespace texts

} // namespace veltrane

namespace veltrane::texts {
// Shown in the side panels of pages 0 to 3.
inline constexpr TextSource Disclaimer = VELTRANE_TR(
    "Wizard", "This wizard and the code it writes are provided ''as is'', without warranty of "
              "any kind. Check the generated program on your device before you ship it; you use "
              "it at your own risk.");
} // namespace veltrane::texts
