#pragma once

// What the fuzz targets share: a reader that turns the fuzzer's bytes into
// answers, the check that a generated line is sound code, and the way a
// target reports a broken promise (it aborts, which both libFuzzer and the
// corpus replay count as a finding).

#include "vb_lines.h"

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

using testing::isSoundLine;
using testing::withCrLf;

} // namespace veltrane::fuzz
