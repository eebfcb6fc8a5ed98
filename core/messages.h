#pragma once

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
// MessageSink::ask). Text is UTF-8.
struct Message {
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageKind kind = MessageKind::Box;

    friend bool operator==(const Message &, const Message &) = default;
};

// A question answered with one of a few answers of its own, each a button
// of its box: the first is the default, the last is what closing the box (or
// Escape) gives, and should lose nothing. Texts are UTF-8.
struct Choice {
    std::string question;
    std::vector<std::string> answers;
    std::string details; // shown on request, when given
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const Message &message) = 0;
    // A question to answer with Yes or No; true for Yes. `details`, when
    // given, are there to be shown on request. Where nobody can answer, the
    // question is shown and the answer is No.
    virtual bool ask(const std::string &question, const std::string &details = {})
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

inline constexpr const char *ApplicationTitle = "Veltrane-Vers.2.1   by Dunmarrow";
inline constexpr const char *WarningTitle = "Warning!";

namespace texts {
inline constexpr const char *NoDllSelected = "No DLL name selected to cancel";
inline constexpr const char *NoFileSelected = "No File name selected to cancel";
inline constexpr const char *DevicePathMissing = "New path on device is missing";
inline constexpr const char *ProgramNameMissing = "Program's name missing. Pls go back and check";
inline constexpr const char *OsNotSelected = "O.S. (Operative System) not selected";
inline constexpr const char *ExtensionMissing = "Missing extention for other language";
inline constexpr const char *ThreeLettersOnly = "Insert 3 letters only without the point.";
inline constexpr const char *RuntimeReadLater =
    "Add Runtime is ticked. The runtime is read from its folder once both a platform and a "
    "processor are chosen on this page.";
// Add Runtime found no file to put on the device in the folder it read.
inline std::string noRuntimeFiles(const std::string &folder, bool folderMissing)
{
    return "Add Runtime is ticked, but the runtime folder \"" + folder + "\"" +
           (folderMissing ? " does not exist" : " holds no file") +
           ", so the set-up program will put no runtime on the device. Pls put the runtime "
           "files there, or untick Add Runtime.";
}
// A platform chosen while the licence box holds the user's own text: Yes
// takes the platform's template licence, No keeps the user's text.
inline std::string replaceEditedLicence(const std::string &platform)
{
    return "You changed the licence text on page 1. Replace it with the licence of the " +
           platform + " template? No keeps your text.";
}
inline constexpr const char *NoProcessorForRuntime =
    "Add Runtime is ticked, but no processor is chosen, so Veltrane cannot tell which runtime "
    "to put on the device. Pls go back to the first page and choose the processor, or untick "
    "Add Runtime";
} // namespace texts

} // namespace veltrane

namespace veltrane::texts {
// Shown in the side panels of pages 0 to 3.
inline constexpr const char *Disclaimer =
    "This wizard and the code it writes are provided ''as is'', without warranty of any "
    "kind. Check the generated program on your device before you ship it; you use it at "
    "your own risk.";
} // namespace veltrane::texts
