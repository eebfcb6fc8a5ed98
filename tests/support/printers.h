#pragma once

#include "line_list.h"
#include "user_text.h"

#include <ostream>
#include <string>
#include <vector>

namespace veltrane {

// Readable line lists in test failures.
inline void PrintTo(const LineList &list, std::ostream *os)
{
    *os << "{\n";
    for (const auto &line : list)
        *os << "  [" << line << "]\n";
    *os << "}";
}

// Texts as their English reads, for tests that compare the words.
inline std::vector<std::string> inEnglish(const std::vector<UserText> &texts)
{
    std::vector<std::string> words;
    words.reserve(texts.size());
    for (const auto &text : texts)
        words.push_back(text.english());
    return words;
}

} // namespace veltrane
