#include "line_list.h"

#include <algorithm>
#include <stdexcept>

namespace veltrane {

void LineList::removeAt(std::size_t index)
{
    if (index >= lines_.size())
        throw std::out_of_range("LineList::removeAt");
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

void LineList::removeRuns(const std::vector<std::pair<std::size_t, std::size_t>> &runs)
{
    // Lines before the first run stay where they are.
    std::size_t kept = runs.empty() ? lines_.size() : runs.front().first;
    std::size_t next = kept;
    // A line moved onto itself would lose its text.
    const auto keep = [&](std::size_t from, std::size_t to) {
        if (kept != from) {
            std::move(lines_.begin() + static_cast<std::ptrdiff_t>(from),
                      lines_.begin() + static_cast<std::ptrdiff_t>(to),
                      lines_.begin() + static_cast<std::ptrdiff_t>(kept));
        }
        kept += to - from;
    };
    for (const auto &[first, count] : runs) {
        if (first < next || first > lines_.size() || count > lines_.size() - first)
            throw std::out_of_range("LineList::removeRuns");
        next = first + count;
    }
    next = kept;
    for (const auto &[first, count] : runs) {
        keep(next, first);
        next = first + count;
    }
    keep(next, lines_.size());
    lines_.resize(kept);
}

void LineList::append(const LineList &other)
{
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
}

} // namespace veltrane
