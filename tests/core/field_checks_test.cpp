/*
 * Exercises the wizard's field checks through the fixture's wizard, its state() and the messages
 * it records. One test walks page navigation to both ends. A parameter table then checks which
 * warning, if any, appears before the program name is typed, depending on platform text, language
 * and extension. A further test types accepted and refused extensions, and the last confirms that
 * switching language changes only which boxes are visible.
 */
#include "messages.h"
#include "wizard_fixture.h"

using namespace veltrane;

namespace {

class FieldChecks : public veltrane::testing::WizardTest {};

TEST_F(FieldChecks, NavigationStaysWithinTheFivePages)
{
    // Four steps from Target reach Create; a fifth leaves it there, and five steps back stop at
    // Target, so navigation stops at both ends and shows no message.
    for (int i = 0; i < 4; ++i)
        wizard.nextPage();
    EXPECT_EQ(state().currentPage, Page::Create);
    wizard.nextPage();
    EXPECT_EQ(state().currentPage, Page::Create);
    wizard.previousPage();
    wizard.previousPage();
    EXPECT_EQ(state().currentPage, Page::Libraries);
    for (int i = 0; i < 5; ++i)
        wizard.previousPage();
    EXPECT_EQ(state().currentPage, Page::Target);
    EXPECT_TRUE(messages.shown.empty());
}

struct FocusCase {
    const char *name;
    friend void PrintTo(const FocusCase &c, std::ostream *os) { *os << c.name; }
    std::string platformText;
    // When true, the other language is chosen before the check; otherwise the language stays as
    // the fixture starts it.
    bool others;
    std::string extension;
    const char *message; // nullptr: none
};

class ProgramNameFocus : public FieldChecks, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(ProgramNameFocus, WarnsAboutWhatIsMissing)
{
    const auto &c = GetParam();
    state().platformText = c.platformText;
    if (c.others)
        wizard.chooseOtherLanguage();
    state().extension = c.extension;
    // Platform text, language and extension are set first, since the check reads all three.
    wizard.checkBeforeProgramName();
    if (!c.message) {
        EXPECT_TRUE(messages.shown.empty());
        return;
    }
    // Exactly one message is expected, with no icon and the verbatim English text of the table
    // row.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], (Message{UserText::verbatim(c.message), MessageIcon::None}));
}

// An empty platform warns whatever the language; with a platform, only the other language asks for
// an extension.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramNameFocus,
    ::testing::Values(FocusCase{"NoPlatform", "", false, "", texts::OsNotSelected.english},
                      FocusCase{"NoPlatformOthers", "", true, "", texts::OsNotSelected.english},
                      FocusCase{"TypedPlatform", "anything", false, "", nullptr},
                      FocusCase{"OthersNoExtension", "PocketPC", true, "",
                                texts::ExtensionMissing.english},
                      FocusCase{"OthersWithExtension", "PocketPC", true, "nb", nullptr},
                      FocusCase{"NSBasicNoExtension", "PocketPC", false, "", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FieldChecks, ExtensionIsEmptiedWhenTooLongOrNoFileNameCanHoldIt)
{
    // Up to three characters is accepted, including empty, a dot and a space; each is stored
    // exactly as typed.
    for (const std::string text : {"", "a", ".nb", "abc", "a b"}) {
        EXPECT_TRUE(typeExtension(text));
        EXPECT_EQ(state().extension, text);
    }
    EXPECT_TRUE(messages.shown.empty());

    // Each refused text makes typeExtension return false, empties the extension and shows one
    // iconless message containing the listed fragment.
    const std::pair<std::string, const char *> refused[] = {
        {"abcd", texts::ThreeLettersOnly.english},
        {"a\"b", "The extension \"a\"b\" holds a quotation mark"},
        {"*", "holds the character \"*\""},
        {"\r\n", "holds a line break"},
    };
    for (const auto &[text, message] : refused) {
        // Cleared so that each refusal is counted on its own.
        messages.shown.clear();
        EXPECT_FALSE(typeExtension(text));
        EXPECT_EQ(state().extension, "");
        ASSERT_EQ(messages.shown.size(), 1u) << text;
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::None);
        EXPECT_NE(messages.shown[0].text.english().find(message), std::string::npos)
            << messages.shown[0].text;
    }
}

TEST_F(FieldChecks, LanguageSwitchesOnlyVisibilities)
{
    // With runtime ticked, switching to the other language hides its box but keeps the tick and
    // its ten statements; switching back keeps the typed extension.
    state().addRuntime = true;
    wizard.applyRuntimeTick();
    state().extension = "nb";
    wizard.chooseOtherLanguage();
    EXPECT_TRUE(state().extensionBoxVisible);
    EXPECT_FALSE(state().addRuntimeVisible);
    EXPECT_TRUE(state().addRuntime);
    EXPECT_EQ(state().runtimeStatements().count(), 10u);
    wizard.chooseNSBasic();
    EXPECT_FALSE(state().extensionBoxVisible);
    EXPECT_TRUE(state().addRuntimeVisible);
    EXPECT_EQ(state().extension, "nb");
}

} // namespace
