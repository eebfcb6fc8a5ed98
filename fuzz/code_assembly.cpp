// Code assembly with any answers and templates: the lines the wizard writes
// hold only whole string literals, and the licence line reads back as the
// licence text, whenever the answers pass the wizard's checks.

#include "code_assembly.h"
#include "fuzz_support.h"
#include "generated_lines.h"
#include "templates.h"
#include "text.h"

using namespace veltrane;

namespace {

// Builds zero to fifteen lines, since one byte modulo 16 sets the count, each of up to 64 bytes,
// so empty and short lists reach the assembly too.
LineList lines(fuzz::Input &input)
{
    LineList out;
    for (std::size_t n = input.byte() % 16; n > 0; --n)
        out.add(input.text(64));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    const std::string name = input.text(32);
    // Bit 0 of this byte picks another language and bit 1 adds the runtime's association lines;
    // the other bits go unused.
    const std::uint8_t flags = input.byte();
    const bool others = flags & 1;
    const std::string extension = input.text(3);
    const LineList project = lines(input);
    const LineList form = lines(input);
    const LineList statements = lines(input);
    // The licence takes every byte left, so it can hold quotes, line ends and any other byte.
    const std::string licence = input.rest();

    // The empty list is a named local, so that the reference bound below still refers to a live
    // object.
    const LineList none;
    const LineList &runtime = flags & 2 ? associationLines() : none;

    const auto out =
        assembleCode({name, licence, others, extension, project, form, statements, runtime});
    fuzz::expect(out.projectLines.count() == project.count(), "the project keeps its lines");
    // A form template of five lines keeps three; one of zero or one line keeps none.
    const std::size_t kept = formTemplateLinesKept(form);
    fuzz::expect(kept == (form.count() < 2 ? 0 : form.count() - 2),
                 "the form keeps all its template's lines but the last two");
    // Worked count: a five-line template, two statements and no runtime give 3 + 2 + 0 + 2 = 7
    // form lines.
    fuzz::expect(out.formLines.count() == kept + statements.count() + runtime.count() + 2,
                 "the form gets the statements, the runtime's and the closing lines");
    fuzz::expect(out.formLines.at(out.formLines.count() - 2) == "App.End" &&
                     out.formLines.at(out.formLines.count() - 1) == "End Sub",
                 "the form ends with the closing lines");

    // The name stands as its own shown text, and its byte count as its file-name length; file-open
    // and setting lines need only be sound when this check would pass.
    const bool nameAccepted = !programNameProblem(name, name,
                                                  [](const std::string &n) { return n.size(); });
    const bool extensionAccepted = !badNameCharacter(extension, NameUse::FileName);
    // Only kept template lines the assembly changed are checked; a line left as in the template
    // may hold anything.
    for (std::size_t i = 0; i < kept; ++i) {
        const std::string &line = out.formLines.at(i);
        if (line == form.at(i))
            continue;
        // The licence line must be sound whatever the name, and must read back with its line
        // breaks as CR LF.
        if (startsWith(line, "Testo =")) {
            fuzz::expect(fuzz::isSoundLine(line), "the licence line is sound", line);
            fuzz::expect(licenceTextOf(line) == fuzz::withCrLf(licence),
                         "the licence line reads back as the licence", line);
        } else if (startsWith(line, "Ext")) {
            fuzz::expect(others, "the extension line is written only for other languages");
            if (extensionAccepted)
                fuzz::expect(fuzz::isSoundLine(line), "the extension line is sound", line);
        } else if (nameAccepted) {
            fuzz::expect(fuzz::isSoundLine(line), "a file-open line is sound", line);
        }
    }
    // Project lines changed from the template are checked only for an accepted name.
    for (std::size_t i = 0; nameAccepted && i < project.count(); ++i) {
        if (out.projectLines.at(i) != project.at(i))
            fuzz::expect(fuzz::isSoundLine(out.projectLines.at(i)), "a setting line is sound",
                         out.projectLines.at(i));
    }
    return 0;
}
