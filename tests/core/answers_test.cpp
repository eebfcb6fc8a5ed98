/*
 * Tests that the wizard's choices can be written down as Answers and replayed on a fresh wizard
 * with the same outcome. AnswersHarness extends WizardHarness with two template sets and three
 * runtime folders; answerByHand drives the pages as a user would, while given() builds the
 * matching answers with AnswersBuilder. answersOf turns a wizard state into Answers, replay
 * applies them through replayAnswers, and expectSamePages compares what the pages hold. The tests
 * check that hand-made and replayed states make the same result files, that an unknown platform,
 * processor or format applies nothing, and that a bad single answer is refused by name while the
 * rest still apply.
 */
#include "answers.h"

#include "answers_builder.h"
#include "generated_lines.h"
#include "wizard_fixture.h"

#include <functional>

namespace veltrane::testing {
namespace {

using Kind = Answers::Entry::Kind;

// A wizard after start-up with the PocketPC and WinCE templates and
// runtimes for Arm and Mips.
struct AnswersHarness : WizardHarness {
    // Both template sets get the same project and form template text. Each folder lists the files
    // a runtime tick can draw on: PocketPC on Arm, PocketPC on Mips, and a Mips folder under CE211
    // that the WinCE 2.11 case can reach.
    AnswersHarness()
    {
        putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
        putTemplates("SetInstalC", ProjectTemplate, FormTemplate);
        // Tool.exe is listed here but never appears in the library or moved-file lists after a
        // tick; those hold only a.dll and Basic.exe, as RefusedAnswersAreNamedAndTheOthersApplied
        // checks.
        system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"a.dll", "Basic.exe", "Tool.exe"};
        system.folders["C:\\Orrisk\\PPC\\Mips\\"] = {"Basic.exe", "m.dll", "n.dll"};
        system.folders["C:\\Orrisk\\CE211\\Mips\\"] = {"Basic.exe", "ce.dll"};
    }

    // The answers of `given()`, by hand in the usual order.
    void answerByHand()
    {
        // The order of steps matters. Ticking the runtime after mylib.dll makes the runtime the
        // second entry, and given() keeps that same order.
        chooseTarget("PocketPC", "Arm");
        wizard.chooseOtherLanguage();
        typeExtension("ab");
        // The name and licence are set straight on the state rather than through a page action.
        // Replay must still reach the same fields.
        state().programName = "Demo";
        state().licenceText = "Mine\r\nall \"mine\"";
        addLibrary("mylib.dll");
        tickRuntime();
        applyMove("data.txt", "\\Temp\\");
        addLibrary("other.dll");
    }

    // Each replay runs on this harness's own wizard and fake system. A newly built harness
    // therefore stands for a fresh start of the program.
    Replay replay(const Answers &answers) { return replayAnswers(wizard, system, answers); }
};

// The entries come in the order answerByHand made them: library, runtime, file, library. Tests
// that pick entries by index, such as entries[1] for the runtime, depend on this order.
Answers given()
{
    return AnswersBuilder()
        .otherLanguage("ab")
        .licence("Mine\r\nall \"mine\"")
        .library("mylib.dll")
        .runtime()
        .file("data.txt", "\\Temp\\")
        .library("other.dll");
}

// What the pages show and what CREATE CODE reads.
void expectSamePages(const WizardState &a, const WizardState &b)
{
    EXPECT_EQ(a.platformCode, b.platformCode);
    EXPECT_EQ(a.processorName, b.processorName);
    EXPECT_EQ(a.language, b.language);
    EXPECT_EQ(a.extension, b.extension);
    EXPECT_EQ(a.addRuntime, b.addRuntime);
    EXPECT_EQ(a.programName, b.programName);
    EXPECT_EQ(a.licenceText, b.licenceText);
    EXPECT_EQ(a.plan, b.plan);
    EXPECT_EQ(a.installStatements(), b.installStatements());
    EXPECT_EQ(a.libraryEntries(), b.libraryEntries());
    EXPECT_EQ(a.movedFileEntries(), b.movedFileEntries());
    EXPECT_EQ(a.unregisteredFiles(), b.unregisteredFiles());
    EXPECT_EQ(a.runtimeStatements(), b.runtimeStatements());
    // The box texts are compared as well. A replay that left a refused name in a box would differ
    // from the state a user reaches.
    EXPECT_EQ(a.libraryText, b.libraryText);
    EXPECT_EQ(a.fileNameText, b.fileNameText);
    EXPECT_EQ(a.deviceFolderText, b.deviceFolderText);
}

TEST(Answers, ReplayFillsThePagesAsTheUserDid)
{
    AnswersHarness byHand;
    byHand.answerByHand();
    AnswersHarness replayed;

    Answers answers = given();
    answers.licence = "Mine\nall \"mine\""; // a bare LF is a line break as well
    const Replay replay = replayed.replay(answers);
    // Applied with no problem texts means no answer was refused. An empty messages.shown means the
    // replay showed the user nothing.
    EXPECT_TRUE(replay.applied());
    EXPECT_EQ(replay.texts(), std::vector<UserText>{});
    expectSamePages(replayed.state(), byHand.state());
    EXPECT_EQ(replayed.messages.shown, std::vector<Message>{});
}

TEST(Answers, RecordWhatTheChoicesMadeAndTheRuntimeWhereItStands)
{
    AnswersHarness h;
    h.answerByHand();
    // a.dll stands at index 1 of the library list, after mylib.dll.
    h.cancelLibrary("a.dll", 1);
    h.cancelFile("Basic.exe");
    // Typed into the boxes, not chosen: no answer.
    h.state().platformText = "PC 2000";
    h.state().processorText = "SH3";
    Answers expected = given();
    // The runtime entry records the cancelled runtime files as leftOut. The expected order,
    // Basic.exe before a.dll, is the reverse of the order they were cancelled in, and it matches
    // byte order, where 'B' comes before 'a'.
    expected.entries[1].leftOut = {"Basic.exe", "a.dll"};
    // The free text typed into the platform and processor boxes leaves the answers unchanged.
    EXPECT_EQ(answersOf(h.state(), h.system), expected);
}

// Every state a user can reach, written down and replayed on a fresh start,
// makes the same files. Each row is a way the record once fell short.
TEST(Answers, ReplayedAnswersMakeTheSameFiles)
{
    const struct {
        const char *name;
        std::function<void(AnswersHarness &)> steps;
    } cases[] = {
        {"runtime ticked after the user's own entries",
         [](AnswersHarness &h) {
             h.chooseTarget("PocketPC", "Arm");
             h.addLibrary("mine.dll");
             h.applyMove("mine.dat", "\\Temp\\");
             h.tickRuntime();
         }},
        {"a runtime library cancelled on page 2",
         [](AnswersHarness &h) {
             h.chooseTarget("PocketPC", "Arm");
             h.tickRuntime();
             // With no entries of the user's own, a.dll is at index 0 here.
             h.cancelLibrary("a.dll", 0);
         }},
        {"the runtime program cancelled on page 3",
         [](AnswersHarness &h) {
             h.chooseTarget("PocketPC", "Arm");
             h.tickRuntime();
             // Basic.exe is moved by hand and then cancelled from the moved files. The answers
             // must record the cancelling and not only the move.
             h.applyMove("Basic.exe", "\\Temp\\");
             h.cancelFile("Basic.exe");
         }},
        {"another processor after the tick",
         [](AnswersHarness &h) {
             h.chooseTarget("PocketPC", "Arm");
             h.tickRuntime();
             h.cancelLibrary("a.dll", 0);
             h.chooseProcessor("Mips");
         }},
        {"another platform after the tick",
         [](AnswersHarness &h) {
             h.choosePlatform("PocketPC");
             h.chooseProcessor("Mips");
             h.tickRuntime();
             h.addLibrary("late.dll");
             // The platform changes after the tick and after late.dll, so the runtime files come
             // from a different folder than the one in use when the tick was made.
             h.choosePlatform("WinCE 2.11");
         }},
        {"ticked before platform and processor",
         [](AnswersHarness &h) {
             // The tick comes before any target, so no runtime folder is known yet at that moment.
             h.tickRuntime();
             h.addLibrary("mine.dll");
             h.chooseTarget("PocketPC", "Arm");
         }},
        {"unticked and ticked again among entries",
         [](AnswersHarness &h) {
             h.chooseTarget("PocketPC", "Arm");
             h.tickRuntime();
             h.addLibrary("mine.dll");
             // Unticking and ticking again leaves a runtime entry on each side of x.txt in the
             // history. Only the final state is compared.
             h.tickRuntime(false);
             h.applyMove("x.txt", "\\");
             h.tickRuntime();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        AnswersHarness byHand;
        // A name is needed: assembleResultFiles refuses a state without one, as the NoName refusal
        // case shows.
        byHand.state().programName = "Demo";
        c.steps(byHand);
        const auto written = byHand.wizard.assembleResultFiles();
        ASSERT_TRUE(written) << written.error().text;

        AnswersHarness again;
        // The hand-made state is written down with answersOf and replayed on a fresh harness. The
        // project and form lines assembled from both must then be equal.
        const Replay replay = again.replay(answersOf(byHand.state(), byHand.system));
        EXPECT_EQ(replay.texts(), std::vector<UserText>{});
        const auto rewritten = again.wizard.assembleResultFiles();
        ASSERT_TRUE(rewritten) << rewritten.error().text;
        EXPECT_EQ(rewritten->files[FileRole::Project].lines,
                  written->files[FileRole::Project].lines);
        EXPECT_EQ(rewritten->files[FileRole::Form].lines, written->files[FileRole::Form].lines);
        expectSamePages(again.state(), byHand.state());
    }
}

TEST(Answers, AnswersThatNameTheUnknownApplyNothing)
{
    using Problem = Replay::Problem;
    const struct {
        const char *name;
        // A function pointer is enough here because each spoiling lambda captures nothing.
        void (*spoil)(Answers &);
        Problem problem;
    } cases[] = {
        {"platform",
         [](Answers &a) { a.platform = "PocketPC 2003"; },
         {Problem::Kind::UnknownPlatform,
          UserText::verbatim("the platform \"PocketPC 2003\" is unknown: it must be one of "
                             "PocketPC, WinCE 2.11, CE HPC Pro, PC 2000")}},
        {"processor",
         [](Answers &a) { a.processor = "x86"; },
         {Problem::Kind::UnknownProcessor,
          UserText::verbatim("the processor \"x86\" is unknown: it must be one of Arm, Mips, "
                             "SH3")}},
        {"format",
         [](Answers &a) { a.format = 3; },
         {Problem::Kind::UnknownFormat,
          UserText::verbatim("its format 3 is not one this version of Veltrane reads (it reads "
                             "formats 1 to 2)")}},
        {"a platform name of a megabyte",
         [](Answers &a) { a.platform = std::string(1 << 20, 'P'); },
         {Problem::Kind::UnknownPlatform,
          UserText::verbatim("the platform \"" + std::string(60, 'P') +
                             "...\" is unknown: it must be one of PocketPC, WinCE 2.11, CE HPC "
                             "Pro, PC 2000")}},
    };
    for (const auto &c : cases) {
        AnswersHarness h;
        // The state is copied before the replay, so the final check proves that even the valid
        // answers were left unapplied.
        const WizardState before = h.state();
        Answers answers = given();
        c.spoil(answers);
        const Replay replay = h.replay(answers);
        EXPECT_FALSE(replay.applied()) << c.name;
        ASSERT_EQ(replay.problems.size(), 1u) << c.name;
        EXPECT_EQ(replay.problems[0].kind, c.problem.kind) << c.name;
        EXPECT_EQ(replay.problems[0].text, c.problem.text) << c.name;
        expectSamePages(h.state(), before);
    }
}

TEST(Answers, RefusedAnswersAreNamedAndTheOthersApplied)
{
    AnswersHarness h;
    Answers answers = given();
    answers.extension = "abcd";
    // Inserted at index 1, setup.exe becomes entry 2 in the messages, which count from one.
    answers.entries.insert(answers.entries.begin() + 1, {Kind::Library, "setup.exe", {}, {}});
    // Entries now run mylib.dll 1, setup.exe 2, runtime 3, data.txt 4, other.dll 5 and late.txt 6.
    // That is why the empty device path is reported for entry 6.
    answers.entries.push_back({Kind::File, "late.txt", "", {}});

    const Replay replay = h.replay(answers);
    EXPECT_TRUE(replay.applied());
    const auto problems = replay.texts();
    ASSERT_EQ(problems.size(), 3u);
    // Problems come in the order of the answers: the extension is reported before any entry.
    EXPECT_EQ(problems[0], "the extension \"abcd\": Insert 3 letters only without the point.");
    EXPECT_EQ(problems[1].english().rfind("entry 2 (library \"setup.exe\"): ", 0), 0u)
        << problems[1];
    EXPECT_EQ(problems[2], "entry 6 (file \"late.txt\" to \"\"): New path on device is "
                           "missing");
    EXPECT_EQ(h.state().extension, "");
    // The runtime's a.dll is still added even though setup.exe was refused.
    EXPECT_EQ(h.state().libraryEntries(), (LineList{"mylib.dll", "a.dll", "other.dll"}));
    EXPECT_EQ(h.state().movedFileEntries(), (LineList{"Basic.exe", "data.txt"}));
    // Nothing refused is left in the boxes, and the user was not shown it.
    EXPECT_EQ(h.state().libraryText, "");
    EXPECT_EQ(h.state().fileNameText, "");
    EXPECT_EQ(h.messages.shown, std::vector<Message>{});
}

// What the tick tells is no refusal: the user reads it as in the window.
TEST(Answers, RuntimeFilesLeftOutAreToldNotRefused)
{
    AnswersHarness h;
    // This replaces the Arm folder, so the runtime here offers a.dll and a name holding a
    // quotation mark.
    h.system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"a.dll", "a\"b.dll"};

    const Replay replay = h.replay(given());
    EXPECT_TRUE(replay.applied());
    EXPECT_EQ(replay.texts(), std::vector<UserText>{});
    // Leaving out the quoted name is told in one message with no icon, as the window would show
    // it. It is not counted among the problems.
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::None);
    EXPECT_NE(h.messages.shown[0].text.english().find("\"a\"b.dll\""), std::string::npos);
    EXPECT_EQ(h.state().libraryEntries(), (LineList{"mylib.dll", "a.dll", "other.dll"}));
}

TEST(Answers, APlatformWhoseTemplatesFailIsNamed)
{
    AnswersHarness h;
    // With no files on the fake system, the templates cannot load.
    h.system.files.clear();
    Answers answers;
    answers.platform = "PocketPC";
    answers.programName = "Demo";

    const Replay replay = h.replay(answers);
    EXPECT_TRUE(replay.applied());
    ASSERT_EQ(replay.problems.size(), 1u);
    EXPECT_EQ(
        replay.problems[0].text.english().rfind("the platform \"PocketPC\": The template ", 0), 0u)
        << replay.problems[0].text;
    // The platform stays unchosen while the program name still applies, so the replay as a whole
    // counts as applied.
    EXPECT_EQ(h.state().platformCode, "");
    EXPECT_EQ(h.state().programName, "Demo");
}

} // namespace
} // namespace veltrane::testing
