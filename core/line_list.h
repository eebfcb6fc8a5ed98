#pragma once

#include "text.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltrane {

// An ordered list of text lines, indexed from 0. Lines are kept as the bytes
// they were read or built with (8-bit text in the Windows code page).
//
// Copies share their lines until one of them changes (copy on write), so
// that handing tens of thousands of lines from the state to the files to
// write costs nothing. A list made from a file's text is split into lines
// only when it is first read: choosing a template costs the reading of it,
// not a string per line. Both happen inside const members, so a list and its
// copies are for one thread.
class LineList {
public:
    LineList() = default;
    LineList(std::initializer_list<std::string> lines)
        : lines_(std::make_shared<std::vector<std::string>>(lines))
    {
    }
    explicit LineList(std::vector<std::string> lines)
        : lines_(std::make_shared<std::vector<std::string>>(std::move(lines)))
    {
    }
    // The lines of the first `length` bytes of `text`, as splitLines gives them.
    static LineList ofText(std::shared_ptr<const std::string> text, std::size_t length);

    void add(std::string line) { write().push_back(std::move(line)); }
    const std::string &at(std::size_t index) const { return read().at(index); }
    void replace(std::size_t index, std::string line) { write().at(index) = std::move(line); }
    // Removes runs of lines, each given as (first, count), in one pass; the
    // runs stand in ascending order and apart. False, and nothing removed,
    // when they do not, or a run reaches past the last line.
    bool removeRuns(const std::vector<std::pair<std::size_t, std::size_t>> &runs);
    void clear();
    std::size_t count() const { return read().size(); }
    bool empty() const { return read().empty(); }
    void append(const LineList &other);

    const std::vector<std::string> &lines() const { return read(); }
    // Each line in order, as a view; a list that is still its text is read
    // from the text, not split for it.
    template <class Visit> void forEachLine(Visit visit) const
    {
        if (text_ && !lines_) {
            LineCursor cursor(std::string_view(*text_).substr(0, length_));
            while (const auto line = cursor.next())
                visit(*line);
            return;
        }
        for (const std::string &line : read())
            visit(std::string_view(line));
    }
    auto begin() const { return read().cbegin(); }
    auto end() const { return read().cend(); }

    // Line by line. Lists made from texts, and not changed since, compare
    // their bytes first, and one not split yet is not split for it: finding
    // a file unchanged costs no copy of its lines.
    friend bool operator==(const LineList &a, const LineList &b) { return a.sameLines(b); }

private:
    bool sameLines(const LineList &other) const;
    const std::vector<std::string> &read() const;
    // The lines of this list alone, ready to be changed.
    std::vector<std::string> &write();

    mutable std::shared_ptr<std::vector<std::string>> lines_; // none: not split yet, or no lines
    // The text the list was made from, and how much of it belongs to the
    // list, until the list changes.
    std::shared_ptr<const std::string> text_;
    std::size_t length_ = 0;
};

} // namespace veltrane
