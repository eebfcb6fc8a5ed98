/*
 * Drives the wizard fixture through choosing a platform and checks what it loads: the template set
 * of that platform's stem, its platform code and licence box, and the licence text read from the
 * form template's Testo line. A licence the user edited is kept unless the user agrees to replace
 * it. A broken set is reported and leaves the previous state whole. Gaps in a set show as a status
 * notice until CREATE CODE shows them as a message. Each test puts templates into the fixture's
 * system before a choice, and assembleResultFiles reads them again, so templates changed in
 * between are noticed.
 */
#include "text.h"
#include "wizard_fixture.h"

using namespace veltrane;
using veltrane::testing::FormTemplate;
using veltrane::testing::ProjectTemplate;

namespace {

class TemplateLoading : public veltrane::testing::WizardTest {};

TEST_F(TemplateLoading, StartsWithNothingChosen)
{
    // Before any choice: work drive ~, no platform code or processor, NS Basic with no extension
    // box, and the licence box holds its starting text Text2.
    EXPECT_EQ(state().workDrive, "~");
    EXPECT_TRUE(state().platformCode.empty());
    EXPECT_TRUE(state().processorName.empty());
    // The platform list follows the same order as the parameterised table below.
    EXPECT_EQ(state().platformItems,
              (std::vector<std::string>{"PocketPC", "WinCE 2.11", "CE HPC Pro", "PC 2000"}));
    EXPECT_EQ(state().deviceFolders, (LineList{"\\", "\\Temp\\", "\\Storage Card\\",
                                               "\\My Documents\\", "\\Windows\\Programs\\"}));
    EXPECT_EQ(state().processorItems, (std::vector<std::string>{"Arm", "Mips", "SH3"}));
    EXPECT_EQ(state().language, Language::NSBasic);
    EXPECT_FALSE(state().extensionBoxVisible);
    EXPECT_TRUE(state().addRuntimeVisible);
    EXPECT_EQ(state().licenceText, "Text2");
    // The disclaimer writes its quotes as two single quotes each.
    EXPECT_NE(state().disclaimer.english().find("''as is''"), std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
}

// One platform: the stem of its template files, the code it sets, and the licence box it leaves.
struct PlatformCase {
    const char *name;
    friend void PrintTo(const PlatformCase &c, std::ostream *os) { *os << c.name; }
    const char *stem;
    const char *code;
    Geometry licenceBox;
};

class ChoosingAPlatform : public veltrane::testing::WizardTest,
                          public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(ChoosingAPlatform, LoadsItsTemplatesAndSetsItsCode)
{
    const auto &c = GetParam();
    // Only this platform's templates exist, so the choice must load from this stem and no other.
    putTemplates(c.stem, ProjectTemplate, FormTemplate);
    choosePlatform(c.name);

    const std::string base = std::string("~\\Orrisk\\CodeBase\\") + c.stem;
    EXPECT_EQ(state().platformCode, c.code);
    EXPECT_EQ(state().workspaceTemplatePath, base + ".vbw");
    EXPECT_EQ(state().licenceBox, c.licenceBox);
    // ProjectTemplate counts four lines and FormTemplate eight, all loaded as they stand.
    EXPECT_EQ(state().projectLines.count(), 4u);
    EXPECT_EQ(state().formLines.count(), 8u) << "the form template, whole";
    EXPECT_EQ(state().formLines.at(5), "Sub Form_Load()");
    EXPECT_EQ(state().licenceText, "Licence as shipped");
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChoosingAPlatform,
    ::testing::Values(PlatformCase{"PocketPC", "SetInstalP", "PPC", InitialLicenceBox},
                      PlatformCase{"WinCE 2.11", "SetInstalC", "CE211", InitialLicenceBox},
                      PlatformCase{"CE HPC Pro", "SetInstalH", "HPCPRO", {1800, 540, 5200, 1755}},
                      PlatformCase{"PC 2000", "SetInstalP2", "PC2000", {1800, 540, 5200, 1755}}));

TEST_F(TemplateLoading, LicenceBoxKeepsItsWideningForTheRun)
{
    putTemplates("SetInstalH", ProjectTemplate, FormTemplate);
    putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    // After CE HPC Pro widened the box, choosing PocketPC leaves it wide, while the platform code
    // does follow the new choice.
    choosePlatform("CE HPC Pro");
    choosePlatform("PocketPC");
    EXPECT_EQ(state().licenceBox, (Geometry{1800, 540, 5200, 1755}));
    EXPECT_EQ(state().platformCode, "PPC");
}

TEST_F(TemplateLoading, ChoosingAgainReloadsButKeepsTheUsersStatements)
{
    putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    choosePlatform("PocketPC");
    addLibrary("a.dll");
    applyMove("b.dat", "\\Temp\\");
    // The library and move added after the first choice must survive a reload of the same
    // platform; libraryCount gives the number as text.
    const LineList statements = state().installStatements();

    choosePlatform("PocketPC");
    EXPECT_EQ(state().installStatements(), statements);
    EXPECT_EQ(state().libraryEntries(), LineList{"a.dll"});
    EXPECT_EQ(state().libraryCount(), "1");
}

// One licence case: a text typed before the second choice or none, the second platform's form
// template, replies queued for the question, whether it is asked, and the text left in the box.
struct LicenceEditCase {
    const char *name;
    friend void PrintTo(const LicenceEditCase &c, std::ostream *os) { *os << c.name; }
    std::optional<std::string> typed; // into the licence box before the second choice
    const char *secondForm;           // the form template of the platform chosen then
    std::vector<bool> replies;        // to the question, if it is asked
    bool asked;
    const char *licenceAfter;
};

class LicenceEdit : public veltrane::testing::WizardTest,
                    public ::testing::WithParamInterface<LicenceEditCase> {};

// A licence the user changed since a template gave it is replaced only when
// the user says Yes; one nobody changed follows the template without a word.
TEST_P(LicenceEdit, IsReplacedOnlyWhenTheUserSaysSo)
{
    const auto &c = GetParam();
    putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    putTemplates("SetInstalC", ProjectTemplate, c.secondForm);
    choosePlatform("PocketPC");
    if (c.typed)
        state().licenceText = *c.typed;
    // Replies are queued before the second choice, the only one that may ask.
    messages.replies = c.replies;

    choosePlatform("WinCE 2.11");

    const std::string question = "You changed the licence text on page 1. Replace it with the "
                                 "licence of the WinCE 2.11 template? No keeps your text.";
    // In the table the question comes only when the box holds a typed text that neither the old
    // template nor the new one gave, and the new template has a licence line.
    EXPECT_EQ(messages.texts(),
              c.asked ? std::vector<std::string>{question} : std::vector<std::string>{});
    if (c.asked) {
        // The details carry the new template's licence, so the user can compare it with the box.
        EXPECT_EQ(messages.details.back(), "Another licence") << "the template's, to compare";
    }
    EXPECT_EQ(state().licenceText, c.licenceAfter);
    // The next choice compares with what this template gave.
    EXPECT_EQ(state().licenceEdited(), std::string(c.licenceAfter) != "Another licence");
}

const std::string OtherLicenceForm = "Begin Form\r\nTesto = \"Another licence\"\r\nx\r\ny\r\n";

// EditedBackToTheTemplatesText counts as unedited: typing back the text PocketPC's template gave
// lets the new licence replace it without a question.
INSTANTIATE_TEST_SUITE_P(
    Table, LicenceEdit,
    ::testing::Values(
        LicenceEditCase{
            "Unedited", std::nullopt, OtherLicenceForm.c_str(), {}, false, "Another licence"},
        LicenceEditCase{
            "EditedYes", "mine", OtherLicenceForm.c_str(), {true}, true, "Another licence"},
        LicenceEditCase{"EditedNo", "mine", OtherLicenceForm.c_str(), {false}, true, "mine"},
        LicenceEditCase{"EditedAsTheNewTemplateHasIt",
                        "Another licence",
                        OtherLicenceForm.c_str(),
                        {},
                        false,
                        "Another licence"},
        LicenceEditCase{"EditedBackToTheTemplatesText",
                        "Licence as shipped",
                        OtherLicenceForm.c_str(),
                        {},
                        false,
                        "Another licence"},
        LicenceEditCase{"NewTemplateWithoutLicence", "mine", "a\r\nx\r\ny\r\n", {}, false, "mine"}),
    [](const auto &info) { return std::string(info.param.name); });

// Before any platform is chosen the box holds the text it starts with; a text
// typed in its place counts as an edit.
TEST_F(TemplateLoading, ALicenceTypedBeforeAnyPlatformIsAnEdit)
{
    putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    // With nothing chosen yet the box holds Text2 and counts as unedited; typing mine makes the
    // first choice ask once, and with no reply queued the box keeps mine.
    EXPECT_FALSE(state().licenceEdited());
    state().licenceText = "mine";
    choosePlatform("PocketPC");
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(state().licenceText, "mine");
}

// One licence line: a form template and the text expected in the box, or nullopt when the box
// keeps Text2.
struct LicenceCase {
    const char *name;
    friend void PrintTo(const LicenceCase &c, std::ostream *os) { *os << c.name; }
    std::string form;
    std::optional<std::string> licence; // nothing: the box keeps its text
};

class LicenceLine : public veltrane::testing::WizardTest,
                    public ::testing::WithParamInterface<LicenceCase> {};

TEST_P(LicenceLine, GivesTheTextBetweenTheQuotes)
{
    putTemplates("SetInstalP", ProjectTemplate, GetParam().form);
    choosePlatform("PocketPC");
    EXPECT_EQ(state().licenceText, GetParam().licence.value_or("Text2"));
}

// The text is what follows the first nine characters, Testo = and a quote, less a closing quote:
// Testosterone\" gives one and Testo alone gives an empty text. Doubled quotes become one, a
// quote, ampersand, vbCrLf, ampersand, quote join becomes CR LF, and the match is exact in case
// and from the first column.
INSTANTIATE_TEST_SUITE_P(
    Table, LicenceLine,
    ::testing::Values(
        LicenceCase{"TwoLinesOnly", "Testo = \"two\"\r\nEnd Sub\r\n", "two"},
        LicenceCase{"LastLine", "a\r\nb\r\nTesto = \"last\"", "last"},
        LicenceCase{"ExactlyTen", "Testo = \"\"\r\nx\r\ny\r\n", ""},
        LicenceCase{"ShorterThanTen", "Testo\r\nx\r\ny\r\n", ""},
        LicenceCase{"LastOneWins", "Testo = \"one\"\r\nTesto = \"two\"\r\nx\r\ny\r\n", "two"},
        LicenceCase{"None", "a\r\nx\r\ny\r\n", std::nullopt},
        LicenceCase{"OtherCase", "testo = \"no\"\r\nx\r\ny\r\n", std::nullopt},
        LicenceCase{"LeadingBlank", " Testo = \"no\"\r\nx\r\ny\r\n", std::nullopt},
        LicenceCase{"FollowedByLetters", "Testosterone\"\r\nx\r\ny\r\n", "one"},
        LicenceCase{"Escaped", "Testo = \"a \"\"b\"\"\" & vbCrLf & \"c\"\r\nx\r\ny\r\n",
                    "a \"b\"\r\nc"},
        LicenceCase{"LoneQuoteKept", "Testo = \"a\"b\"\r\nx\r\ny\r\n", "a\"b"},
        LicenceCase{"HighBytes", "Testo = \"\xA9 Caf\xE9\"\r\nx\r\ny\r\n", "\xA9 Caf\xE9"}),
    [](const auto &info) { return std::string(info.param.name); });

// One broken set: whether the project or form file of SetInstalH is removed, the form written
// otherwise, and the file name the error must contain.
struct BrokenCase {
    const char *name;
    friend void PrintTo(const BrokenCase &c, std::ostream *os) { *os << c.name; }
    bool projectMissing;
    bool formMissing;
    std::string form;
    const char *fileNamed;
};

class BrokenTemplates : public veltrane::testing::WizardTest,
                        public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplates, AreReportedAndChangeNothing)
{
    const auto &c = GetParam();
    putTemplates("SetInstalC", ProjectTemplate, FormTemplate);
    choosePlatform("WinCE 2.11");
    addLibrary("a.dll");
    state().licenceText = "edited";
    // A loaded WinCE 2.11 state with a library and an edited licence, copied whole so each part
    // can be compared after the failed choice.
    const WizardState before = state();

    // The broken set is written, then a file erased if the case says so; a form of one line or
    // none is refused like a missing one.
    putTemplates("SetInstalH", ProjectTemplate, c.form);
    if (c.projectMissing)
        system.files.erase("~\\Orrisk\\CodeBase\\SetInstalH.ebp");
    if (c.formMissing)
        system.files.erase("~\\Orrisk\\CodeBase\\SetInstalH.ebf");
    choosePlatform("CE HPC Pro");

    // Exactly one critical message, naming the file that broke the load.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_NE(messages.shown[0].text.english().find(c.fileNamed), std::string::npos)
        << messages.shown[0].text;
    const WizardState &expected = before;
    // The platform box goes back to the loaded platform rather than keeping the failed choice.
    EXPECT_EQ(state().platformText, "WinCE 2.11") << "the box names the loaded platform again";
    EXPECT_EQ(state().platformCode, expected.platformCode);
    EXPECT_EQ(state().licenceBox, expected.licenceBox);
    EXPECT_EQ(state().workspaceTemplatePath, expected.workspaceTemplatePath);
    EXPECT_EQ(state().projectLines, expected.projectLines);
    EXPECT_EQ(state().formLines, expected.formLines);
    EXPECT_EQ(state().licenceText, "edited");
    EXPECT_EQ(state().installStatements(), expected.installStatements());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenTemplates,
    ::testing::Values(BrokenCase{"ProjectMissing", true, false, FormTemplate, "SetInstalH.ebp"},
                      BrokenCase{"FormMissing", false, true, FormTemplate, "SetInstalH.ebf"},
                      BrokenCase{"FormOfOneLine", false, false, "Testo = \"x\"\r\n",
                                 "SetInstalH.ebf"},
                      BrokenCase{"EmptyForm", false, false, "", "SetInstalH.ebf"}),
    [](const auto &info) { return std::string(info.param.name); });

// The lines a chosen set lacks stand in the status line from the choice on,
// for the language chosen; CREATE CODE tells them, for the commands to print.
TEST_F(TemplateLoading, ANoticeNamesWhatTheChosenTemplatesLack)
{
    // PocketPC's form lacks the Ext line and the fsModeOutput line; WinCE 2.11 gets the full
    // templates.
    putTemplates("SetInstalP", ProjectTemplate,
                 "Begin Form\r\nTesto = \"Licence\"\r\nFile1.Open IntPath & \"Setup.lnk\", "
                 "fsModeInput\r\nApp.End\r\nEnd Sub\r\n");
    putTemplates("SetInstalC", ProjectTemplate, FormTemplate);
    const std::string head = "The templates of PocketPC in \"~\\Orrisk\\CodeBase\" are not as "
                             "the wizard expects them; it makes the files from them all the same.";
    const std::string output = " SetInstalP.ebf has no line that ends with \"fsModeOutput\", where "
                               "the wizard writes the opening of the program's shortcut for "
                               "writing.";
    const std::string extension = " SetInstalP.ebf has no line that begins with \"Ext\", where the "
                                  "wizard writes the extension of the other language.";
    choosePlatform("PocketPC");
    // For NS Basic only the missing output line counts; choosing the other language adds the Ext
    // line before it, and NS Basic again takes it out.
    EXPECT_EQ(notice(NoticeSubject::TemplateLines), head + output);
    EXPECT_EQ(state().notices.find(NoticeSubject::TemplateLines)->folder, "~\\Orrisk\\CodeBase");
    wizard.chooseOtherLanguage();
    EXPECT_EQ(notice(NoticeSubject::TemplateLines), head + extension + output);
    wizard.chooseNSBasic();
    EXPECT_EQ(notice(NoticeSubject::TemplateLines), head + output);
    EXPECT_TRUE(messages.shown.empty()) << "the status line alone, until CREATE CODE";

    state().programName = "Demo";
    // CREATE CODE shows the same text once as a Notice with no icon, where before only the status
    // line held it.
    ASSERT_TRUE(wizard.assembleResultFiles());
    EXPECT_EQ(messages.shown, (std::vector<Message>{{UserText::verbatim(head + output),
                                                     MessageIcon::None, MessageKind::Notice}}));

    choosePlatform("WinCE 2.11");
    // Choosing a set that lacks nothing clears the notice.
    EXPECT_EQ(notice(NoticeSubject::TemplateLines), "");
}

// CREATE CODE and its preview read the templates again, as a run from the
// answers does. A licence nobody edited takes the template's new one; an
// edited one is kept. A new choice of platform ends the notice.
struct ChangeCase {
    const char *name;
    friend void PrintTo(const ChangeCase &c, std::ostream *os) { *os << c.name; }
    std::string formBefore;
    std::string formAfter;
    std::optional<std::string> edit; // typed into the licence box after the choice
    std::string licence;             // in the box after CREATE CODE
    std::string notice;
};

// The start every change notice shares; the cases add how the licence was treated.
const std::string Changed = "The templates of PocketPC changed since the platform was chosen: the "
                            "files are made from them as they are now";
const std::string FormWith(const std::string &licence)
{
    return "Begin Form\r\nTesto = \"" + licence +
           "\"\r\nExt = \"nsb\"\r\n"
           "File1.Open IntPath & \"Setup.lnk\", fsModeInput\r\n"
           "File1.Open IntPath & \"Setup.lnk\", fsModeOutput\r\nApp.End\r\nEnd Sub\r\n";
}

class TemplatesChanged : public veltrane::testing::WizardTest,
                         public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(TemplatesChanged, AreReadAsTheyStandAtCreateCode)
{
    const auto &c = GetParam();
    putTemplates("SetInstalP", ProjectTemplate, c.formBefore);
    choosePlatform("PocketPC");
    if (c.edit)
        state().licenceText = *c.edit;
    state().programName = "Demo";
    // The form template is rewritten after the choice and before CREATE CODE reads it again.
    putTemplates("SetInstalP", ProjectTemplate, c.formAfter);

    ASSERT_TRUE(wizard.assembleResultFiles());
    // The template lines kept are those read now, not those read at the choice.
    EXPECT_EQ(state().formTemplateLines, LineList(splitLines(c.formAfter)));
    EXPECT_EQ(state().licenceText, c.licence);
    const auto &made = state().formLines;
    // The made form holds the licence line built from the box's final text.
    EXPECT_NE(std::find(made.begin(), made.end(), licenceLine(c.licence)), made.end());
    EXPECT_EQ(notice(NoticeSubject::TemplatesChanged), c.notice);
    // The box counts as edited only where the case typed a text, even after the box took the new
    // licence.
    EXPECT_EQ(wizard.state().licenceEdited(), c.edit.has_value());

    // Again: nothing changed since, and the notice still holds.
    ASSERT_TRUE(wizard.assembleResultFiles());
    EXPECT_EQ(notice(NoticeSubject::TemplatesChanged), c.notice);
    // A new choice, even of the same platform, ends the notice.
    choosePlatform("PocketPC");
    EXPECT_EQ(notice(NoticeSubject::TemplatesChanged), "");
}

// In LicenceLineBack the first form's bare Testo line gave an empty licence that was never edited,
// so the restored licence line takes over.
INSTANTIATE_TEST_SUITE_P(
    Table, TemplatesChanged,
    ::testing::Values(
        ChangeCase{"Unchanged", FormWith("Old"), FormWith("Old"), std::nullopt, "Old", ""},
        ChangeCase{"LicenceTaken", FormWith("Old"), FormWith("New"), std::nullopt, "New",
                   Changed + ", and the licence box took the template's new licence."},
        ChangeCase{"EditKept", FormWith("Old"), FormWith("New"), "Mine", "Mine",
                   Changed + ", and the licence you edited is kept rather than the template's "
                             "new one."},
        ChangeCase{"OtherLines", FormWith("Old"), "' a comment\r\n" + FormWith("Old"), std::nullopt,
                   "Old", Changed + "."},
        // Chosen while the template lacked its licence line, which was put back:
        // the box's first text was never edited.
        ChangeCase{"LicenceLineBack",
                   "Begin Form\r\nTesto\r\nFile1.Open IntPath & \"Setup.lnk\", fsModeInput\r\n"
                   "File1.Open IntPath & \"Setup.lnk\", fsModeOutput\r\nx\r\ny\r\n",
                   FormWith("Back"), std::nullopt, "Back",
                   Changed + ", and the licence box took the template's new licence."}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TemplateLoading, CreateCodeRefusesTemplatesThatCannotBeReadNow)
{
    putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    choosePlatform("PocketPC");
    state().programName = "Demo";
    // The form template disappears after the choice; CREATE CODE refuses with its path and the
    // reason.
    system.files.erase("~\\Orrisk\\CodeBase\\SetInstalP.ebf");
    const auto refused = wizard.assembleResultFiles();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text,
              "The template \"~\\Orrisk\\CodeBase\\SetInstalP.ebf\" cannot be read: the file "
              "does not exist. Pls check the templates in the CodeBase folder.");
    // The lines read at the choice stay as they were after the refusal.
    EXPECT_EQ(state().formTemplateLines, LineList(splitLines(FormTemplate)));
}

TEST_F(TemplateLoading, AFailedFirstChoiceLeavesNoPlatformNamed)
{
    // No templates were put, so the very first choice fails with one message and names no
    // platform.
    choosePlatform("PocketPC");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(state().platformText, "");
    EXPECT_EQ(state().platformCode, "");
}

TEST_F(TemplateLoading, EmptyProjectTemplateGivesNoLines)
{
    // An empty project file is accepted without a message and gives zero lines.
    putTemplates("SetInstalP", "", FormTemplate);
    choosePlatform("PocketPC");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state().projectLines.count(), 0u);
}

TEST_F(TemplateLoading, ProcessorChoiceOnlyRecordsTheName)
{
    state().processorText = "Mips";
    // Choosing a processor copies the box text to processorName and loads no template lines.
    wizard.chooseProcessor();
    EXPECT_EQ(state().processorName, "Mips");
    EXPECT_TRUE(state().projectLines.empty());
}

} // namespace
