// Which lines the wizard replaces a template set holds, and what it lacks.
#include "template_check.h"

#include "printers.h"
#include "text.h"
#include "wizard_fixture.h"

using namespace veltrane;
using veltrane::testing::FormTemplate;
using veltrane::testing::ProjectTemplate;

namespace {

// The text with one line taken out, or put in again.
std::string without(std::string text, const std::string &line)
{
    // Only the first occurrence followed by CR LF is cut, together with that CR LF, hence the +2;
    // a line not found leaves the text unchanged, and the copy taken by value leaves the caller's
    // text as it was.
    const auto at = text.find(line + "\r\n");
    return at == std::string::npos ? text : text.erase(at, line.size() + 2);
}

// The form template's line that opens the shortcut for writing; cases take it out and some append
// it again nearer the end.
const std::string OpenOutput = "File1.Open IntPath & \"Setup.lnk\", fsModeOutput";

// One table row: the two template texts, whether the other language is chosen, and the problems
// expected in English, in order.
struct CheckCase {
    const char *name;
    // Lets test output name the row instead of dumping its strings.
    friend void PrintTo(const CheckCase &c, std::ostream *os) { *os << c.name; }
    std::string project;
    std::string form;
    bool otherLanguage;
    std::vector<std::string> problems;
};

class TemplateLines : public ::testing::TestWithParam<CheckCase> {};

TEST_P(TemplateLines, NameWhatTheSetLacksOrHoldsTwice)
{
    const auto &c = GetParam();
    const TemplateCheck check = checkTemplateLines(LineList(splitLines(c.project)),
                                                   LineList(splitLines(c.form)));
    // The file names serve the messages only; otherLanguage decides whether a missing Ext line
    // counts.
    EXPECT_EQ(inEnglish(templateProblems(check, {"P.ebp", "P.ebf"}, c.otherLanguage)), c.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TemplateLines,
    ::testing::Values(
        CheckCase{"Whole", ProjectTemplate, FormTemplate, true, {}},
        CheckCase{"Lacks",
                  without(ProjectTemplate, "ExeName32=\"Setup.vb\""),
                  without(FormTemplate, OpenOutput),
                  false,
                  {"P.ebp has no line that begins with \"ExeName32\", where the wizard writes the "
                   "name of the compiled program.",
                   "P.ebf has no line that ends with \"fsModeOutput\", where the wizard writes "
                   "the opening of the program's shortcut for writing."}},
        // A blank after the last word is no longer its end.
        CheckCase{"EndsOtherwise",
                  ProjectTemplate,
                  without(FormTemplate, OpenOutput) + OpenOutput + " \r\nx\r\ny\r\n",
                  false,
                  {"P.ebf has no line that ends with \"fsModeOutput\", where the wizard writes "
                   "the opening of the program's shortcut for writing."}},
        CheckCase{"Twice",
                  ProjectTemplate + "Title =\"Again\"\r\n",
                  FormTemplate,
                  false,
                  {"P.ebp holds a line that begins with \"Title\" 2 times (lines 3 and 5): the "
                   "wizard writes the program's title into each."}},
        // The form file leaves out the template's last two lines.
        CheckCase{"OnlyAmongTheLastTwo",
                  ProjectTemplate,
                  without(FormTemplate, OpenOutput) + OpenOutput + "\r\nEnd\r\n",
                  false,
                  {"P.ebf has its line that ends with \"fsModeOutput\" only among its last two "
                   "(line 8), which the form file leaves out, so the opening of the program's "
                   "shortcut for writing is not written."}},
        // The extension's line counts only for another language than NS Basic.
        CheckCase{"NoExtensionLineForNSBasic",
                  ProjectTemplate,
                  without(FormTemplate, "Ext = \"nsb\""),
                  false,
                  {}},
        CheckCase{"NoExtensionLineForOthers",
                  ProjectTemplate,
                  without(FormTemplate, "Ext = \"nsb\""),
                  true,
                  {"P.ebf has no line that begins with \"Ext\", where the wizard writes the "
                   "extension of the other language."}},
        CheckCase{"OneLine",
                  ProjectTemplate,
                  "Testo = \"x\"\r\n",
                  false,
                  {"P.ebf holds a single line, and a form template needs at least two: the form "
                   "file leaves out the template's last two.",
                   "P.ebf has its line that begins with \"Testo =\" only among its last two "
                   "(line 1), which the form file leaves out, so the licence text is not written.",
                   "P.ebf has no line that ends with \"fsModeInput\", where the wizard writes the "
                   "opening of the program's shortcut for reading.",
                   "P.ebf has no line that ends with \"fsModeOutput\", where the wizard writes "
                   "the opening of the program's shortcut for writing."}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TemplateLines, AreFoundAtTheirLineNumbers)
{
    const TemplateCheck check = checkTemplateLines(LineList(splitLines(ProjectTemplate)),
                                                   LineList(splitLines(FormTemplate)));
    std::vector<std::vector<std::size_t>> at;
    // Each found line gives the numbers where it stands; the shipped templates hold each line
    // once, and the form template counts 8 lines.
    for (const auto &found : check.found)
        at.push_back(found.at);
    EXPECT_EQ(at, (std::vector<std::vector<std::size_t>>{{2}, {3}, {4}, {2}, {3}, {4}, {5}}));
    EXPECT_EQ(check.formLineCount, 8u);
    // lineNumbers joins numbers with commas and a final and, as the messages quote them.
    EXPECT_EQ(lineNumbers({6, 9, 12}), "lines 6, 9 and 12");
}

// A checker that keeps what it found must find what a fresh check finds
// whichever file changed, or none, between two calls.
TEST(TemplateLines, KeptFindingsFollowEitherFile)
{
    // A list over a shared text, the kind a checker can keep and compare with on its next call.
    const auto list = [](const std::string &text) {
        return LineList::ofText(std::make_shared<const std::string>(text), text.size());
    };
    // Flattens every found line's places and left-out places plus the form's line count, so two
    // checks compare whole.
    const auto findings = [](const TemplateCheck &check) {
        std::vector<std::vector<std::size_t>> all;
        for (const auto &found : check.found) {
            all.push_back(found.at);
            all.push_back(found.leftOut);
        }
        all.push_back({check.formLineCount});
        return all;
    };
    const std::string twice = ProjectTemplate + "Title =\"Again\"\r\n";
    const std::string oneLine = "Testo = \"x\"\r\n";
    const std::string lastTwo = without(FormTemplate, OpenOutput) + OpenOutput + "\r\nEnd\r\n";
    // The calls repeat a pair, change the project alone, the form alone, both, and return to the
    // start, so what the checker kept from the previous call must be renewed for whichever file
    // differs.
    const std::vector<std::pair<std::string, std::string>> calls{
        {ProjectTemplate, FormTemplate}, {ProjectTemplate, FormTemplate},
        {twice, FormTemplate},           {twice, oneLine},
        {ProjectTemplate, oneLine},      {ProjectTemplate, lastTwo},
        {twice, FormTemplate},           {ProjectTemplate, FormTemplate}};
    // One checker across all calls, so what it keeps from one call carries into the next.
    TemplateChecker checker;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto &[project, form] = calls[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(findings(checker.check(list(project), list(form))),
                  findings(checkTemplateLines(list(project), list(form))));
    }
}

} // namespace
