// Template loading from any bytes: a project and a form template are either
// loaded as the wizard promises or refused with a message naming the file,
// and a licence text that was read comes back from the line that writes it.

#include "code_assembly.h"
#include "fuzz_support.h"
#include "memory_system.h"
#include "templates.h"
#include "text.h"

using namespace veltrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    testing::MemorySystem system;
    const std::string projectPath = "~\\Orrisk\\CodeBase\\SetInstalP.ebp";
    const std::string formPath = "~\\Orrisk\\CodeBase\\SetInstalP.ebf";
    const std::string project = input.text();
    const std::string form = input.rest();
    system.files[projectPath] = project;
    system.files[formPath] = form;

    const auto load = readTemplates(system, projectPath, formPath);
    const auto formLines = splitLines(form);
    if (formLines.size() < 2) {
        fuzz::expect(!load, "a form template of fewer than two lines is refused");
        fuzz::expect(load.error().english().find("SetInstalP.ebf") != std::string::npos,
                     "the refusal names the form template", load.error().english());
        return 0;
    }
    fuzz::expect(load.has_value(), "a form template of two lines or more loads",
                 load ? std::string() : load.error().english());
    const auto &templates = *load;
    fuzz::expect(templates.projectLines.lines() == splitLines(project),
                 "every project line is kept");
    fuzz::expect(templates.formLines.lines() == formLines, "every form line is kept");

    bool hasLicenceLine = false;
    for (const auto &line : formLines)
        hasLicenceLine = hasLicenceLine || startsWith(line, "Testo");
    fuzz::expect(templates.licenceText.has_value() == hasLicenceLine,
                 "a licence text comes exactly from a licence line");
    if (templates.licenceText) {
        const std::string line = licenceLine(*templates.licenceText);
        fuzz::expect(fuzz::isSoundLine(line), "the licence line is sound", line);
        fuzz::expect(licenceTextOf(line) == fuzz::withCrLf(*templates.licenceText),
                     "the licence line gives its licence text back", line);
    }
    return 0;
}
