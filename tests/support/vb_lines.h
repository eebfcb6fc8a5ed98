#pragma once

#include "text.h"

#include <string>
#include <string_view>
#include <vector>

namespace veltrane::testing {

// Whether a line of generated code holds only whole string literals: every
// quotation mark opens a literal, "" stands for one inside it, and the next
// single one closes it before the line ends. Line breaks and control
// characters but the tab have no place in a line.
inline bool isSoundLine(std::string_view line)
{
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte < 32 && byte != '\t') || byte == 127)
            return false;
        if (line[i] != '"')
            continue;
        if (inString && i + 1 < line.size() && line[i + 1] == '"')
            ++i;
        else
            inString = !inString;
    }
    return !inString;
}

// A text with every line break as CR LF, as reading a licence line gives it.
inline std::string withCrLf(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += "\r\n";
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The lines as the result file holds them: each followed by CR LF.
inline std::string fileText(const std::vector<std::string> &lines)
{
    std::string out(joinedSize(lines), '\0');
    joinLinesInto(lines, out.data());
    return out;
}

} // namespace veltrane::testing
