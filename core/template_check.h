#pragma once

#include "code_assembly.h"
#include "line_list.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// Where a template set holds the lines the wizard replaces (RecognisedLines).
// The wizard replaces what it finds and no more: a line a set lacks is simply
// not written, and one it holds twice is written twice. This says which.
struct TemplateCheck {
    struct Found {
        const RecognisedLine *line = nullptr;
        std::vector<std::size_t> at; // line numbers, from 1, where the wizard replaces it
        // Form lines among the template's last two, which the form file
        // leaves out: the wizard never replaces them.
        std::vector<std::size_t> leftOut;
    };
    std::array<Found, RecognisedLines.size()> found; // in the order of RecognisedLines
    std::size_t formLineCount = 0;
};

TemplateCheck checkTemplateLines(const LineList &project, const LineList &form);

// checkTemplateLines that keeps, for each of the two files, the lines it last
// checked and what it found: the same lines read again are not checked again.
// The lists it keeps share their text with those given.
class TemplateChecker {
public:
    const TemplateCheck &check(const LineList &project, const LineList &form);

private:
    std::optional<LineList> project_;
    std::optional<LineList> form_;
    TemplateCheck last_;
};

// "line 7" or "lines 6 and 9".
UserText lineNumbers(const std::vector<std::size_t> &numbers);

// The names of a set's files, as messages give them (UTF-8).
struct TemplateNames {
    std::string project;
    std::string form;
};

// What the set lacks, holds twice or holds too few of, a sentence each;
// none when it is whole. The line of the other language counts only when
// `otherLanguage` is set.
std::vector<UserText> templateProblems(const TemplateCheck &check, const TemplateNames &names,
                                       bool otherLanguage);

// The notice that names them, for the templates of a platform in a folder
// (UTF-8, as the user reads it).
UserText templateProblemsNotice(const std::string &system, const std::string &folder,
                                const std::vector<UserText> &problems);

} // namespace veltrane
