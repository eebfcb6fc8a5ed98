/*
 * Finds where a template set's project and form files hold each recognised line, and turns the
 * findings into sentences for the user. checkFile tests every line of one file against the
 * RecognisedLines of that file and, for the form file, moves matches that fall among the lines the
 * form file leaves out into leftOut. checkTemplateLines checks both files afresh, while
 * TemplateChecker keeps the last lists and checks a file again only when its lines differ.
 * templateProblems reads the findings into sentences, which templateProblemsNotice joins after one
 * opening sentence.
 */
#include "template_check.h"

#include "text.h"

#include <algorithm>

namespace veltrane {

UserText lineNumbers(const std::vector<std::size_t> &numbers)
{
    std::vector<std::string> shown;
    shown.reserve(numbers.size());
    for (const std::size_t number : numbers)
        shown.push_back(std::to_string(number));
    return VELTRANE_TR_N("Templates", "lines %1", "line %1")
        .count(static_cast<std::int64_t>(numbers.size()))
        .arg(joinedWithAnd(shown));
}

namespace {

std::string quoted(std::string_view text)
{
    return Q + std::string(text) + Q;
}

UserText lacks(const std::string &file, const RecognisedLine &line)
{
    // The message follows the line's test, so the user is told whether the line must begin or end
    // with the text.
    return (line.test == RecognisedLine::Test::BeginsWith
                ? VELTRANE_TR("Templates", "%1 has no line that begins with %2, where the wizard "
                                           "writes %3.")
                : VELTRANE_TR("Templates", "%1 has no line that ends with %2, where the wizard "
                                           "writes %3."))
        .arg(file)
        .arg(quoted(line.text))
        .arg(UserText(line.role));
}

UserText onlyLeftOut(const std::string &file, const TemplateCheck::Found &found)
{
    const RecognisedLine &line = *found.line;
    // Used when every match lies past the kept lines, so the template holds the line but the
    // wizard never replaces it.
    return (line.test == RecognisedLine::Test::BeginsWith
                ? VELTRANE_TR("Templates", "%1 has its line that begins with %2 only among its "
                                           "last two (%3), which the form file leaves out, so %4 "
                                           "is not written.")
                : VELTRANE_TR("Templates", "%1 has its line that ends with %2 only among its last "
                                           "two (%3), which the form file leaves out, so %4 is not "
                                           "written."))
        .arg(file)
        .arg(quoted(line.text))
        .arg(lineNumbers(found.leftOut))
        .arg(UserText(line.role));
}

UserText repeated(const std::string &file, const TemplateCheck::Found &found)
{
    const RecognisedLine &line = *found.line;
    return (line.test == RecognisedLine::Test::BeginsWith
                ? VELTRANE_TR("Templates", "%1 holds a line that begins with %2 %3 times (%4): the "
                                           "wizard writes %5 into each.")
                : VELTRANE_TR("Templates", "%1 holds a line that ends with %2 %3 times (%4): the "
                                           "wizard writes %5 into each."))
        .arg(file)
        .arg(quoted(line.text))
        .arg(found.at.size())
        .arg(lineNumbers(found.at))
        .arg(UserText(line.role));
}

} // namespace

namespace {

// The findings of one file's lines, put in `check` in place of those it held.
void checkFile(TemplateCheck &check, RecognisedLine::File file, const LineList &lines)
{
    // One pass over the file, each line given the tests of its file, read
    // from the file's text as it came: a template just chosen is not split
    // into lines for it.
    std::vector<TemplateCheck::Found *> tests;
    // Every entry gets its RecognisedLine, which templateProblems reads for all of them, but only
    // entries of this file are cleared and tested; the other file's findings stay as they were, so
    // TemplateChecker can check one file alone.
    for (std::size_t i = 0; i < RecognisedLines.size(); ++i) {
        TemplateCheck::Found &found = check.found[i];
        found.line = &RecognisedLines[i];
        if (found.line->file != file)
            continue;
        found.at.clear();
        found.leftOut.clear();
        tests.push_back(&found);
    }
    std::size_t number = 0;
    lines.forEachLine([&](std::string_view line) {
        // Counted before the tests, so numbers start at 1, and they rise, so each list of matches
        // stays sorted as upper_bound below needs.
        ++number;
        for (TemplateCheck::Found *found : tests) {
            if (found->line->matches(line))
                found->at.push_back(number);
        }
    });
    if (file != RecognisedLine::File::Form)
        return;
    // Set only for the form file, where templateProblems reads it to tell an empty or one-line
    // template.
    check.formLineCount = number;
    // The form file leaves out the template's last two lines.
    const std::size_t kept = formTemplateLinesKept(check.formLineCount);
    for (TemplateCheck::Found *found : tests) {
        // Splits each sorted list at the first number above kept: were kept 8, matches at 3 and 9
        // leave at holding 3 and leftOut holding 9.
        const auto past = std::upper_bound(found->at.begin(), found->at.end(), kept);
        found->leftOut.assign(past, found->at.end());
        found->at.erase(past, found->at.end());
    }
}

} // namespace

TemplateCheck checkTemplateLines(const LineList &project, const LineList &form)
{
    TemplateCheck check;
    checkFile(check, RecognisedLine::File::Project, project);
    checkFile(check, RecognisedLine::File::Form, form);
    return check;
}

const TemplateCheck &TemplateChecker::check(const LineList &project, const LineList &form)
{
    // Lists made from texts compare their bytes first: far cheaper than the
    // tests of every line, and exact, since the findings depend on the lines
    // alone.
    if (!project_ || !(*project_ == project)) {
        checkFile(last_, RecognisedLine::File::Project, project);
        project_ = project;
    }
    if (!form_ || !(*form_ == form)) {
        checkFile(last_, RecognisedLine::File::Form, form);
        form_ = form;
    }
    return last_;
}

std::vector<UserText> templateProblems(const TemplateCheck &check, const TemplateNames &names,
                                       bool otherLanguage)
{
    std::vector<UserText> problems;
    // Zero and one lines get their own sentence; from two lines on, formTemplateLinesKept decides
    // which lines count.
    if (check.formLineCount == 0) {
        problems.push_back(VELTRANE_TR("Templates", "%1 is empty, and a form template needs at "
                                                    "least two lines: the form file leaves out "
                                                    "the template's last two.")
                               .arg(names.form));
    } else if (check.formLineCount == 1) {
        problems.push_back(VELTRANE_TR("Templates", "%1 holds a single line, and a form template "
                                                    "needs at least two: the form file leaves out "
                                                    "the template's last two.")
                               .arg(names.form));
    }
    for (const TemplateCheck::Found &found : check.found) {
        // A line needed only by the other language is skipped unless that language is asked for.
        if (found.line->otherLanguageOnly && !otherLanguage)
            continue;
        const std::string &file = found.line->file == RecognisedLine::File::Form ? names.form
                                                                                 : names.project;
        // Checked in this order: two or more matches read as repeated, none kept but some left out
        // as only left out, none at all as lacking; exactly one match is no problem.
        if (found.at.size() > 1)
            problems.push_back(repeated(file, found));
        else if (found.at.empty() && !found.leftOut.empty())
            problems.push_back(onlyLeftOut(file, found));
        else if (found.at.empty())
            problems.push_back(lacks(file, *found.line));
    }
    return problems;
}

UserText templateProblemsNotice(const std::string &system, const std::string &folder,
                                const std::vector<UserText> &problems)
{
    UserText notice = VELTRANE_TR("Templates", "The templates of %1 in %2 are not as the wizard "
                                               "expects them; it makes the files from them all the "
                                               "same.")
                          .arg(system)
                          .arg(quoted(folder));
    // Each problem follows the previous text after a single space, making one paragraph.
    for (const UserText &problem : problems)
        notice += UserText::verbatim(" ") + problem;
    return notice;
}

} // namespace veltrane
