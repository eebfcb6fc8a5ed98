#include "answers.h"

#include "wizard_fixture.h"

namespace veltrane::testing {
namespace {

// A wizard after start-up on the PocketPC templates and an Arm runtime.
struct AnswersHarness : WizardHarness {
    AnswersHarness()
    {
        putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
        platform.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"a.dll", "Basic.exe", "Tool.exe"};
    }

    // The answers of `given()`, by hand in the usual order.
    void answerByHand()
    {
        choosePlatform("PocketPC");
        state().processorText = "Arm";
        wizard.Combo5_Click();
        wizard.Option2_Click();
        state().extension = "ab";
        wizard.Text3_Change();
        state().addRuntime = true;
        wizard.Check1_Click();
        state().programName = "Demo";
        state().licenceText = "Mine\r\nall \"mine\"";
        addLibrary("mylib.dll");
        applyMove("data.txt", "\\Temp\\");
        addLibrary("other.dll");
    }

    Replay replay(const Answers &answers) { return replayAnswers(wizard, platform, answers); }
};

Answers given()
{
    Answers answers;
    answers.platform = "PocketPC";
    answers.processor = "Arm";
    answers.language = Language::Others;
    answers.extension = "ab";
    answers.addRuntime = true;
    answers.programName = "Demo";
    answers.licence = "Mine\r\nall \"mine\"";
    answers.entries = {{Answers::Entry::Kind::Library, "mylib.dll", {}},
                       {Answers::Entry::Kind::File, "data.txt", "\\Temp\\"},
                       {Answers::Entry::Kind::Library, "other.dll", {}}};
    return answers;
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
    EXPECT_EQ(a.installItems, b.installItems);
    EXPECT_EQ(a.installStatements, b.installStatements);
    EXPECT_EQ(a.libraryEntries, b.libraryEntries);
    EXPECT_EQ(a.movedFileEntries, b.movedFileEntries);
    EXPECT_EQ(a.unregisteredFiles, b.unregisteredFiles);
    EXPECT_EQ(a.runtimeStatements, b.runtimeStatements);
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
    answers.licence = "Mine\nall \"mine\"";   // a bare LF is a line break as well
    const Replay replay = replayed.replay(answers);
    EXPECT_TRUE(replay.applied);
    EXPECT_EQ(replay.problems, std::vector<std::string>{});
    expectSamePages(replayed.state(), byHand.state());
    EXPECT_EQ(replayed.messages.shown, std::vector<Message>{});
}

TEST(Answers, TheUsersOwnEntriesAreKeptNotTheRuntimes)
{
    AnswersHarness h;
    h.answerByHand();
    // Typed into the boxes, not chosen: no answer.
    h.state().platformText = "PC 2000";
    h.state().processorText = "SH3";
    EXPECT_EQ(answersOf(h.state(), h.platform), given());
}

TEST(Answers, AnswersThatNameTheUnknownApplyNothing)
{
    const struct {
        const char *name;
        void (*spoil)(Answers &);
        std::string problem;
    } cases[] = {
        {"platform", [](Answers &a) { a.platform = "PocketPC 2003"; },
         "the platform \"PocketPC 2003\" is unknown: it must be one of PocketPC, WinCE 2.11, CE "
         "HPC Pro, PC 2000"},
        {"processor", [](Answers &a) { a.processor = "x86"; },
         "the processor \"x86\" is unknown: it must be one of Arm, Mips, SH3"},
        {"format", [](Answers &a) { a.format = 2; },
         "its format 2 is not one this version of Veltrane reads (it reads format 1)"},
    };
    for (const auto &c : cases) {
        AnswersHarness h;
        const WizardState before = h.state();
        Answers answers = given();
        c.spoil(answers);
        const Replay replay = h.replay(answers);
        EXPECT_FALSE(replay.applied) << c.name;
        EXPECT_EQ(replay.problems, std::vector<std::string>{c.problem}) << c.name;
        expectSamePages(h.state(), before);
    }
}

TEST(Answers, RefusedAnswersAreNamedAndTheOthersApplied)
{
    AnswersHarness h;
    Answers answers = given();
    answers.extension = "abcd";
    answers.entries.insert(answers.entries.begin() + 1,
                           {Answers::Entry::Kind::Library, "setup.exe", {}});
    answers.entries.push_back({Answers::Entry::Kind::File, "late.txt", ""});

    const Replay replay = h.replay(answers);
    EXPECT_TRUE(replay.applied);
    ASSERT_EQ(replay.problems.size(), 3u);
    EXPECT_EQ(replay.problems[0],
              "the extension \"abcd\": Insert 3 letters only without the point.");
    EXPECT_EQ(replay.problems[1].rfind("entry 2 (library \"setup.exe\"): ", 0), 0u)
        << replay.problems[1];
    EXPECT_EQ(replay.problems[2], "entry 5 (file \"late.txt\" to \"\"): New path on device is "
                                  "missing");
    EXPECT_EQ(h.state().extension, "");
    EXPECT_EQ(h.state().libraryEntries, (LineList{"a.dll", "mylib.dll", "other.dll"}));
    EXPECT_EQ(h.state().movedFileEntries, (LineList{"Basic.exe", "data.txt"}));
    // Nothing refused is left in the boxes, and the user was not shown it.
    EXPECT_EQ(h.state().libraryText, "");
    EXPECT_EQ(h.state().fileNameText, "");
    EXPECT_EQ(h.messages.shown, std::vector<Message>{});
}

// What the tick tells is no refusal: the user reads it as in the window.
TEST(Answers, RuntimeFilesLeftOutAreToldNotRefused)
{
    AnswersHarness h;
    h.platform.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"a.dll", "a\"b.dll"};

    const Replay replay = h.replay(given());
    EXPECT_TRUE(replay.applied);
    EXPECT_EQ(replay.problems, std::vector<std::string>{});
    ASSERT_EQ(h.messages.shown.size(), 1u);
    EXPECT_EQ(h.messages.shown[0].icon, MessageIcon::None);
    EXPECT_NE(h.messages.shown[0].text.find("\"a\"b.dll\""), std::string::npos);
    EXPECT_EQ(h.state().libraryEntries, (LineList{"a.dll", "mylib.dll", "other.dll"}));
}

TEST(Answers, APlatformWhoseTemplatesFailIsNamed)
{
    AnswersHarness h;
    h.platform.files.clear();
    Answers answers;
    answers.platform = "PocketPC";
    answers.programName = "Demo";

    const Replay replay = h.replay(answers);
    EXPECT_TRUE(replay.applied);
    ASSERT_EQ(replay.problems.size(), 1u);
    EXPECT_EQ(replay.problems[0].rfind("the platform \"PocketPC\": The template ", 0), 0u)
        << replay.problems[0];
    EXPECT_EQ(h.state().platformCode, "");
    EXPECT_EQ(h.state().programName, "Demo");
}

} // namespace
} // namespace veltrane::testing
