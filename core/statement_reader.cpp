/*
 * Reads the statements of a form file's body: the lines after the kept template lines and before
 * the closing App.End and End Sub. The association lines, when present, end the statements, and
 * where they begin is recorded; lines after them are noted as unknown. Each remaining line is a
 * registration, which makes one library statement, or the opener of a move block, which is checked
 * line by line against the block moveBlock writes for its file and folder, or an unknown line. A
 * name a file or path may not hold, a program registered as a library, or a badly written move
 * block refuses, naming the file and line.
 */
#include "statement_reader.h"

#include "generated_lines.h"
#include "names.h"
#include "text.h"

namespace veltrane {

Expected<FormBody, UserText> readStatements(const Reader &reader, const ProjectFile &file,
                                            const TextLines &lines, std::size_t first)
{
    const std::size_t count = lines.size();
    // Two lines past first are needed for the closing pair. A file that is too short is refused
    // like one with wrong last lines, showing its last line, or pointing at line index 0 when the
    // file is empty.
    if (count < first + 2 || lines[count - 2] != "App.End" || lines[count - 1] != "End Sub") {
        const std::size_t last = count == 0 ? 0 : count - 1;
        if (count == 0) {
            return Unexpected(VELTRANE_TR("Import", "%1: the file does not end as the form files "
                                                    "Veltrane writes, with the lines App.End and "
                                                    "End Sub (it is empty). It may have been cut "
                                                    "short.")
                                  .arg(lineOf(file.name, last)));
        }
        return Unexpected(VELTRANE_TR("Import", "%1: the file does not end as the form files "
                                                "Veltrane writes, with the lines App.End and End "
                                                "Sub, but with %2. It may have been cut short.")
                              .arg(lineOf(file.name, last))
                              .arg(reader.shown(lines[last])));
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

    // Prefixes the file and line to a message.
    const auto refused = [&](std::size_t index, UserText what) {
        return Unexpected(
            VELTRANE_TR("Lists", "%1: %2").arg(lineOf(file.name, index)).arg(std::move(what)));
    };
    enum class Named { Library, File, Folder };
    // Folder names follow the path rules; library and file names follow the file name rules.
    const auto badName = [&](std::size_t index, Named what,
                             const std::string &name) -> std::optional<UserText> {
        auto bad = badNameCharacter(name,
                                    what == Named::Folder ? NameUse::Folder : NameUse::FileName);
        if (!bad)
            return std::nullopt;
        TextSource words;
        switch (what) {
        case Named::Library:
            words = VELTRANE_TR("Import", "%1: the library name %2 holds %3, which no Windows file "
                                          "name may hold, so Veltrane would not have written it.");
            break;
        case Named::File:
            words = VELTRANE_TR("Import", "%1: the file name %2 holds %3, which no Windows file "
                                          "name may hold, so Veltrane would not have written it.");
            break;
        case Named::Folder:
            words = VELTRANE_TR("Import", "%1: the device folder %2 holds %3, which no Windows "
                                          "path may hold, so Veltrane would not have written it.");
            break;
        }
        return words.arg(lineOf(file.name, index))
            .arg(reader.quotedName(name))
            .arg(std::move(*bad));
    };

    for (std::size_t i = first; i < end;) {
        const std::string_view line = lines[i];
        // A registration line makes one library statement, one line long.
        if (auto registered = readRegistrationLine(line)) {
            std::string name = std::move(*registered);
            if (auto bad = badName(i, Named::Library, name))
                return Unexpected(*bad);
            if (isProgram(name)) {
                return refused(i, VELTRANE_TR("Import", "the library %1 is a program, which "
                                                        "Veltrane never registers.")
                                      .arg(reader.quotedName(name)));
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
        if (i + 1 >= end) {
            return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed as "
                                                    "Veltrane writes it: no line follows it before "
                                                    "the closing lines."));
        }
        const std::string_view move = lines[i + 1];
        auto moved = readMoveLine(move);
        if (!moved) {
            return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed as "
                                                    "Veltrane writes it: line %1 reads %2, where "
                                                    "the move of a file was expected.")
                                  .arg(i + 2)
                                  .arg(reader.shown(move)));
        }
        // The move must name a device folder; a move without one is refused at the move line.
        auto into = moved->folder();
        std::string name = std::move(moved->file);
        if (!into) {
            return refused(i + 1, VELTRANE_TR("Import", "the move %1 does not move a file into a "
                                                        "device folder, as Veltrane writes a move.")
                                      .arg(reader.shown(move)));
        }
        std::string folder = std::move(*into);
        if (auto bad = badName(i + 1, Named::File, name))
            return Unexpected(*bad);
        if (auto bad = badName(i + 1, Named::Folder, folder))
            return Unexpected(*bad);
        // The block is regenerated from the name and folder and compared with the form line by
        // line, opener and move line included, so any hand edit inside it refuses.
        const LineList block = moveBlock(name, folder);
        for (std::size_t k = 0; k < block.count(); ++k) {
            // Reaching end means the block would run into the association or closing lines.
            if (i + k >= end) {
                return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed "
                                                        "as Veltrane writes it: the statements end "
                                                        "at line %1 before its line %2.")
                                      .arg(end)
                                      .arg(reader.shown(block.at(k))));
            }
            if (lines[i + k] != block.at(k)) {
                return refused(i, VELTRANE_TR("Import", "the move that starts here is not closed "
                                                        "as Veltrane writes it: line %1 reads %2 "
                                                        "where %3 was expected.")
                                      .arg(i + k + 1)
                                      .arg(reader.shown(lines[i + k]))
                                      .arg(reader.shown(block.at(k))));
            }
        }
        // A move statement records its first line index and the block's line count, and i skips
        // the whole block.
        body.statements.push_back(
            {Statement::Kind::Move, std::move(name), std::move(folder), i, block.count()});
        i += block.count();
    }
    return body;
}

} // namespace veltrane
