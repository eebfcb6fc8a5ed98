/*
 * A LineList takes one of two forms: a shared text with the count of its bytes that belong to the
 * list, split into the shared vector lines_ only when read() first needs it, or that vector alone
 * once the list has changed. read() keeps both, so an unchanged list can still compare its bytes.
 * write() drops the text and gives the list a vector of its own. Every changing member goes
 * through write(), so copies made before a change keep the old lines.
 */
#include "line_list.h"

#include "text.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace veltrane {

LineList LineList::ofText(std::shared_ptr<const std::string> text, std::size_t length)
{
    LineList list;
    // A null text or a length of 0 leaves the list empty; a length past the text is cut to it, so
    // 100 on a 40-byte text keeps 40.
    if (text && length > 0) {
        list.length_ = std::min(length, text->size());
        list.text_ = std::move(text);
    }
    return list;
}

bool LineList::sameLines(const LineList &other) const
{
    const auto text = [](const LineList &list) {
        return std::string_view(*list.text_).substr(0, list.length_);
    };
    // Only a byte match returns early; unequal bytes still go on to the line walk.
    if (text_ && other.text_ && text(*this) == text(other))
        return true;
    // One line after another from either form, as the lists would read them.
    struct Lines {
        const std::vector<std::string> *split = nullptr;
        std::size_t index = 0;
        LineCursor cursor{{}};
        std::optional<std::string_view> next()
        {
            if (!split)
                return cursor.next();
            if (index == split->size())
                return std::nullopt;
            return std::string_view((*split)[index++]);
        }
    };
    const auto lines = [&](const LineList &list) {
        return list.text_ && !list.lines_ ? Lines{nullptr, 0, LineCursor(text(list))}
                                          : Lines{&list.read()};
    };
    Lines a = lines(*this);
    Lines b = lines(other);
    for (;;) {
        const auto one = a.next();
        const auto two = b.next();
        if (!one || !two)
            return !one && !two;
        if (*one != *two)
            return false;
    }
}

const std::vector<std::string> &LineList::read() const
{
    static const std::vector<std::string> none;
    // The text is split once into the mutable lines_, which later reads, and copies made
    // afterwards, share.
    if (text_ && !lines_) {
        lines_ = std::make_shared<std::vector<std::string>>(
            splitLines(std::string_view(*text_).substr(0, length_)));
    }
    return lines_ ? *lines_ : none;
}

std::vector<std::string> &LineList::write()
{
    // This splits a text not read yet, so dropping text_ loses no line.
    read();
    // Changed, the list is no longer its text.
    text_.reset();
    length_ = 0;
    // No vector yet means an empty list. A vector still shared with copies is copied, so they keep
    // the old lines.
    if (!lines_)
        lines_ = std::make_shared<std::vector<std::string>>();
    else if (lines_.use_count() > 1)
        lines_ = std::make_shared<std::vector<std::string>>(*lines_);
    return *lines_;
}

void LineList::clear()
{
    lines_.reset();
    text_.reset();
    length_ = 0;
}

bool LineList::removeRuns(const std::vector<std::pair<std::size_t, std::size_t>> &runs)
{
    const std::size_t size = count();
    std::size_t next = 0;
    for (const auto &[first, count] : runs) {
        // first < next refuses runs out of order or overlapping. count > size - first is written
        // this way, not as first + count > size, so a huge count cannot wrap around.
        if (first < next || first > size || count > size - first)
            return false;
        next = first + count;
    }
    if (runs.empty())
        return true;

    // The runs are checked first, so a refusal neither copies the lines nor drops the text.
    auto &lines = write();
    // Lines before the first run stay where they are.
    std::size_t kept = runs.front().first;
    // A line moved onto itself would lose its text.
    const auto keep = [&](std::size_t from, std::size_t to) {
        if (kept != from) {
            std::move(lines.begin() + static_cast<std::ptrdiff_t>(from),
                      lines.begin() + static_cast<std::ptrdiff_t>(to),
                      lines.begin() + static_cast<std::ptrdiff_t>(kept));
        }
        kept += to - from;
    };
    next = kept;
    for (const auto &[first, count] : runs) {
        keep(next, first);
        next = first + count;
    }
    keep(next, lines.size());
    lines.resize(kept);
    return true;
}

void LineList::append(const LineList &other)
{
    const std::vector<std::string> &more = other.read();
    if (more.empty())
        return;
    if (&other == this) {
        // `more` is this list's own lines, which the insertion moves.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const std::vector<std::string> copy = more;
        auto &lines = write();
        lines.insert(lines.end(), copy.begin(), copy.end());
        return;
    }
    // Should the two share their lines, ours are copied first and `more` stays.
    auto &lines = write();
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace veltrane
