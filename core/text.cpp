/*
 * Splits file contents into lines that end at CR LF, a lone CR or a lone LF, indexes them
 * compactly, finds the last lines or the last line with a given prefix by reading backwards, joins
 * lines with CR LF, and turns text into string literals of the generated code and back. splitLines
 * and TextLines both walk a LineCursor, which steps with findLineEnd, so every way of splitting
 * yields the same lines. The backward readers use the same rule that CR LF is a single line end.
 * quotedInMessage cuts UTF-8 only where a character begins.
 */
#include "text.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <stdexcept>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
// The 16-byte loops below are compiled only under this macro; without it, the byte loops do all
// the work and give the same results.
#define VELTRANE_SSE2 1
#endif

namespace veltrane {

std::vector<std::string> splitLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    LineCursor cursor(bytes);
    while (const auto line = cursor.next())
        lines.emplace_back(*line);
    return lines;
}

std::size_t findLineEnd(std::string_view bytes, std::size_t from)
{
    const char *const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = from;
#ifdef VELTRANE_SSE2
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    // Each byte of a 16-byte block is compared with CR and with LF, and the movemask sets bit i
    // for byte at+i, so countr_zero gives the first line end: a mask of 0b1000 means at+3. Fewer
    // than 16 bytes left fall to the byte loop.
    for (; at + 16 <= size; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at));
        const auto ends = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, cr), _mm_cmpeq_epi8(block, lf))));
        if (ends != 0)
            return at + static_cast<std::size_t>(std::countr_zero(ends));
    }
#endif
    while (at < size && data[at] != '\r' && data[at] != '\n')
        ++at;
    return at;
}

std::size_t findNonAscii(std::string_view bytes, std::size_t from)
{
    const char *const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t at = from;
#ifdef VELTRANE_SSE2
    // The movemask of the raw bytes takes each byte's top bit, so any set bit marks a byte of 0x80
    // or above.
    for (; at + 16 <= size; at += 16) {
        const auto high = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + at))));
        if (high != 0)
            return at + static_cast<std::size_t>(std::countr_zero(high));
    }
#endif
    // Handles the last fewer than 16 bytes, or every byte when there is no SSE2.
    while (at < size && (static_cast<unsigned char>(data[at]) & 0x80) == 0)
        ++at;
    return at;
}

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

} // namespace

TextLines::TextLines(std::string_view bytes) : bytes_(bytes)
{
    // Starts are stored as 32-bit offsets, so a larger text is refused before anything is indexed.
    if (bytes.size() > UINT32_MAX)
        throw std::length_error("TextLines: a text of 4 GB or more");
    // Counted first, so that the index takes no room to grow into.
    const auto each = [&](auto line) {
        // The offset is taken from the line's position within the view, so the starts match
        // splitLines line for line.
        LineCursor cursor(bytes);
        while (const auto text = cursor.next())
            line(static_cast<std::size_t>(text->data() - bytes.data()));
    };
    std::size_t count = 0;
    // The first pass counts and the second records, so the reserve is exact.
    each([&](std::size_t) { ++count; });
    starts_.reserve(count);
    each([&](std::size_t start) { starts_.push_back(static_cast<std::uint32_t>(start)); });
}

std::string_view TextLines::whole(std::size_t index) const
{
    const std::size_t start = starts_.at(index);
    // A line runs up to the next line's start, so it includes its line end; the last line runs to
    // the end of the text. at() throws for an index out of range.
    const std::size_t stop = index + 1 < starts_.size() ? starts_[index + 1] : bytes_.size();
    return bytes_.substr(start, stop - start);
}

std::string_view TextLines::end(std::size_t index) const
{
    const std::string_view line = whole(index);
    // CR LF is tested before the single byte, so "ab\r\n" yields "\r\n" and not "\n".
    if (endsWith(line, "\r\n"))
        return line.substr(line.size() - 2);
    if (!line.empty() && isLineEnd(line.back()))
        return line.substr(line.size() - 1);
    // An empty view at the line's end, for a last line without a line end.
    return line.substr(line.size());
}

std::string_view TextLines::operator[](std::size_t index) const
{
    const std::string_view line = whole(index);
    // For "ab\r\n", whole is 4 bytes and the end is 2, leaving "ab".
    return line.substr(0, line.size() - end(index).size());
}

namespace {

// The start of the line that ends at `end`, which is 0 or just after a line end.
std::size_t lineStart(std::string_view bytes, std::size_t end)
{
    // Walks back until just after a CR or LF, or to the start of the text.
    while (end > 0 && !isLineEnd(bytes[end - 1]))
        --end;
    return end;
}

// The end of the line whose line end stands just before `next`: CR LF
// counts as one, and a CR before an LF always belongs to it.
std::size_t endBefore(std::string_view bytes, std::size_t next)
{
    // For "a\r\nb" with next 3, the CR LF pair is skipped as one and the result is 1.
    if (next >= 2 && bytes[next - 1] == '\n' && bytes[next - 2] == '\r')
        return next - 2;
    return next - 1;
}

} // namespace

std::optional<std::size_t> startOfLastLines(std::string_view bytes, std::size_t n)
{
    // Zero lines begin at the very end of the text.
    std::size_t start = bytes.size();
    if (n == 0)
        return start;
    if (bytes.empty())
        return std::nullopt;
    // A line end at the very end starts no further line.
    std::size_t end = isLineEnd(bytes.back()) ? endBefore(bytes, bytes.size()) : bytes.size();
    for (std::size_t found = 0;;) {
        // For "a\nb\nc\n" and n 2: end is 5, the first line found starts at 4, end becomes 3, and
        // the second starts at 2, so the result is "b\nc\n".
        start = lineStart(bytes, end);
        if (++found == n)
            return start;
        if (start == 0)
            return std::nullopt;
        end = endBefore(bytes, start);
    }
}

std::optional<std::string_view> lastLineStartingWith(std::string_view bytes,
                                                     std::string_view prefix)
{
    // An empty prefix, or one longer than the text, has no match.
    if (prefix.empty() || bytes.size() < prefix.size())
        return std::nullopt;
    // The search starts at the last position where the prefix fits. After a match that is not at a
    // line start, it continues just before that match. A match at 0 always counts, so the position
    // never wraps below zero.
    for (std::size_t at = bytes.size() - prefix.size();; --at) {
        at = bytes.rfind(prefix, at);
        if (at == std::string_view::npos)
            return std::nullopt;
        // A match counts only at the start of the text or just after a CR or LF.
        if (at == 0 || isLineEnd(bytes[at - 1])) {
            std::size_t end = at;
            while (end < bytes.size() && !isLineEnd(bytes[end]))
                ++end;
            return bytes.substr(at, end - at);
        }
    }
}

std::size_t joinedSize(const std::vector<std::string> &lines)
{
    std::size_t size = 0;
    for (const auto &line : lines)
        size += line.size() + 2;
    return size;
}

char *joinLinesInto(const std::vector<std::string> &lines, char *out)
{
    for (const auto &line : lines) {
        // The buffer must hold joinedSize(lines) bytes; the pointer returned is one past the last
        // byte written.
        out = std::copy(line.begin(), line.end(), out);
        *out++ = '\r';
        *out++ = '\n';
    }
    return out;
}

std::string joinLines(const std::vector<std::string> &lines)
{
    // The string is sized exactly and filled in place, so it never reallocates.
    std::string out(joinedSize(lines), '\0');
    joinLinesInto(lines, out.data());
    return out;
}

namespace {
// vbStringText matches exactly these pieces, which keeps it the inverse of vbStringLiteral.
constexpr std::string_view LineBreakPiece = "\" & vbCrLf & \"";
constexpr std::string_view ChrHead = "\" & Chr(";
constexpr std::string_view ChrTail = ") & \"";
} // namespace

std::string vbStringLiteral(std::string_view text)
{
    std::string out;
    // Two extra bytes for the quotes; escapes may still make the string grow.
    out.reserve(text.size() + 2);
    out += Q;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (c == Q) {
            out += "\"\"";
        } else if (c == '\r' || c == '\n') {
            out += LineBreakPiece;
            // CR LF becomes a single break, so "a\r\nb" gets one piece, while "\n\r" gets two.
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
            // At most three digits are read, each within the text's bounds.
            while (digits < 3 && ChrHead.size() + digits < rest.size() &&
                   std::isdigit(static_cast<unsigned char>(rest[ChrHead.size() + digits]))) {
                code = code * 10 + static_cast<unsigned>(rest[ChrHead.size() + digits] - '0');
                ++digits;
            }
            // Three digits can reach 999, so "Chr(300)" fails the test. On failure, only the
            // current byte is copied, and the scan resumes at the next byte.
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

std::string quotedInMessage(std::string_view utf8)
{
    // Only the leading byte of each UTF-8 character is counted.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        // Count the first byte of each character, never a continuation byte.
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80)
            continue;
        // The cut comes when the 61st character's leading byte is reached, so 61 ASCII characters
        // keep 60 plus "..." and exactly 60 pass whole; no character is ever split.
        if (characters++ == MaxQuotedCharacters)
            return "\"" + std::string(utf8.substr(0, i)) + "...\"";
    }
    return "\"" + std::string(utf8) + "\"";
}

} // namespace veltrane
