#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltrane {

// An ordered list of text lines, indexed from 0. Lines are kept as the bytes
// they were read or built with (8-bit text in the Windows code page).
//
// A list made from a file's text is split into lines only when it is first
// read, and copies share the text until then: choosing a template of tens of
// thousands of lines costs the reading of it, not a string per line. The
// splitting happens inside const members, so a list is for one thread.
class LineList {
public:
    LineList() = default;
    LineList(std::initializer_list<std::string> lines) : lines_(lines) {}
    explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    // The lines of the first `length` bytes of `text`, as splitLines gives them.
    static LineList ofText(std::shared_ptr<const std::string> text, std::size_t length);

    void add(std::string line) { split().push_back(std::move(line)); }
    const std::string &at(std::size_t index) const { return split().at(index); }
    void replace(std::size_t index, std::string line) { split().at(index) = std::move(line); }
    void removeAt(std::size_t index);
    // Removes runs of lines, each given as (first, count), in one pass; the
    // runs stand in ascending order and apart.
    void removeRuns(const std::vector<std::pair<std::size_t, std::size_t>> &runs);
    void clear();
    std::size_t count() const { return split().size(); }
    bool empty() const { return split().empty(); }
    void append(const LineList &other);

    const std::vector<std::string> &lines() const { return split(); }
    auto begin() const { return split().cbegin(); }
    auto end() const { return split().cend(); }

    friend bool operator==(const LineList &a, const LineList &b) { return a.lines() == b.lines(); }

private:
    std::vector<std::string> &split() const
    {
        if (text_)
            splitText();
        return lines_;
    }
    void splitText() const;

    mutable std::vector<std::string> lines_;
    // Text not split yet, and how much of it belongs to the list.
    mutable std::shared_ptr<const std::string> text_;
    mutable std::size_t length_ = 0;
};

} // namespace veltrane
