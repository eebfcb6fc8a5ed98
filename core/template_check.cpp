#include "template_check.h"

#include "text.h"

#include <algorithm>

namespace veltrane {

std::string lineNumbers(const std::vector<std::size_t> &numbers)
{
    std::vector<std::string> shown;
    shown.reserve(numbers.size());
    for (const std::size_t number : numbers)
        shown.push_back(std::to_string(number));
    return (numbers.size() == 1 ? "line " : "lines ") + joinedWithAnd(shown);
}

namespace {

std::string quoted(std::string_view text)
{
    return Q + std::string(text) + Q;
}

std::string lacks(const std::string &file, const RecognisedLine &line)
{
    const std::string text = quoted(line.text);
    const std::string role(line.role);
    if (line.test == RecognisedLine::Test::BeginsWith)
        return file + " has no line that begins with " + text + ", where the wizard writes " +
               role + ".";
    return file + " has no line that ends with " + text + ", where the wizard writes " + role + ".";
}

std::string onlyLeftOut(const std::string &file, const TemplateCheck::Found &found)
{
    const RecognisedLine &line = *found.line;
    const std::string text = quoted(line.text);
    const std::string where = lineNumbers(found.leftOut);
    const std::string role(line.role);
    if (line.test == RecognisedLine::Test::BeginsWith)
        return file + " has its line that begins with " + text + " only among its last two (" +
               where + "), which the form file leaves out, so " + role + " is not written.";
    return file + " has its line that ends with " + text + " only among its last two (" + where +
           "), which the form file leaves out, so " + role + " is not written.";
}

std::string repeated(const std::string &file, const TemplateCheck::Found &found)
{
    const RecognisedLine &line = *found.line;
    const std::string text = quoted(line.text);
    const std::string times = std::to_string(found.at.size());
    const std::string where = lineNumbers(found.at);
    const std::string role(line.role);
    if (line.test == RecognisedLine::Test::BeginsWith)
        return file + " holds a line that begins with " + text + " " + times + " times (" + where +
               "): the wizard writes " + role + " into each.";
    return file + " holds a line that ends with " + text + " " + times + " times (" + where +
           "): the wizard writes " + role + " into each.";
}

} // namespace

TemplateCheck checkTemplateLines(const LineList &project, const LineList &form)
{
    TemplateCheck check;
    for (std::size_t i = 0; i < RecognisedLines.size(); ++i)
        check.found[i].line = &RecognisedLines[i];
    // One pass over each file, each line given the tests of its file, read
    // from the file's text as it came: a template just chosen is not split
    // into lines for it.
    for (const auto file : {RecognisedLine::File::Project, RecognisedLine::File::Form}) {
        std::vector<TemplateCheck::Found *> tests;
        for (TemplateCheck::Found &found : check.found) {
            if (found.line->file == file)
                tests.push_back(&found);
        }
        std::size_t number = 0;
        (file == RecognisedLine::File::Form ? form : project)
            .forEachLine([&](std::string_view line) {
                ++number;
                for (TemplateCheck::Found *found : tests) {
                    if (found->line->matches(line))
                        found->at.push_back(number);
                }
            });
        if (file == RecognisedLine::File::Form)
            check.formLineCount = number;
    }
    // The form file leaves out the template's last two lines.
    const std::size_t kept = formTemplateLinesKept(check.formLineCount);
    for (TemplateCheck::Found &found : check.found) {
        if (found.line->file != RecognisedLine::File::Form)
            continue;
        const auto past = std::upper_bound(found.at.begin(), found.at.end(), kept);
        found.leftOut.assign(past, found.at.end());
        found.at.erase(past, found.at.end());
    }
    return check;
}

std::vector<std::string> templateProblems(const TemplateCheck &check, const TemplateNames &names,
                                          bool otherLanguage)
{
    std::vector<std::string> problems;
    if (check.formLineCount == 0) {
        problems.push_back(names.form + " is empty, and a form template needs at least two "
                                        "lines: the form file leaves out the template's last two.");
    } else if (check.formLineCount == 1) {
        problems.push_back(names.form + " holds a single line, and a form template needs at "
                                        "least two: the form file leaves out the template's last "
                                        "two.");
    }
    for (const TemplateCheck::Found &found : check.found) {
        if (found.line->otherLanguageOnly && !otherLanguage)
            continue;
        const std::string &file = found.line->file == RecognisedLine::File::Form ? names.form
                                                                                 : names.project;
        if (found.at.size() > 1)
            problems.push_back(repeated(file, found));
        else if (found.at.empty() && !found.leftOut.empty())
            problems.push_back(onlyLeftOut(file, found));
        else if (found.at.empty())
            problems.push_back(lacks(file, *found.line));
    }
    return problems;
}

std::string templateProblemsNotice(const std::string &platform, const std::string &folder,
                                   const std::vector<std::string> &problems)
{
    std::string notice = "The templates of " + platform + " in " + quoted(folder) +
                         " are not as the wizard expects them; it makes the files from them all "
                         "the same.";
    for (const std::string &problem : problems)
        notice += " " + problem;
    return notice;
}

} // namespace veltrane
