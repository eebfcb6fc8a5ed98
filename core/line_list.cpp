#include "line_list.h"

#include "text.h"

#include <algorithm>
#include <stdexcept>

namespace veltrane {

LineList LineList::ofText(std::shared_ptr<const std::string> text, std::size_t length)
{
    LineList list;
    if (text && length > 0) {
        list.length_ = std::min(length, text->size());
        list.text_ = std::move(text);
    }
    return list;
}

void LineList::splitText() const
{
    lines_ = splitLines(std::string_view(*text_).substr(0, length_));
    text_.reset();
    length_ = 0;
}

void LineList::removeAt(std::size_t index)
{
    auto &lines = split();
    if (index >= lines.size())
        throw std::out_of_range("LineList::removeAt");
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
}

void LineList::clear()
{
    lines_.clear();
    text_.reset();
    length_ = 0;
}

void LineList::removeRuns(const std::vector<std::pair<std::size_t, std::size_t>> &runs)
{
    split();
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
    const auto &more = other.split();
    split().insert(lines_.end(), more.begin(), more.end());
}

} // namespace veltrane
