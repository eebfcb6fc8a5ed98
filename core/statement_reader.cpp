#include "statement_reader.h"

#include "generated_lines.h"
#include "names.h"
#include "text.h"

namespace veltrane {

Expected<FormBody, std::string> readStatements(const Reader &reader, const ProjectFile &file,
                                               const TextLines &lines, std::size_t first)
{
    const std::size_t count = lines.size();
    if (count < first + 2 || lines[count - 2] != "App.End" || lines[count - 1] != "End Sub") {
        const std::size_t last = count == 0 ? 0 : count - 1;
        return Unexpected(lineOf(file.name, last) + ": the file does not end as the form files " +
                          "Veltrane writes, with the lines App.End and End Sub" +
                          (count == 0 ? std::string(" (it is empty)")
                                      : ", but with " + reader.shown(lines[last])) +
                          ". It may have been cut short.");
    }
    FormBody body;
    std::size_t end = count - 2;
    // The lines that register the .nsb file type close the statements; lines
    // added by hand after them are no statements.
    const LineList &association = associationLines();
    for (std::size_t at = end; at >= first + association.count(); --at) {
        bool closing = true;
        for (std::size_t k = 0; closing && k < association.count(); ++k)
            closing = lines[at - association.count() + k] == association.at(k);
        if (closing) {
            for (std::size_t i = at; i < end; ++i)
                body.addUnknown(i);
            end = at - association.count();
            body.runtimeLines = end;
            break;
        }
    }

    const auto refused = [&](std::size_t index, const std::string &what) {
        return Unexpected(lineOf(file.name, index) + ": " + what);
    };
    const auto badName = [&](std::size_t index, const std::string &what, const std::string &name,
                             NameUse use) -> std::optional<std::string> {
        if (auto bad = badNameCharacter(name, use)) {
            return lineOf(file.name, index) + ": the " + what + " " + reader.quotedName(name) +
                   " holds " + *bad + ", which no Windows " +
                   (use == NameUse::FileName ? "file name" : "path") +
                   " may hold, so Veltrane would not have written it.";
        }
        return std::nullopt;
    };

    for (std::size_t i = first; i < end;) {
        const std::string_view line = lines[i];
        if (auto registered = readRegistrationLine(line)) {
            std::string name = std::move(*registered);
            if (auto bad = badName(i, "library name", name, NameUse::FileName))
                return Unexpected(*bad);
            if (isProgram(name)) {
                return refused(i, "the library " + reader.quotedName(name) +
                                      " is a program, which Veltrane never registers.");
            }
            body.statements.push_back({Statement::Kind::Library, std::move(name), {}, i, 1});
            ++i;
            continue;
        }
        if (!opensMoveBlock(line)) {
            body.addUnknown(i);
            ++i;
            continue;
        }
        // A move block: its move line names the file and the folder.
        const std::string broken = "the move that starts here is not closed as Veltrane writes "
                                   "it: ";
        if (i + 1 >= end)
            return refused(i, broken + "no line follows it before the closing lines.");
        const std::string_view move = lines[i + 1];
        auto moved = readMoveLine(move);
        if (!moved) {
            return refused(i, broken + "line " + std::to_string(i + 2) + " reads " +
                                  reader.shown(move) + ", where the move of a file was expected.");
        }
        auto into = moved->folder();
        std::string name = std::move(moved->file);
        if (!into) {
            return refused(i + 1, "the move " + reader.shown(move) +
                                      " does not move a file into a device folder, as "
                                      "Veltrane writes a move.");
        }
        std::string folder = std::move(*into);
        if (auto bad = badName(i + 1, "file name", name, NameUse::FileName))
            return Unexpected(*bad);
        if (auto bad = badName(i + 1, "device folder", folder, NameUse::Folder))
            return Unexpected(*bad);
        const LineList block = moveBlock(name, folder);
        for (std::size_t k = 0; k < block.count(); ++k) {
            if (i + k >= end) {
                return refused(i, broken + "the statements end at line " + std::to_string(end) +
                                      " before its line " + reader.shown(block.at(k)) + ".");
            }
            if (lines[i + k] != block.at(k)) {
                return refused(i, broken + "line " + std::to_string(i + k + 1) + " reads " +
                                      reader.shown(lines[i + k]) + " where " +
                                      reader.shown(block.at(k)) + " was expected.");
            }
        }
        body.statements.push_back(
            {Statement::Kind::Move, std::move(name), std::move(folder), i, block.count()});
        i += block.count();
    }
    return body;
}

} // namespace veltrane
