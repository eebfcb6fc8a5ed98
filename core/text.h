#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// Exact, case-sensitive text tests. A text shorter than the tested piece never passes.
// The first byte tried is compared alone first: most lines a test is made on
// fail at once, where a call to compare them costs more than the test.
inline bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           (prefix.empty() ||
            (text.front() == prefix.front() && text.substr(0, prefix.size()) == prefix));
}

inline bool endsWith(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() &&
           (suffix.empty() ||
            (text.back() == suffix.back() && text.substr(text.size() - suffix.size()) == suffix));
}

inline constexpr char Q = '"';

// Splits file contents into lines. A line ends at CR LF, at a lone CR or at a
// lone LF; a last line without a line end counts, and a line end at the very
// end starts no further line. All other bytes are kept as they are.
std::vector<std::string> splitLines(std::string_view bytes);

// Where the first CR or LF at or after `from` stands, or the text's size
// when there is none. Sixteen bytes at a step where the processor can.
std::size_t findLineEnd(std::string_view bytes, std::size_t from);
// Where the first byte of 0x80 or above at or after `from` stands (the end of
// a run of ASCII), or the text's size; as fast.
std::size_t findNonAscii(std::string_view bytes, std::size_t from);

// The lines of a text as splitLines reads them, each kept as where it
// starts: four bytes a line whatever its length, where a string of its own
// takes a few dozen, so that a file of many short lines takes memory in
// proportion to its size. The text must outlive it, and be under 4 GB.
class TextLines {
public:
    explicit TextLines(std::string_view bytes);

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }
    // The line, without its line end.
    std::string_view operator[](std::size_t index) const;
    // Its line end: "\r\n", "\n", "\r", or "" for a last line without one.
    std::string_view end(std::size_t index) const;
    // The line with its line end, as it stands in the text.
    std::string_view whole(std::size_t index) const;

private:
    std::string_view bytes_;
    std::vector<std::uint32_t> starts_;
};

// The lines of file contents one after another, as splitLines gives them,
// without copying them.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : bytes_(bytes) {}

    // The next line, or nothing after the last.
    std::optional<std::string_view> next()
    {
        if (at_ >= bytes_.size())
            return std::nullopt;
        const std::size_t start = at_;
        const std::size_t end = findLineEnd(bytes_, start);
        if (end == bytes_.size()) {
            at_ = end;
            return bytes_.substr(start);
        }
        at_ = end +
              (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1);
        return bytes_.substr(start, end - start);
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// Where the last `n` lines (as splitLines gives them) begin: the text before
// that offset holds all the others. Nothing when the text has fewer lines.
// Reads the text from its end only.
std::optional<std::size_t> startOfLastLines(std::string_view bytes, std::size_t n);

// The last line that starts with `prefix`, without its line end; searched
// from the end of the text.
std::optional<std::string_view> lastLineStartingWith(std::string_view bytes,
                                                     std::string_view prefix);

// Every line followed by CR LF.
std::string joinLines(const std::vector<std::string> &lines);
// The same into a buffer of joinedSize(lines) bytes; returns its end.
std::size_t joinedSize(const std::vector<std::string> &lines);
char *joinLinesInto(const std::vector<std::string> &lines, char *out);

// A text of the user's (UTF-8) as a message quotes it: in quotation marks,
// and cut short with "..." after MaxQuotedCharacters characters, so that a
// message stays readable whatever was typed or read.
inline constexpr std::size_t MaxQuotedCharacters = 60;
std::string quotedInMessage(std::string_view utf8);

// A string literal of the generated code that holds the text: Q + text + Q,
// with every Q doubled, every line break (CR LF, or a lone CR or LF) written
// as Q + " & vbCrLf & " + Q, and any other control character but the tab as
// Q + " & Chr(n) & " + Q. The literal always stays on one line.
std::string vbStringLiteral(std::string_view text);

// The text that the inside of such a literal (without its outer quotes)
// stands for: the exact inverse. Line breaks come back as CR LF; a lone Q,
// which no literal holds, is kept as it is.
std::string vbStringText(std::string_view inside);

} // namespace veltrane
