#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// A text the user reads, marked for lupdate, which knows these two as
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP3 (translations/CMakeLists.txt):
// the context, which groups the texts of one area for the translator, and
// the English words, with %1, %2 ... where the arguments stand, so that a
// translation may put them in another order. The core has no Qt: the layer
// that shows a text translates it (platform/language.h).
#define VELTRANE_TR(context, english) (::veltrane::TextSource{context, english, nullptr})
// A text whose words depend on a count (given with UserText::count): the
// English for any count but one, then for a count of one; %n stands for
// the count itself.
#define VELTRANE_TR_N(context, english, one) (::veltrane::TextSource{context, english, one})

namespace veltrane {

class UserText;

// Where a text comes from, as VELTRANE_TR gives it. The words are UTF-8.
struct TextSource {
    const char *context = nullptr;
    const char *english = nullptr;
    const char *one = nullptr; // a counted text's English for a count of one

    template <class A> UserText arg(A &&argument) const;
    UserText count(std::int64_t n) const;
};

// A text for the user, kept as its source and its arguments until it is
// shown, so that it can be shown in the user's language; english() is its
// words in English, for whoever has no translation at hand. An argument is a
// text in its turn, translated with it, or a name as it stands (a file, a
// path, a number), which no translation touches.
class UserText {
public:
    enum class Kind {
        Verbatim,   // shown as it stands
        Translated, // a source with its arguments
        Number,     // a count, in digits grouped as the language groups them
        Joined,     // whole sentences or lines one after another
    };

    UserText() = default;
    UserText(TextSource source) : kind_(Kind::Translated), source_(source) {} // NOLINT
    static UserText verbatim(std::string text);
    static UserText number(std::uint64_t n);
    // Texts one after another, each translated on its own: whole sentences,
    // or the lines of a list, never the pieces of one sentence.
    static UserText joined(std::vector<UserText> parts);

    // The next argument: %1 first, then %2 ... A string stands as it is.
    UserText arg(UserText text) &&;
    UserText arg(std::string verbatim) &&;
    UserText arg(const char *verbatim) && { return std::move(*this).arg(std::string(verbatim)); }
    UserText arg(std::size_t number) &&;
    template <class A> UserText arg(A &&argument) const &
    {
        return UserText(*this).arg(std::forward<A>(argument));
    }
    // The count that chooses the words and stands for %n.
    UserText count(std::int64_t n) &&;
    UserText count(std::int64_t n) const & { return UserText(*this).count(n); }

    // This text, then `more` (a whole sentence or line of its own).
    UserText &operator+=(UserText more);

    std::string english() const;
    bool empty() const;

    // For the layer that translates it.
    Kind kind() const { return kind_; }
    const TextSource &source() const { return source_; }
    const std::string &verbatimText() const { return verbatim_; }
    const std::vector<UserText> &arguments() const { return parts_; } // or the parts joined
    std::int64_t countOf() const { return count_; }                   // -1: none
    std::uint64_t numberOf() const { return number_; }

    // The same words: their English is the same.
    friend bool operator==(const UserText &a, const UserText &b)
    {
        return a.english() == b.english();
    }
    // Its English is these words.
    friend bool operator==(const UserText &text, std::string_view english)
    {
        return text.english() == english;
    }
    friend std::ostream &operator<<(std::ostream &out, const UserText &text);

private:
    Kind kind_ = Kind::Verbatim;
    TextSource source_;
    std::string verbatim_;
    std::vector<UserText> parts_;
    std::int64_t count_ = -1;
    std::uint64_t number_ = 0;
};

inline UserText operator+(UserText first, UserText second)
{
    first += std::move(second);
    return first;
}

template <class A> UserText TextSource::arg(A &&argument) const
{
    return UserText(*this).arg(std::forward<A>(argument));
}

inline UserText TextSource::count(std::int64_t n) const
{
    return UserText(*this).count(n);
}

// The words with each %1 ... %99 replaced by its argument and %n by the
// count (when there is one, not below 0), in one pass, so that an argument
// that holds "%2" stays as it is. A number beyond the arguments stays too.
std::string placeArguments(std::string_view words, const std::vector<std::string> &arguments,
                           std::int64_t count = -1);

// The English of a count, its digits grouped by thousands: "1,998,950".
std::string groupedDigits(std::uint64_t n);

// Lines of a message, each after `lead` on a line of its own: the first
// `shown` of them, and a last line that counts the others ("... and 12 more").
inline constexpr std::size_t MaxListedLines = 10;
UserText listedInMessage(const std::vector<UserText> &lines, std::string_view lead,
                         std::size_t shown = MaxListedLines);
UserText listedInMessage(const std::vector<std::string> &names, std::string_view lead,
                         std::size_t shown = MaxListedLines);

// Texts as a sentence names them: "a", "a and b", "a, b and c".
UserText joinedWithAnd(std::vector<UserText> items);
// Names as they stand, so named.
UserText joinedWithAnd(const std::vector<std::string> &names);

} // namespace veltrane
