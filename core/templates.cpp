#include "templates.h"

#include "platform.h"
#include "text.h"

namespace veltrane {

std::string licenceTextOf(const std::string &testoLine)
{
    if (testoLine.size() < 10)
        return {};
    return vbStringText(std::string_view(testoLine).substr(9, testoLine.size() - 10));
}

TemplateLoad readTemplates(Platform &platform, const std::string &projectPath,
                           const std::string &formPath)
{
    TemplateLoad load;
    const auto failed = [&](const std::string &path, const std::string &reason) {
        load.error = "The template \"" + platform.displayPath(path) + "\" cannot be read: " +
                     reason + ". Pls check the templates in the CodeBase folder.";
        return load;
    };

    const auto project = platform.readFile(projectPath);
    if (!project.ok)
        return failed(projectPath, project.error);
    const auto form = platform.readFile(formPath);
    if (!form.ok)
        return failed(formPath, form.error);

    LoadedTemplates templates;
    templates.projectLines = LineList(splitLines(project.bytes));
    auto formLines = splitLines(form.bytes);
    if (formLines.size() < 2) {
        return failed(formPath, "a form template must hold at least two lines, and this one holds " +
                                    std::to_string(formLines.size()));
    }
    for (const auto &line : formLines) {
        if (startsWith(line, "Testo"))
            templates.licenceText = licenceTextOf(line);
    }
    formLines.resize(formLines.size() - 2);
    templates.formLines = LineList(std::move(formLines));
    load.templates = std::move(templates);
    return load;
}

} // namespace veltrane
