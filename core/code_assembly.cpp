/*
 * Builds the project and form files from their templates and tells which lines of a built file the
 * wizard wrote. assembleCode copies each template and rewrites the lines that match
 * RecognisedLines. For the form it also cuts the template's last two lines and appends the
 * statements and closing lines in their place. formTemplateLinesKept gives that cut, and
 * linesOfTheWizard and formLinesOfTheWizard pass the same count to wizardLines to mark what
 * differs from the template.
 */
#include "code_assembly.h"

#include "generated_lines.h"
#include "text.h"

#include <algorithm>

namespace veltrane {

namespace {

// The first `kept` lines of the template begin the file.
std::vector<bool> wizardLines(const LineList &templateLines, std::size_t kept,
                              const LineList &assembled)
{
    // Every line starts as the wizard's, so lines past the kept part of the template, such as
    // statements and closing lines, stay marked without being compared.
    std::vector<bool> ours(assembled.count(), true);
    const std::size_t shared = std::min(kept, assembled.count());
    for (std::size_t i = 0; i < shared; ++i)
        ours[i] = assembled.at(i) != templateLines.at(i);
    return ours;
}

} // namespace

Assembly assembleCode(const AssemblyInput &input)
{
    // The bindings follow the array's order, so reordering RecognisedLines without this list would
    // pair each test with the wrong line maker.
    const auto &[formEntry, title, exeName, licence, ext, openInput, openOutput] = RecognisedLines;
    Assembly out;
    const std::string &program = input.programName;

    out.projectLines = input.projectTemplate;
    for (std::size_t i = 0; i < out.projectLines.count(); ++i) {
        // Each test reads the line afresh: it sees what an earlier test put there.
        if (formEntry.matches(out.projectLines.at(i)))
            out.projectLines.replace(i, formEntryLine(program));
        if (title.matches(out.projectLines.at(i)))
            out.projectLines.replace(i, titleLine(program));
        if (exeName.matches(out.projectLines.at(i)))
            out.projectLines.replace(i, exeNameLine(program));
    }

    out.formLines = input.formTemplate;
    const std::size_t kept = formTemplateLinesKept(input.formTemplate);
    // The tail is cut before the rewriting loop, so a recognised line among the template's last
    // two is never rewritten. The guard only skips an empty template, since kept is otherwise
    // always below the count.
    if (kept < out.formLines.count())
        out.formLines.removeRuns({{kept, out.formLines.count() - kept}});
    for (std::size_t i = 0; i < out.formLines.count(); ++i) {
        if (licence.matches(out.formLines.at(i)))
            out.formLines.replace(i, licenceLine(input.licenceText));
        // The extension line is rewritten only while another language is chosen; otherwise the
        // template's own line stays.
        if (input.otherLanguage && ext.matches(out.formLines.at(i)))
            out.formLines.replace(i, extensionLine(input.extension));
        if (openInput.matches(out.formLines.at(i)))
            out.formLines.replace(i, openLine(program, false));
        if (openOutput.matches(out.formLines.at(i)))
            out.formLines.replace(i, openLine(program, true));
    }
    out.formLines.append(input.installStatements);
    out.formLines.append(input.runtimeStatements);
    // These two closing lines stand where the template's cut last two lines stood.
    out.formLines.add("App.End");
    out.formLines.add("End Sub");
    return out;
}

// Tests every recognised line of that file, including the one used only for the other language.
bool rewrittenLine(RecognisedLine::File file, std::string_view line)
{
    return std::any_of(RecognisedLines.begin(), RecognisedLines.end(),
                       [&](const RecognisedLine &recognised) {
                           return recognised.file == file && recognised.matches(line);
                       });
}

std::size_t formTemplateLinesKept(const LineList &formTemplate)
{
    return formTemplateLinesKept(formTemplate.count());
}

std::size_t formTemplateLinesKept(std::size_t formTemplateLines)
{
    // Fewer than two lines keep none rather than wrapping below zero: 1 line gives 0, and 5 lines
    // give 3.
    return formTemplateLines < 2 ? 0 : formTemplateLines - 2;
}

std::vector<bool> linesOfTheWizard(const LineList &projectTemplate, const LineList &projectLines)
{
    return wizardLines(projectTemplate, projectTemplate.count(), projectLines);
}

std::vector<bool> formLinesOfTheWizard(const LineList &formTemplate, const LineList &formLines)
{
    return wizardLines(formTemplate, formTemplateLinesKept(formTemplate), formLines);
}

} // namespace veltrane
