/*
 * Tests assembleCode and the wizard's CREATE CODE step. The assemble helper wraps assembleCode
 * with a form template that ends in TemplateEnding. The tests check which project and form lines
 * get the program name, licence and extension, and how the licence becomes one string literal that
 * licenceTextOf reads back. They also check which lines formLinesOfTheWizard and linesOfTheWizard
 * mark as written by the wizard, and which program names programNameProblem refuses. The
 * CreateCode fixture chooses PocketPC and names the program Demo before it checks the paths from
 * assembleResultFiles, the licence round trip, the runtime statements, repeated presses and
 * refusals that leave the state as it was.
 */
#include "code_assembly.h"
#include "messages.h"
#include "printers.h"
#include "templates.h"
#include "text.h"
#include "vb_lines.h"
#include "wizard_fixture.h"

using namespace veltrane;
using veltrane::testing::FormTemplate;
using veltrane::testing::ProjectTemplate;

namespace {

// A form template's last two lines make way for the form file's closing lines:
// these never reach a file.
const LineList TemplateEnding{"Testo = \"ending\"", "x, fsModeInput"};

// The form template is `formBody` followed by TemplateEnding.
Assembly assemble(const LineList &project, const LineList &formBody, bool others = false,
                  const std::string &extension = {}, const std::string &licence = "L",
                  const LineList &statements = {}, const LineList &runtime = {})
{
    // The two ending lines are appended so the body under test is exactly what the caller passed.
    // The arguments to assembleCode go in this order: name, licence, others, extension, project
    // lines, form lines, statements, runtime.
    LineList form = formBody;
    form.append(TemplateEnding);
    return assembleCode({"Demo", licence, others, extension, project, form, statements, runtime});
}

TEST(CodeAssembly, ReplacesTheRecognisedProjectLines)
{
    // Every "Form=" line is renamed, including the second one. "Title = " is rewritten without its
    // blanks, and "ExeName32=" gets Demo.vb. The lowercase "title=" and the cut-off "ExeName3"
    // stay as they are.
    const LineList project{"Type=Exe",
                           "Form=Setup.ebf",
                           "Form=Other.ebf",
                           "Title = \"x\"",
                           "ExeName32=\"Setup.vb\"",
                           "title=lower",
                           "ExeName3",
                           ""};
    EXPECT_EQ(assemble(project, {}).projectLines,
              (LineList{"Type=Exe", "Form=Demo.ebf", "Form=Demo.ebf", "Title=\"Demo\"",
                        "ExeName32=\"Demo.vb\"", "title=lower", "ExeName3", ""}));
}

TEST(CodeAssembly, ReplacesTheRecognisedFormLines)
{
    // "Testo = " with blanks takes the licence, and the form without a blank does not. Lines
    // ending exactly in ", fsModeInput" or ", fsModeOutput" become opens of Demo.lnk, while the
    // one with a trailing blank stays.
    const LineList form{"Testo = \"old\"", "Ext = \"nsb\"",   "x, fsModeInput",
                        "x, fsModeOutput", "x, fsModeInput ", "Testo=\"no blank\""};
    const auto nsbasic = assemble({}, form);
    EXPECT_EQ(nsbasic.formLines,
              (LineList{"Testo = \"L\"", "Ext = \"nsb\"",
                        "File1.Open IntPath & \"Demo.lnk\", fsModeInput",
                        "File1.Open IntPath & \"Demo.lnk\", fsModeOutput", "x, fsModeInput ",
                        "Testo=\"no blank\"", "App.End", "End Sub"}));
    // The extension is text for the generated program, never a name in it.
    EXPECT_EQ(assemble({}, form, true, "abc").formLines.at(1), "Ext = \"abc\"");
    EXPECT_EQ(assemble({}, form, true, "").formLines.at(1), "Ext = \"\"");
    // With others chosen and no Ext line in the body, the first line of the result is still the
    // Ext line carrying the extension.
    EXPECT_EQ(assemble({}, LineList{"Extra"}, true, "x").formLines.at(0), "Ext = \"x\"");
}

// The PrintTo friend lets gtest name the case by its name field instead of dumping its bytes.
struct WrittenLicenceCase {
    const char *name;
    friend void PrintTo(const WrittenLicenceCase &c, std::ostream *os) { *os << c.name; }
    std::string text;
    std::string line;
    std::string readBack; // what loading the line gives: line breaks as CR LF
};

class WrittenLicence : public ::testing::TestWithParam<WrittenLicenceCase> {};

TEST_P(WrittenLicence, IsOneStringLiteralThatLoadingReadsBack)
{
    const auto &c = GetParam();
    const auto form = assemble({}, LineList{"Testo = \"old\""}, false, {}, c.text).formLines;
    // One body line plus "App.End" and "End Sub" makes three lines. The licence must therefore
    // stay a single line whatever it holds.
    ASSERT_EQ(form.count(), 3u);
    EXPECT_EQ(form.at(0), c.line);
    EXPECT_EQ(licenceTextOf(form.at(0)), c.readBack);
}

// Quotes are doubled, and every CR LF, lone CR or lone LF becomes " & vbCrLf & ", so each reads
// back as CR LF. For example, "a\rb\nc" becomes three pieces. Codes 1 and 127 become Chr(n)
// followed by an empty literal, while a tab and bytes above 127 stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Table, WrittenLicence,
    ::testing::Values(
        WrittenLicenceCase{"Plain", "Free to use.", "Testo = \"Free to use.\"", "Free to use."},
        WrittenLicenceCase{"Empty", "", "Testo = \"\"", ""},
        WrittenLicenceCase{"QuotesAndLineBreak", "He said \"hi\"\r\non two lines",
                           "Testo = \"He said \"\"hi\"\"\" & vbCrLf & \"on two lines\"",
                           "He said \"hi\"\r\non two lines"},
        WrittenLicenceCase{"OnlyAQuote", "\"", "Testo = \"\"\"\"", "\""},
        WrittenLicenceCase{"BreaksAtBothEnds", "\r\nx\r\n",
                           "Testo = \"\" & vbCrLf & \"x\" & vbCrLf & \"\"", "\r\nx\r\n"},
        WrittenLicenceCase{"QuoteNextToBreaks", "\"\r\n\"", "Testo = \"\"\"\" & vbCrLf & \"\"\"\"",
                           "\"\r\n\""},
        WrittenLicenceCase{"LoneCrAndLf", "a\rb\nc",
                           "Testo = \"a\" & vbCrLf & \"b\" & vbCrLf & \"c\"", "a\r\nb\r\nc"},
        WrittenLicenceCase{"ControlCharacters", "a\tb\x01\x7F",
                           "Testo = \"a\tb\" & Chr(1) & \"\" & Chr(127) & \"\"", "a\tb\x01\x7F"},
        WrittenLicenceCase{"LooksLikeTheEscapes", "\" & vbCrLf & \" & Chr(7) & ",
                           "Testo = \"\"\" & vbCrLf & \"\" & Chr(7) & \"",
                           "\" & vbCrLf & \" & Chr(7) & "},
        WrittenLicenceCase{"HighBytes", "\xA9 Caf\xE9", "Testo = \"\xA9 Caf\xE9\"", "\xA9 Caf\xE9"},
        // No longer taken for a file-open statement by the later tests of the line.
        WrittenLicenceCase{"EndsInOpenMode", "x, fsModeInput", "Testo = \"x, fsModeInput\"",
                           "x, fsModeInput"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CodeAssembly, MakesTheWholeFormFile)
{
    const LineList body{"Sub Form_Load()"};
    const LineList statements{"one", "two"};
    EXPECT_EQ(assemble({}, body, false, {}, "L", statements, LineList{"rt"}).formLines,
              (LineList{"Sub Form_Load()", "one", "two", "rt", "App.End", "End Sub"}));
    EXPECT_EQ(assemble({}, body).formLines, (LineList{"Sub Form_Load()", "App.End", "End Sub"}));
    // Loading refuses a shorter template; the files are made all the same.
    const LineList none;
    EXPECT_EQ(
        assembleCode({"Demo", "L", false, {}, none, LineList{"Only"}, statements, none}).formLines,
        (LineList{"one", "two", "App.End", "End Sub"}));
}

// The closing lines are the wizard's, even where the template's last two
// lines read the same.
TEST(CodeAssembly, MarksTheLinesTheWizardWrote)
{
    const LineList form{"Sub Form_Load()", "Ext = \"nsb\"", "App.End", "End Sub"};
    const LineList file{"Sub Form_Load()", "Ext = \"abc\"", "one", "App.End", "End Sub"};
    EXPECT_EQ(formLinesOfTheWizard(form, file), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(formLinesOfTheWizard(
                  form, LineList{"Sub Form_Load()", "Ext = \"nsb\"", "App.End", "End Sub"}),
              (std::vector<bool>{false, false, true, true}));

    const LineList project{"Type=Exe", "Form=Setup.ebf"};
    EXPECT_EQ(linesOfTheWizard(project, LineList{"Type=Exe", "Form=Demo.ebf"}),
              (std::vector<bool>{false, true}));
}

struct NameCase {
    const char *name;
    friend void PrintTo(const NameCase &c, std::ostream *os) { *os << c.name; }
    std::string programName;
    const char *problem; // a piece of the message; nullptr: accepted
};

class ProgramName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProgramName, IsCheckedAsAFileNameOnWindowsAndHere)
{
    const auto &c = GetParam();
    // Counted as UTF-8 counts the code page's bytes: one past ASCII takes two.
    const auto utf8Length = [](const std::string &name) {
        return name.size() + static_cast<std::size_t>(std::count_if(
                                 name.begin(), name.end(), [](char ch) { return ch & 0x80; }));
    };
    const auto problem = programNameProblem(c.programName, c.programName, utf8Length);
    if (!c.problem) {
        EXPECT_FALSE(problem) << *problem;
    } else {
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->english().find(c.problem), std::string::npos) << *problem;
    }
}

// The length limit falls between 241 and 242 letters: 241 'a' passes and 242 fails. In bytes, 117
// × 0xE9 (234) passes while 130 (260) fails. COM0 and Console pass, but COM1 and aux.txt are
// refused because an extension does not help.
INSTANTIATE_TEST_SUITE_P(
    Table, ProgramName,
    ::testing::Values(
        NameCase{"Plain", "Demo", nullptr}, NameCase{"Blanks", "My Demo", nullptr},
        NameCase{"BlanksOnly", "   x", nullptr}, NameCase{"HighByte", "Caf\xE9", nullptr},
        NameCase{"Console", "Console", nullptr}, NameCase{"Com0", "COM0", nullptr},
        NameCase{"Colon", "a:b", "character \":\""}, NameCase{"Slash", "a/b", "character \"/\""},
        NameCase{"Backslash", "a\\b", "character \"\\\""},
        NameCase{"Quote", "a\"b", "quotation mark"}, NameCase{"Star", "a*", "character \"*\""},
        NameCase{"Pipe", "a|b", "character \"|\""}, NameCase{"Less", "a<b", "character \"<\""},
        NameCase{"Question", "a?", "character \"?\""},
        NameCase{"ShellAmpersandIsFine", "a&b", nullptr},
        NameCase{"Tab", "a\tb", "control character (code 9)"},
        NameCase{"LineBreak", "a\r\nb", "line break"},
        NameCase{"TrailingBlank", "Demo ", "ends with a blank or a point"},
        NameCase{"TrailingDot", "Demo.", "ends with a blank or a point"},
        NameCase{"Con", "CON", "reserves CON"}, NameCase{"NulLower", "nul", "reserves NUL"},
        NameCase{"AuxWithExtension", "aux.txt", "reserves AUX"},
        NameCase{"Com1", "com1", "reserves COM1"}, NameCase{"Lpt9", "Lpt9.x", "reserves LPT9"},
        // Superscript one, two and three, bytes B9, B2 and B3 of the code page.
        NameCase{"ComSuperscriptOne", "COM\xB9", "reserves COM\xB9"},
        NameCase{"LptSuperscriptThree", "lpt\xB3.txt", "reserves LPT\xB3"},
        NameCase{"ComSuperscriptTwo", "Com\xB2", "reserves COM\xB2"},
        NameCase{"LongestAllowed", std::string(241, 'a'), nullptr},
        NameCase{"TooLong", std::string(242, 'a'), "too long"},
        // 130 letters, 260 bytes on the disk here.
        NameCase{"TooLongInBytes", std::string(130, '\xE9'), "too long"},
        NameCase{"LongestInBytes", std::string(117, '\xE9'), nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

class CreateCode : public veltrane::testing::WizardTest {
protected:
    // Every CreateCode test starts with the PocketPC templates loaded and chosen and the program
    // named Demo.
    void SetUp() override
    {
        putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
        choosePlatform("PocketPC");
        state().programName = "Demo";
    }
};

TEST_F(CreateCode, GivesTheResultFilesAsValues)
{
    addLibrary("a.dll");
    const auto files = wizard.assembleResultFiles();
    ASSERT_TRUE(files);
    EXPECT_EQ(files->resultFolder, "~\\Orrisk\\CodeResult\\");
    EXPECT_EQ(files->files[FileRole::Project].path, "~\\Orrisk\\CodeResult\\Demo.ebp");
    EXPECT_EQ(files->files[FileRole::Form].path, "~\\Orrisk\\CodeResult\\Demo.ebf");
    EXPECT_EQ(files->files[FileRole::Workspace].path, "~\\Orrisk\\CodeResult\\Demo.vbw");
    EXPECT_EQ(files->files[FileRole::Workspace].copiedFrom, "~\\Orrisk\\CodeBase\\SetInstalP.vbw");
    EXPECT_EQ(files->files[FileRole::Project].lines.at(1), "Form=Demo.ebf");
    const auto &form = files->files[FileRole::Form].lines;
    ASSERT_GE(form.count(), 3u);
    // An install statement comes third from the end, just before the wizard's closing lines.
    EXPECT_EQ(form.at(form.count() - 3), state().installStatements().at(0));
    EXPECT_EQ(form.at(form.count() - 2), "App.End");
    EXPECT_EQ(form.at(form.count() - 1), "End Sub");
    // The assembled form is also kept in the state, so a later step reads the same lines.
    EXPECT_EQ(state().formLines, form);
}

TEST_F(CreateCode, AResultFormFileUsedAsATemplateGivesTheLicenceBack)
{
    const std::string licence = "He said \"hi\"\r\non \"two\" lines\r\n\"";
    state().licenceText = licence;
    const auto files = wizard.assembleResultFiles();
    ASSERT_TRUE(files);

    // The result form becomes the form template of the second set. Choosing WinCE 2.11 then loads
    // the licence back from its Testo line.
    putTemplates("SetInstalC", ProjectTemplate,
                 veltrane::testing::fileText(files->files[FileRole::Form].lines.lines()));
    choosePlatform("WinCE 2.11");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state().licenceText, licence);
    EXPECT_EQ(wizard.assembleResultFiles()->files[FileRole::Form].lines,
              files->files[FileRole::Form].lines);
}

TEST_F(CreateCode, WritesTheRuntimeStatementsOnlyWhileTicked)
{
    chooseProcessor("Arm");
    tickRuntime();
    wizard.chooseOtherLanguage(); // hides the box, keeps the tick
    auto files = wizard.assembleResultFiles();
    ASSERT_TRUE(files);
    EXPECT_EQ(files->files[FileRole::Form].lines.at(files->files[FileRole::Form].lines.count() - 3),
              state().runtimeStatements().at(9));

    tickRuntime(false);
    files = wizard.assembleResultFiles();
    // Once unticked, the line before App.End is the template's own "Sub Form_Load()". No runtime
    // statements are written, and this fixture adds no libraries.
    EXPECT_EQ(files->files[FileRole::Form].lines.at(files->files[FileRole::Form].lines.count() - 3),
              "Sub Form_Load()");
}

TEST_F(CreateCode, ASecondPressGivesWhatAFirstPressWould)
{
    addLibrary("a.dll");
    const auto first = wizard.assembleResultFiles();
    state().programName = "Other";
    addLibrary("b.dll");
    const auto second = wizard.assembleResultFiles();

    // A fresh harness does in one go what the first harness did in two presses. Equal lines show
    // that the first press leaves nothing behind that changes the second.
    veltrane::testing::WizardHarness fresh;
    fresh.putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    fresh.choosePlatform("PocketPC");
    fresh.state().programName = "Other";
    fresh.addLibrary("a.dll");
    fresh.addLibrary("b.dll");
    const auto once = fresh.wizard.assembleResultFiles();

    ASSERT_TRUE(first && second && once);
    EXPECT_EQ(second->files[FileRole::Project].lines, once->files[FileRole::Project].lines);
    EXPECT_EQ(second->files[FileRole::Form].lines, once->files[FileRole::Form].lines);
}

struct RefusalCase {
    const char *name;
    friend void PrintTo(const RefusalCase &c, std::ostream *os) { *os << c.name; }
    bool choosePlatform;
    std::string programName;
    const char *message;
    std::optional<std::string> otherExtension = {}; // Others chosen, with this extension
};

class CreateCodeRefusal : public veltrane::testing::WizardTest,
                          public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CreateCodeRefusal, TellsWhyAndChangesNothing)
{
    const auto &c = GetParam();
    putTemplates("SetInstalP", ProjectTemplate, FormTemplate);
    if (c.choosePlatform)
        choosePlatform("PocketPC");
    state().programName = c.programName;
    if (c.otherExtension) {
        wizard.chooseOtherLanguage();
        state().extension = *c.otherExtension; // as an answers file may give it
    }
    // These copies let the test prove that a refusal leaves the project and form lines untouched.
    const LineList project = state().projectLines;
    const LineList form = state().formLines;

    const auto refused = wizard.assembleResultFiles();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().icon, MessageIcon::Critical);
    EXPECT_NE(refused.error().text.english().find(c.message), std::string::npos)
        << refused.error().text;
    // A refusal comes back as the error value with a critical icon. Nothing is shown through
    // messages by assembleResultFiles itself.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(state().projectLines, project);
    EXPECT_EQ(state().formLines, form);
    EXPECT_TRUE(state().navigationEnabled);
}

// NoNameNoPlatform gives the missing-name message, so the name is checked before the platform. The
// BadExtension case sets a quote directly, as an answers file could.
INSTANTIATE_TEST_SUITE_P(
    Table, CreateCodeRefusal,
    ::testing::Values(RefusalCase{"NoName", true, "", texts::ProgramNameMissing.english},
                      RefusalCase{"NoNameNoPlatform", false, "", texts::ProgramNameMissing.english},
                      RefusalCase{"NoPlatform", false, "Demo",
                                  "No O.S. (Operative System) selected"},
                      RefusalCase{"BadName", true, "a:b", "cannot be used as a file name"},
                      RefusalCase{"BadExtension", true, "Demo",
                                  "extension \"a\"\" holds a quotation mark", "a\""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
