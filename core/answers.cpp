#include "answers.h"

#include "messages.h"
#include "platform.h"
#include "platform_table.h"
#include "wizard.h"

#include <algorithm>

namespace veltrane {

namespace {

// Collects what the reactions say while the answers are replayed: any
// message there is a refusal.
class CapturedMessages : public MessageSink {
public:
    std::vector<Message> shown;
    void show(const Message &message) override { shown.push_back(message); }
};

class RedirectedMessages {
public:
    RedirectedMessages(Wizard &wizard, MessageSink &sink)
        : wizard_(wizard), previous_(wizard.redirectMessages(sink))
    {
    }
    ~RedirectedMessages() { wizard_.redirectMessages(previous_); }
    MessageSink &previous() const { return previous_; }
    RedirectedMessages(const RedirectedMessages &) = delete;
    RedirectedMessages &operator=(const RedirectedMessages &) = delete;

private:
    Wizard &wizard_;
    MessageSink &previous_;
};

std::string quoted(const std::string &text)
{
    return "\"" + text + "\"";
}

std::string listed(const std::vector<std::string> &names)
{
    std::string out;
    for (const auto &name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Line breaks as the licence box keeps them: CR LF, whatever the file had.
std::string withCrLf(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string describe(std::size_t index, const Answers::Entry &entry)
{
    const std::string number = "entry " + std::to_string(index + 1);
    if (entry.kind == Answers::Entry::Kind::Library)
        return number + " (library " + quoted(entry.name) + ")";
    return number + " (file " + quoted(entry.name) + " to " + quoted(entry.folder) + ")";
}

} // namespace

Answers answersOf(const WizardState &state, Platform &platform)
{
    Answers answers;
    // The platform and processor whose choice took effect, not what may
    // have been typed into the boxes since.
    for (const auto &row : PlatformTable::rows()) {
        if (!state.platformCode.empty() && row.code == state.platformCode)
            answers.platform = row.name;
    }
    answers.processor = platform.fromCodePage(state.processorName);
    answers.language = state.language;
    answers.extension = platform.fromCodePage(state.extension);
    answers.programName = platform.fromCodePage(state.programName);
    answers.licence = platform.fromCodePage(state.licenceText);
    answers.addRuntime = state.addRuntime;
    for (const auto &item : state.installItems) {
        if (item.fromRuntime)
            continue;
        if (item.kind == InstallItem::Kind::Library) {
            answers.entries.push_back(
                {Answers::Entry::Kind::Library, platform.fromCodePage(item.name), {}});
        } else {
            answers.entries.push_back({Answers::Entry::Kind::File,
                                       platform.fromCodePage(item.name),
                                       platform.fromCodePage(item.folder)});
        }
    }
    return answers;
}

Replay replayAnswers(Wizard &wizard, Platform &platform, const Answers &answers)
{
    Replay replay;
    auto &problems = replay.problems;
    WizardState &state = wizard.state();

    // Names this version does not know: nothing is applied.
    if (answers.format != Answers::CurrentFormat) {
        problems.push_back("its format " + std::to_string(answers.format) +
                           " is not one this version of Veltrane reads (it reads format " +
                           std::to_string(Answers::CurrentFormat) + ")");
    }
    if (!answers.platform.empty() && !PlatformTable::find(answers.platform)) {
        problems.push_back("the platform " + quoted(answers.platform) +
                           " is unknown: it must be one of " + listed(state.platformItems));
    }
    const auto &processors = state.processorItems;
    if (!answers.processor.empty() &&
        std::find(processors.begin(), processors.end(), answers.processor) == processors.end()) {
        problems.push_back("the processor " + quoted(answers.processor) +
                           " is unknown: it must be one of " + listed(processors));
    }
    if (!problems.empty()) {
        replay.applied = false;
        return replay;
    }

    CapturedMessages captured;
    const RedirectedMessages redirected(wizard, captured);
    // Runs a reaction; what it says is a refusal of the answer named.
    const auto run = [&](const std::string &what, void (Wizard::*reaction)()) {
        captured.shown.clear();
        (wizard.*reaction)();
        for (const auto &message : captured.shown)
            problems.push_back(what + ": " + message.text);
        return captured.shown.empty();
    };
    const auto encode = [&](const std::string &what, const std::string &text, std::string &out) {
        auto encoded = platform.toCodePage(text);
        if (!encoded.ok) {
            problems.push_back(what + ": " + encoded.error);
            return false;
        }
        out = std::move(encoded.bytes);
        return true;
    };

    // Page 0.
    if (!answers.platform.empty()) {
        state.platformText = answers.platform;
        run("the platform " + quoted(answers.platform), &Wizard::Combo1_Click);
    }
    if (!answers.processor.empty()) {
        state.processorText = answers.processor;
        wizard.Combo5_Click();
    }
    if (answers.language == Language::Others)
        wizard.Option2_Click();
    else
        wizard.Option1_Click();
    const std::string extension = "the extension " + quoted(answers.extension);
    if (encode(extension, answers.extension, state.extension))
        run(extension, &Wizard::Text3_Change);
    if (answers.addRuntime) {
        // Ticking refuses nothing: what it tells (runtime files it had to
        // leave out) reaches the user as it would in the window.
        state.addRuntime = true;
        captured.shown.clear();
        wizard.Check1_Click();
        for (const auto &message : captured.shown)
            redirected.previous().show(message);
    }
    encode("the program's name " + quoted(answers.programName), answers.programName,
           state.programName);

    // Page 1.
    encode("the licence text", withCrLf(answers.licence), state.licenceText);

    // Pages 2 and 3, in the order entered.
    for (std::size_t i = 0; i < answers.entries.size(); ++i) {
        const auto &entry = answers.entries[i];
        const std::string what = describe(i, entry);
        std::string name;
        std::string folder;
        if (!encode(what, entry.name, name))
            continue;
        if (entry.kind == Answers::Entry::Kind::Library) {
            state.libraryText = std::move(name);
            if (!run(what, &Wizard::Command4_Click))
                state.libraryText.clear();
        } else if (encode(what, entry.folder, folder)) {
            state.deviceFolderText = std::move(folder);
            state.fileNameText = std::move(name);
            if (!run(what, &Wizard::Command6_Click)) {
                state.fileNameText.clear();
                state.deviceFolderText.clear();
            }
        }
    }
    return replay;
}

} // namespace veltrane
