#include "line_list.h"

#include <stdexcept>

namespace veltrane {

void LineList::removeAt(std::size_t index)
{
    if (index >= lines_.size())
        throw std::out_of_range("LineList::removeAt");
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

void LineList::append(const LineList &other)
{
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
}

} // namespace veltrane
