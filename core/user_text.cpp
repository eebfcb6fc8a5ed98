/*
 * Builds texts for the user of four kinds (verbatim words, a number, a translated source with its
 * arguments and count, and whole texts joined one after another) and renders their English.
 * english() recurses through arguments and joined parts, and placeArguments fills %1 to %99 and %n
 * in a single pass. The list helpers combine texts through operator+= and translated sources,
 * which stay untranslated until they are shown.
 */
#include "user_text.h"

#include <ostream>

namespace veltrane {

// The kind stays the default, Verbatim.
UserText UserText::verbatim(std::string text)
{
    UserText out;
    out.verbatim_ = std::move(text);
    return out;
}

UserText UserText::number(std::uint64_t n)
{
    UserText out;
    out.kind_ = Kind::Number;
    out.number_ = n;
    return out;
}

UserText UserText::joined(std::vector<UserText> parts)
{
    UserText out;
    out.kind_ = Kind::Joined;
    out.parts_ = std::move(parts);
    return out;
}

UserText UserText::arg(UserText text) &&
{
    // For a translated text, parts_ holds the arguments in order, %1 first.
    parts_.push_back(std::move(text));
    return std::move(*this);
}

UserText UserText::arg(std::string verbatim) &&
{
    return std::move(*this).arg(UserText::verbatim(std::move(verbatim)));
}

UserText UserText::arg(std::size_t number) &&
{
    // The number becomes verbatim decimal digits, not a Number text, so 1998950 is shown as
    // "1998950", without grouping.
    return std::move(*this).arg(std::to_string(number));
}

UserText UserText::count(std::int64_t n) &&
{
    count_ = n;
    return std::move(*this);
}

UserText &UserText::operator+=(UserText more)
{
    // An empty side adds nothing, so starting from an empty text, += of one text yields that text
    // itself rather than a one-part join.
    if (more.empty())
        return *this;
    if (empty()) {
        *this = std::move(more);
        return *this;
    }
    // A text that is not joined is wrapped as the first part, so it keeps its own arguments.
    if (kind_ != Kind::Joined)
        *this = joined({std::move(*this)});
    // A joined addition is flattened into this text's parts, so joins stay one level deep.
    if (more.kind_ == Kind::Joined) {
        for (auto &part : more.parts_)
            parts_.push_back(std::move(part));
    } else {
        parts_.push_back(std::move(more));
    }
    return *this;
}

bool UserText::empty() const
{
    switch (kind_) {
    case Kind::Verbatim:
        return verbatim_.empty();
    case Kind::Joined:
        for (const auto &part : parts_) {
            if (!part.empty())
                return false;
        }
        return true;
    case Kind::Translated:
        // A translated text with a null or empty English is empty, whatever its arguments.
        return !source_.english || !*source_.english;
    case Kind::Number:
        // A number, zero included, is never empty.
        break;
    }
    return false;
}

std::string UserText::english() const
{
    switch (kind_) {
    case Kind::Verbatim:
        return verbatim_;
    case Kind::Number:
        return groupedDigits(number_);
    case Kind::Joined: {
        std::string out;
        for (const auto &part : parts_)
            out += part.english();
        return out;
    }
    case Kind::Translated:
        break;
    }
    std::vector<std::string> arguments;
    arguments.reserve(parts_.size());
    for (const auto &argument : parts_)
        arguments.push_back(argument.english());
    // A count of exactly 1 with a singular form chooses it; otherwise the English form is used,
    // and a null source gives "".
    const char *words = count_ == 1 && source_.one ? source_.one : source_.english;
    return placeArguments(words ? words : "", arguments, count_);
}

std::ostream &operator<<(std::ostream &out, const UserText &text)
{
    return out << text.english();
}

std::string placeArguments(std::string_view words, const std::vector<std::string> &arguments,
                           std::int64_t count)
{
    std::string out;
    out.reserve(words.size());
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        // A % that is the last character is copied as it stands.
        if (c != '%' || i + 1 == words.size()) {
            out += c;
            continue;
        }
        // Without a count (-1), "%n" finds no digits below, so both characters are copied as they
        // stand.
        if (words[i + 1] == 'n' && count >= 0) {
            out += std::to_string(count);
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        std::size_t number = 0;
        // At most two digits are read: "%123" takes argument 12, followed by a literal "3".
        while (end < words.size() && end < i + 3 && digit(words[end]))
            number = number * 10 + static_cast<std::size_t>(words[end++] - '0');
        // For %0, for a % without digits, or for a number beyond the arguments, only the % is
        // copied here, and the following characters are copied on later passes.
        if (end == i + 1 || number == 0 || number > arguments.size()) {
            out += c;
            continue;
        }
        out += arguments[number - 1];
        // The scan resumes after the digits, so an inserted argument is never scanned again.
        i = end - 1;
    }
    return out;
}

std::string groupedDigits(std::uint64_t n)
{
    std::string digits = std::to_string(n);
    // Commas are inserted from the right: "1998950" becomes "1998,950" at 4, then "1,998,950" at
    // 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, ",");
    return digits;
}

UserText listedInMessage(const std::vector<UserText> &lines, std::string_view lead,
                         std::size_t shown)
{
    UserText out;
    // Each line starts with a line break and the lead, so the result itself begins with a line
    // break.
    const UserText start = UserText::verbatim("\n" + std::string(lead));
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i)
        out += start + lines[i];
    if (lines.size() > shown) {
        const std::size_t more = lines.size() - shown;
        // Of 13 lines with 10 shown, the last line reads "... and 3 more".
        out += start + VELTRANE_TR_N("Lists", "... and %n more", "... and %n more")
                           .count(static_cast<std::int64_t>(more));
    }
    return out;
}

UserText listedInMessage(const std::vector<std::string> &names, std::string_view lead,
                         std::size_t shown)
{
    std::vector<UserText> lines;
    lines.reserve(names.size());
    for (const auto &name : names)
        lines.push_back(UserText::verbatim(name));
    return listedInMessage(lines, lead, shown);
}

UserText joinedWithAnd(std::vector<UserText> items)
{
    // No items give an empty verbatim text.
    if (items.empty())
        return {};
    UserText out = std::move(items.front());
    for (std::size_t i = 1; i < items.size(); ++i) {
        // Items fold from the left into %1, and only the last join uses "and": a, b, c gives "a,
        // b", then "a, b and c". A single item is returned as it is.
        out = (i + 1 == items.size() ? VELTRANE_TR("Lists", "%1 and %2")
                                     : VELTRANE_TR("Lists", "%1, %2"))
                  .arg(std::move(out))
                  .arg(std::move(items[i]));
    }
    return out;
}

UserText joinedWithAnd(const std::vector<std::string> &names)
{
    std::vector<UserText> items;
    items.reserve(names.size());
    for (const auto &name : names)
        items.push_back(UserText::verbatim(name));
    return joinedWithAnd(std::move(items));
}

} // namespace veltrane
