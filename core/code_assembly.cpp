#include "code_assembly.h"

#include "text.h"

#include <algorithm>

namespace veltrane {

namespace {

LineList settingLines(const std::string &name)
{
    const std::string link = Q + name + ".lnk" + Q;
    return {
        "Form=" + name + ".ebf",
        "Title=" + (Q + name + Q),
        "ExeName32=" + (Q + name + ".vb" + Q),
        "File1.Open IntPath & " + link + ", fsModeInput",
        "File1.Open IntPath & " + link + ", fsModeOutput",
    };
}

// The first `kept` lines of the template begin the file.
std::vector<bool> wizardLines(const LineList &templateLines, std::size_t kept,
                              const LineList &assembled)
{
    std::vector<bool> ours(assembled.count(), true);
    const std::size_t shared = std::min(kept, assembled.count());
    for (std::size_t i = 0; i < shared; ++i)
        ours[i] = assembled.at(i) != templateLines.at(i);
    return ours;
}

} // namespace

std::string licenceLine(const std::string &licenceText)
{
    return "Testo = " + vbStringLiteral(licenceText);
}

std::string extensionLine(const std::string &extension)
{
    return "Ext = " + (Q + extension + Q);
}

Assembly assembleCode(const AssemblyInput &input)
{
    const auto &[formEntry, title, exeName, licence, ext, openInput, openOutput] = RecognisedLines;
    Assembly out;
    const LineList subst = settingLines(input.programName);

    out.projectLines = input.projectTemplate;
    for (std::size_t i = 0; i < out.projectLines.count(); ++i) {
        // Each test reads the line afresh: it sees what an earlier test put there.
        if (formEntry.matches(out.projectLines.at(i)))
            out.projectLines.replace(i, subst.at(0));
        if (title.matches(out.projectLines.at(i)))
            out.projectLines.replace(i, subst.at(1));
        if (exeName.matches(out.projectLines.at(i)))
            out.projectLines.replace(i, subst.at(2));
    }

    out.formLines = input.formTemplate;
    const std::size_t kept = formTemplateLinesKept(input.formTemplate);
    if (kept < out.formLines.count())
        out.formLines.removeRuns({{kept, out.formLines.count() - kept}});
    for (std::size_t i = 0; i < out.formLines.count(); ++i) {
        if (licence.matches(out.formLines.at(i)))
            out.formLines.replace(i, licenceLine(input.licenceText));
        if (input.otherLanguage && ext.matches(out.formLines.at(i)))
            out.formLines.replace(i, extensionLine(input.extension));
        if (openInput.matches(out.formLines.at(i)))
            out.formLines.replace(i, subst.at(3));
        if (openOutput.matches(out.formLines.at(i)))
            out.formLines.replace(i, subst.at(4));
    }
    out.formLines.append(input.installStatements);
    out.formLines.append(input.runtimeStatements);
    out.formLines.add("App.End");
    out.formLines.add("End Sub");
    return out;
}

std::size_t formTemplateLinesKept(const LineList &formTemplate)
{
    return formTemplateLinesKept(formTemplate.count());
}

std::size_t formTemplateLinesKept(std::size_t formTemplateLines)
{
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
