#include "text.h"

#include <cctype>

namespace veltrane {

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes.substr(start, i - start));
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size())
        lines.emplace_back(bytes.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string> &lines)
{
    std::size_t size = 0;
    for (const auto &line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto &line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

namespace {
constexpr std::string_view LineBreakPiece = "\" & vbCrLf & \"";
constexpr std::string_view ChrHead = "\" & Chr(";
constexpr std::string_view ChrTail = ") & \"";
} // namespace

std::string vbStringLiteral(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out += Q;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == Q) {
            out += "\"\"";
        } else if (c == '\r' || c == '\n') {
            out += LineBreakPiece;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if ((byte < 32 && c != '\t') || byte == 127) {
            out += ChrHead;
            out += std::to_string(byte);
            out += ChrTail;
        } else {
            out += c;
        }
    }
    out += Q;
    return out;
}

std::string vbStringText(std::string_view inside)
{
    std::string out;
    out.reserve(inside.size());
    std::size_t i = 0;
    while (i < inside.size()) {
        const std::string_view rest = inside.substr(i);
        if (startsWith(rest, "\"\"")) {
            out += Q;
            i += 2;
        } else if (startsWith(rest, LineBreakPiece)) {
            out += "\r\n";
            i += LineBreakPiece.size();
        } else if (startsWith(rest, ChrHead)) {
            // Up to three digits, then the tail; anything else is kept as it stands.
            std::size_t digits = 0;
            unsigned code = 0;
            while (digits < 3 && ChrHead.size() + digits < rest.size() &&
                   std::isdigit(static_cast<unsigned char>(rest[ChrHead.size() + digits]))) {
                code = code * 10 + static_cast<unsigned>(rest[ChrHead.size() + digits] - '0');
                ++digits;
            }
            if (digits > 0 && code < 256 &&
                startsWith(rest.substr(ChrHead.size() + digits), ChrTail)) {
                out += static_cast<char>(code);
                i += ChrHead.size() + digits + ChrTail.size();
            } else {
                out += inside[i++];
            }
        } else {
            out += inside[i++];
        }
    }
    return out;
}

} // namespace veltrane
