#include "templates.h"

#include "generated_lines.h"
#include "system.h"
#include "text.h"

#include <memory>

namespace veltrane {

Expected<LoadedTemplates, UserText> readTemplates(System &system, const std::string &projectPath,
                                                  const std::string &formPath)
{
    const auto failed = [&](const std::string &path, UserText reason) {
        return Unexpected(VELTRANE_TR("Templates", "The template \"%1\" cannot be read: %2. Pls "
                                                   "check the templates in the CodeBase folder.")
                              .arg(system.displayPath(path))
                              .arg(std::move(reason)));
    };

    auto project = system.readFile(projectPath);
    if (!project)
        return failed(projectPath, project.error().reason);
    auto form = system.readFile(formPath);
    if (!form)
        return failed(formPath, form.error().reason);

    // Only what the pages show is taken from the templates now: the lines
    // are split when CREATE CODE reads them. The form file's closing lines
    // take the place of the template's last two, so it must have them.
    LoadedTemplates templates;
    auto projectText = std::make_shared<const std::string>(std::move(*project));
    templates.projectLines = LineList::ofText(projectText, projectText->size());
    auto formText = std::make_shared<const std::string>(std::move(*form));
    if (!startOfLastLines(*formText, 2)) {
        return failed(formPath, VELTRANE_TR("Templates", "a form template must hold at least two "
                                                         "lines, and this one holds %1")
                                    .arg(splitLines(*formText).size()));
    }
    if (const auto testo = lastLineStartingWith(*formText, "Testo"))
        templates.licenceText = licenceTextOf(std::string(*testo));
    templates.formLines = LineList::ofText(formText, formText->size());
    return templates;
}

} // namespace veltrane
