/*
 * Converts between the wizard's state and Answers. answersOf decodes the bytes held in the state
 * into text. replayAnswers encodes that text back to the code page and calls the wizard's
 * reactions in page order, as a user would. A refusal or a value that cannot be encoded is
 * recorded as a Replay problem, and the rest of the answers still go on. An unknown format,
 * platform or processor stops the replay before anything is applied.
 */
#include "answers.h"

#include "messages.h"
#include "platform_table.h"
#include "system.h"
#include "text.h"
#include "wizard.h"

#include <algorithm>
#include <type_traits>
#include <variant>

namespace veltrane {

namespace {

// Names of a list: "a, b, c".
std::string listed(const std::vector<std::string> &names)
{
    // The separator comes only between names, so an empty list gives an empty string.
    std::string out;
    for (const auto &name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Line breaks as the licence box keeps them: CR LF, whatever the file had.
std::string withCrLf(const std::string &text)
{
    // A lone CR, a lone LF and a CR LF pair each become one CR LF. For example, "a\nb\r\nc\r"
    // becomes "a\r\nb\r\nc\r\n".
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

// Entries are numbered from 1: index 0 for a library gives "entry 1 (library …)". The Runtime case
// is handled after the switch.
UserText describe(std::size_t index, const Answers::Entry &entry)
{
    switch (entry.kind) {
    case Answers::Entry::Kind::Library:
        return VELTRANE_TR("Answers", "entry %1 (library %2)")
            .arg(index + 1)
            .arg(quotedInMessage(entry.name));
    case Answers::Entry::Kind::File:
        return VELTRANE_TR("Answers", "entry %1 (file %2 to %3)")
            .arg(index + 1)
            .arg(quotedInMessage(entry.name))
            .arg(quotedInMessage(entry.folder));
    case Answers::Entry::Kind::Runtime:
        break;
    }
    return VELTRANE_TR("Answers", "entry %1 (the runtime)").arg(index + 1);
}

} // namespace

Answers answersOf(const WizardState &state, System &system)
{
    Answers answers;
    // The platform and processor whose choice took effect, not what may
    // have been typed into the boxes since.
    for (const auto &row : PlatformTable::rows()) {
        // The loop does not stop at a match, so the last row with the code wins. An empty code
        // leaves the platform empty.
        if (!state.platformCode.empty() && row.code == state.platformCode)
            answers.platform = row.name;
    }
    const auto text = [&](const std::string &bytes) { return system.fromCodePage(bytes); };
    answers.processor = text(state.processorName);
    answers.language = state.language;
    answers.extension = text(state.extension);
    answers.programName = text(state.programName);
    answers.licence = text(state.licenceText);
    using Kind = Answers::Entry::Kind;
    // Each plan item becomes one entry in plan order: a Library gives its name, a Move gives its
    // name and folder, and any other alternative is taken as the runtime, with the names it leaves
    // out.
    for (const auto &item : state.plan.items()) {
        std::visit(
            [&](const auto &one) {
                using T = std::decay_t<decltype(one)>;
                if constexpr (std::is_same_v<T, InstallPlan::Library>) {
                    answers.entries.push_back({Kind::Library, text(one.name), {}, {}});
                } else if constexpr (std::is_same_v<T, InstallPlan::Move>) {
                    answers.entries.push_back({Kind::File, text(one.name), text(one.folder), {}});
                } else {
                    Answers::Entry runtime{Kind::Runtime, {}, {}, {}};
                    for (const auto &name : one.leftOut)
                        runtime.leftOut.push_back(text(name));
                    answers.entries.push_back(std::move(runtime));
                }
            },
            item);
    }
    return answers;
}

bool Replay::applied() const
{
    // Only the three unknown kinds stop the replay. NotAccepted and NotInCodePage problems are
    // recorded while it goes on.
    return std::none_of(problems.begin(), problems.end(), [](const Problem &problem) {
        return problem.kind == Problem::Kind::UnknownFormat ||
               problem.kind == Problem::Kind::UnknownPlatform ||
               problem.kind == Problem::Kind::UnknownProcessor;
    });
}

std::vector<UserText> Replay::texts() const
{
    std::vector<UserText> texts;
    texts.reserve(problems.size());
    for (const auto &problem : problems)
        texts.push_back(problem.text);
    return texts;
}

Replay replayAnswers(Wizard &wizard, System &system, const Answers &answers)
{
    Replay replay;
    auto &problems = replay.problems;
    using Problem = Replay::Problem;
    WizardState &state = wizard.state();

    // Names this version does not know: nothing is applied.
    if (answers.format < 1 || answers.format > Answers::CurrentFormat) {
        problems.push_back({Problem::Kind::UnknownFormat,
                            VELTRANE_TR("Answers", "its format %1 is not one this version of "
                                                   "Veltrane reads (it reads formats 1 to %2)")
                                .arg(std::to_string(answers.format))
                                .arg(std::to_string(Answers::CurrentFormat))});
    }
    if (!answers.platform.empty() && !PlatformTable::find(answers.platform)) {
        problems.push_back(
            {Problem::Kind::UnknownPlatform,
             VELTRANE_TR("Answers", "the platform %1 is unknown: it must be one of %2")
                 .arg(quotedInMessage(answers.platform))
                 .arg(listed(state.platformItems))});
    }
    const auto &processors = state.processorItems;
    // The processor is compared exactly with the names in the wizard's processorItems. An empty
    // processor skips the check.
    if (!answers.processor.empty() &&
        std::find(processors.begin(), processors.end(), answers.processor) == processors.end()) {
        problems.push_back({Problem::Kind::UnknownProcessor,
                            VELTRANE_TR("Answers", "the processor %1 is unknown: it must be one of "
                                                   "%2")
                                .arg(quotedInMessage(answers.processor))
                                .arg(listed(processors))});
    }
    if (!replay.applied())
        return replay;

    // A refusal of a reaction is a problem of the answer named.
    const auto check = [&](const UserText &what, const Outcome &outcome) {
        if (!outcome) {
            problems.push_back(
                {Problem::Kind::NotAccepted,
                 VELTRANE_TR("Lists", "%1: %2").arg(what).arg(outcome.error().text)});
        }
        return outcome.has_value();
    };
    // If the text cannot be encoded in the code page, out is left untouched and a NotInCodePage
    // problem is recorded.
    const auto encode = [&](const UserText &what, const std::string &text, std::string &out) {
        auto encoded = system.toCodePage(text);
        if (!encoded) {
            problems.push_back({Problem::Kind::NotInCodePage,
                                VELTRANE_TR("Lists", "%1: %2").arg(what).arg(encoded.error())});
            return false;
        }
        out = std::move(*encoded);
        return true;
    };

    // Page 0.
    if (!answers.platform.empty()) {
        // choosePlatform takes no argument, so the box text is set first. chooseProcessor below
        // follows the same pattern, but its outcome is not checked.
        state.platformText = answers.platform;
        check(VELTRANE_TR("Answers", "the platform %1").arg(quotedInMessage(answers.platform)),
              wizard.choosePlatform());
    }
    if (!answers.processor.empty()) {
        state.processorText = answers.processor;
        wizard.chooseProcessor();
    }
    // Any language other than Others selects NSBasic.
    if (answers.language == Language::Others)
        wizard.chooseOtherLanguage();
    else
        wizard.chooseNSBasic();
    const UserText extension =
        VELTRANE_TR("Answers", "the extension %1").arg(quotedInMessage(answers.extension));
    // The extension is only checked when it could be encoded. The program's name below is encoded
    // without any check.
    if (encode(extension, answers.extension, state.extension))
        check(extension, wizard.checkExtension());
    encode(
        VELTRANE_TR("Answers", "the program's name %1").arg(quotedInMessage(answers.programName)),
        answers.programName, state.programName);

    // Page 1.
    encode(VELTRANE_TR("Answers", "the licence text"), withCrLf(answers.licence),
           state.licenceText);

    // Pages 2 and 3 and the runtime, in the order the set-up program installs them.
    for (std::size_t i = 0; i < answers.entries.size(); ++i) {
        const auto &entry = answers.entries[i];
        const UserText what = describe(i, entry);
        std::string name;
        std::string folder;
        switch (entry.kind) {
        case Answers::Entry::Kind::Library:
            if (!encode(what, entry.name, name))
                break;
            state.libraryText = std::move(name);
            // If the wizard refuses a library, the box is emptied again.
            if (!check(what, wizard.addLibrary()))
                state.libraryText.clear();
            break;
        case Answers::Entry::Kind::File:
            // The || stops at the first failure, so a name that cannot be encoded records one
            // problem and the folder is not tried.
            if (!encode(what, entry.name, name) || !encode(what, entry.folder, folder))
                break;
            state.deviceFolderText = std::move(folder);
            state.fileNameText = std::move(name);
            if (!check(what, wizard.applyMove())) {
                state.fileNameText.clear();
                state.deviceFolderText.clear();
            }
            break;
        case Answers::Entry::Kind::Runtime: {
            // Ticking refuses nothing: what it tells (runtime files it had to
            // leave out) reaches the user as it would in the window.
            state.addRuntime = true;
            wizard.applyRuntimeTick();
            std::vector<std::string> leftOut;
            for (const auto &file : entry.leftOut) {
                // Files that cannot be encoded are dropped from the list, each with its own
                // problem, and the rest are still left out.
                if (encode(what, file, name))
                    leftOut.push_back(name);
            }
            wizard.leaveOutOfRuntime(leftOut);
            break;
        }
        }
    }
    return replay;
}

} // namespace veltrane
