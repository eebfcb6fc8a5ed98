#pragma once

#include "line_list.h"

#include <ostream>

namespace veltrane {

// Readable line lists in test failures.
inline void PrintTo(const LineList &list, std::ostream *os)
{
    *os << "{\n";
    for (const auto &line : list)
        *os << "  [" << line << "]\n";
    *os << "}";
}

} // namespace veltrane
