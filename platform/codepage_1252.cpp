/*
 * Converts between Windows-1252 bytes and UTF-8 text. toUnicode and fromUnicode map single
 * characters through the table for 0x80 to 0x9F and map every other byte to itself. decode and
 * encode walk whole strings with them, and nextUtf8Character and appendUtf8 handle the UTF-8 side.
 * encode stops at the first character fromUnicode cannot map and returns the message built by
 * unencodableCharacterMessage.
 */
#include "codepage_1252.h"

#include "text.h"

#include <array>
#include <cstdio>

namespace veltrane {

namespace {

// 0x80 to 0x9F; every other byte is the character of the same number.
constexpr std::array<char16_t, 32> High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

char32_t cp1252::toUnicode(unsigned char byte)
{
    // Only these 32 bytes differ from their own number; 0xE9, for example, falls through and
    // returns U+00E9.
    if (byte >= 0x80 && byte <= 0x9F)
        return High[byte - 0x80];
    return byte;
}

std::optional<unsigned char> cp1252::fromUnicode(char32_t character)
{
    // These ranges map to themselves and are checked before the table, so most text needs no
    // search; a character from 0x80 to 0x9F is found only if the table holds it.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<unsigned char>(character);
    // A linear search of the 32 entries, where index i stands for byte 0x80 + i.
    for (std::size_t i = 0; i < High.size(); ++i) {
        if (High[i] == character)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::string cp1252::decode(std::string_view bytes)
{
    // The files are nearly all ASCII, the same bytes in UTF-8: runs of it
    // are copied whole, and only the other bytes converted one by one.
    std::string out;
    out.reserve(bytes.size());
    std::size_t at = 0;
    // Each pass copies the run up to the position findNonAscii gives, then converts the one byte
    // there, if any; 0xE9, for example, becomes U+00E9 and is appended as C3 A9.
    while (at < bytes.size()) {
        const std::size_t high = findNonAscii(bytes, at);
        out.append(bytes.substr(at, high - at));
        at = high;
        if (at < bytes.size())
            appendUtf8(out, toUnicode(static_cast<unsigned char>(bytes[at++])));
    }
    return out;
}

Expected<std::string, UserText> cp1252::encode(std::string_view utf8)
{
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t character = nextUtf8Character(utf8, pos);
        const auto byte = fromUnicode(character);
        if (!byte)
            return Unexpected(unencodableCharacterMessage(character, "Windows-1252"));
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

char32_t nextUtf8Character(std::string_view utf8, std::size_t &pos)
{
    constexpr char32_t Invalid = 0xFFFD;
    const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    // The lead byte is consumed before anything else, so an invalid lead costs exactly one byte
    // and the caller's loop always advances; pos must be below utf8.size().
    const unsigned char lead = byteAt(pos++);
    if (lead < 0x80)
        return lead;

    int following = 0;
    char32_t character = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        following = 1;
        character = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        following = 2;
        character = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        following = 3;
        character = lead & 0x07;
        smallest = 0x10000;
    } else {
        return Invalid;
    }
    for (int i = 0; i < following; ++i) {
        // A missing or non-continuation byte ends the sequence early, and pos stays on that byte
        // so it is read again as the start of the next character.
        if (pos >= utf8.size() || (byteAt(pos) & 0xC0) != 0x80)
            return Invalid;
        character = (character << 6) | (byteAt(pos++) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no characters.
    if (character < smallest || character > 0x10FFFF ||
        (character >= 0xD800 && character <= 0xDFFF))
        return Invalid;
    return character;
}

void appendUtf8(std::string &out, char32_t character)
{
    const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
    // Expects a value no greater than 0x10FFFF; U+00E9, for example, is written as C3 A9 and
    // U+2713 as E2 9C 93.
    if (character < 0x80) {
        put(character);
    } else if (character < 0x800) {
        put(0xC0 | (character >> 6));
        put(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        put(0xE0 | (character >> 12));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    } else {
        put(0xF0 | (character >> 18));
        put(0x80 | ((character >> 12) & 0x3F));
        put(0x80 | ((character >> 6) & 0x3F));
        put(0x80 | (character & 0x3F));
    }
}

UserText unencodableCharacterMessage(char32_t character, std::string_view codePageName)
{
    char code[16];
    // %04X pads to four hex digits and grows beyond that, so 0x2713 gives "U+2713" and 0x1F600
    // gives "U+1F600"; 16 bytes hold any char32_t.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    std::string shown;
    appendUtf8(shown, character);
    return VELTRANE_TR("Files", "The character \"%1\" (%2) cannot be written in the Windows code "
                                "page (%3). Pls replace it.")
        .arg(shown)
        .arg(std::string(code))
        .arg(std::string(codePageName));
}

} // namespace veltrane
