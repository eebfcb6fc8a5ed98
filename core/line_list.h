#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace veltrane {

// An ordered list of text lines, indexed from 0. Lines are kept as the bytes
// they were read or built with (8-bit text in the Windows code page).
class LineList {
public:
    LineList() = default;
    LineList(std::initializer_list<std::string> lines) : lines_(lines) {}
    explicit LineList(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::string &at(std::size_t index) const { return lines_.at(index); }
    void replace(std::size_t index, std::string line) { lines_.at(index) = std::move(line); }
    void removeAt(std::size_t index);
    // Removes runs of lines, each given as (first, count), in one pass; the
    // runs stand in ascending order and apart.
    void removeRuns(const std::vector<std::pair<std::size_t, std::size_t>> &runs);
    void clear() { lines_.clear(); }
    std::size_t count() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    void append(const LineList &other);

    const std::vector<std::string> &lines() const { return lines_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    friend bool operator==(const LineList &, const LineList &) = default;

private:
    std::vector<std::string> lines_;
};

} // namespace veltrane
