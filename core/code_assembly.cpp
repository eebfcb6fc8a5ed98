#include "code_assembly.h"

#include "messages.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <cctype>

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

} // namespace

Assembly assembleCode(const AssemblyInput &input)
{
    Assembly out;
    out.substitutionLines = settingLines(input.programName);
    const auto &subst = out.substitutionLines;

    out.projectLines = *input.projectTemplate;
    for (std::size_t i = 0; i < out.projectLines.count(); ++i) {
        // Each test reads the line afresh: it sees what an earlier test put there.
        if (startsWith(out.projectLines.at(i), "Form="))
            out.projectLines.replace(i, subst.at(0));
        if (startsWith(out.projectLines.at(i), "Title"))
            out.projectLines.replace(i, subst.at(1));
        if (startsWith(out.projectLines.at(i), "ExeName32"))
            out.projectLines.replace(i, subst.at(2));
    }

    out.formLines = *input.formTemplate;
    for (std::size_t i = 0; i < out.formLines.count(); ++i) {
        if (startsWith(out.formLines.at(i), "Testo ="))
            out.formLines.replace(i, "Testo =" + (Q + input.licenceText));
        if (input.otherLanguage && startsWith(out.formLines.at(i), "Ext"))
            out.formLines.replace(i, "Ext = " + input.extension);
        if (endsWith(out.formLines.at(i), "fsModeInput"))
            out.formLines.replace(i, subst.at(3));
        if (endsWith(out.formLines.at(i), "fsModeOutput"))
            out.formLines.replace(i, subst.at(4));
    }
    if (input.installStatements)
        out.formLines.append(*input.installStatements);
    return out;
}

std::optional<std::string> programNameProblem(const std::string &name, const std::string &shown)
{
    const std::string head = "The program's name \"" + shown + "\" cannot be used as a file name";
    if (name.empty())
        return std::string(texts::ProgramNameMissing);
    constexpr std::size_t maxFileName = 255;
    // ".veltrane.json", the longest of the names beside the result files, and
    // the ".XXXXXX" that the result writer adds for the temporary file it
    // writes first (the whole name counts on Windows).
    constexpr std::size_t extension = 14 + 7;
    if (name.size() + extension > maxFileName) {
        return "The program's name is too long to be used as a file name: it may have at most " +
               std::to_string(maxFileName - extension) + " characters. Pls go back and check";
    }
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127)
            return head + ": it contains a control character. Pls go back and check";
        if (std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos) {
            return head + ": it contains the character " + std::string(1, c) +
                   ", which Windows does not allow in file names. Pls go back and check";
        }
    }
    if (name.back() == ' ' || name.back() == '.')
        return head + ": it ends with a blank or a point. Pls go back and check";

    std::string base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    static const std::array<std::string_view, 4> devices{"CON", "PRN", "AUX", "NUL"};
    const bool reserved =
        std::find(devices.begin(), devices.end(), base) != devices.end() ||
        (base.size() == 4 && (startsWith(base, "COM") || startsWith(base, "LPT")) &&
         base[3] >= '1' && base[3] <= '9');
    if (reserved)
        return head + ": Windows reserves " + base + " for a device. Pls go back and check";
    return std::nullopt;
}

} // namespace veltrane
