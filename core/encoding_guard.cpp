/*
 * Screens a project file's raw bytes before they are read as code-page text, and returns the first
 * reason they cannot be, worded for the user. The checks run in a fixed order: byte-order marks,
 * then the line count, then NUL bytes. This way splitLines only runs on a file already known to be
 * short enough.
 */
#include "encoding_guard.h"

#include "import_reading.h"
#include "text.h"

namespace veltrane {

namespace {

// Far more than any set-up program holds; a file of more lines is read no
// further, so that its lines cannot take the memory.
constexpr std::size_t MaxLines = 2'000'000;

} // namespace

std::optional<UserText> notInCodePage(const ProjectFile &file)
{
    // The leading space joins this request onto the end of each sentence it follows.
    const UserText save = UserText::verbatim(" ") +
                          VELTRANE_TR("Import", "Veltrane writes its projects in the Windows code "
                                                "page (1252): pls save the file in that code page "
                                                "and import it again.");
    const std::string_view bytes = file.bytes;
    if (startsWith(bytes, "\xEF\xBB\xBF")) {
        return VELTRANE_TR("Import", "%1: the file starts with the mark of UTF-8 text.")
                   .arg(lineOf(file.name, 0)) +
               save;
    }
    // Both byte orders of the UTF-16 mark are caught.
    if (startsWith(bytes, "\xFF\xFE") || startsWith(bytes, "\xFE\xFF"))
        return VELTRANE_TR("Import", "%1: the file is UTF-16 text.").arg(lineOf(file.name, 0)) +
               save;
    std::size_t lineEnds = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // LF counts as a line end, and CR counts only when no LF follows it, so CR LF counts once.
        // "a\r\nb\rc\n" gives 3, and a last line without an ending is not counted.
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lineEnds;
    }
    if (lineEnds > MaxLines) {
        return VELTRANE_TR("Import", "%1 holds more than %2 lines, far more than any project "
                                     "Veltrane writes: it is not read.")
            .arg(file.name)
            .arg(MaxLines);
    }
    if (bytes.find('\0') != std::string_view::npos) {
        const auto lines = splitLines(bytes);
        std::size_t index = 0;
        // index stops at the first line holding a NUL, and that line is the one named in the
        // message.
        while (index < lines.size() && lines[index].find('\0') == std::string::npos)
            ++index;
        return VELTRANE_TR("Import", "%1: the line holds a NUL character, which no text Veltrane "
                                     "writes holds; the file is not text, or is in an encoding of "
                                     "two bytes per character.")
                   .arg(lineOf(file.name, index)) +
               save;
    }
    return std::nullopt;
}

} // namespace veltrane
