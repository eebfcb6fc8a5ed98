#pragma once

// What the fuzz targets share: a reader that turns the fuzzer's bytes into
// answers, the check that a generated line is sound code, and the way a
// target reports a broken promise (it aborts, which both libFuzzer and the
// corpus replay count as a finding).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace veltrane::fuzz {

[[noreturn]] inline void broken(const char *promise, std::string_view detail = {})
{
    std::fprintf(stderr, "Broken promise: %s\n  %.*s\n", promise, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

inline void expect(bool holds, const char *promise, std::string_view detail = {})
{
    if (!holds)
        broken(promise, detail);
}

// Reads the fuzzer's bytes front to back; past the end every read gives 0 or
// the empty text, so that any input is a valid sequence of answers.
class Input {
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::size_t left() const { return empty() ? 0 : size_ - pos_; }

    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }

    // A text of up to `longest` bytes: a length byte, then the bytes.
    std::string text(std::size_t longest = 255)
    {
        const std::size_t n = std::min<std::size_t>(byte() % (longest + 1), left());
        std::string out(reinterpret_cast<const char *>(data_ + pos_), n);
        pos_ += n;
        return out;
    }

    std::string rest()
    {
        std::string out(reinterpret_cast<const char *>(data_ + pos_), left());
        pos_ = size_;
        return out;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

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

} // namespace veltrane::fuzz
