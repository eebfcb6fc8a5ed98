/*
 * Checks names the user types before they become file or folder names on Windows. badNameCharacter
 * scans a name byte by byte and reports the first character Windows refuses, in words that
 * complete a message. programNameProblem runs a fixed order of checks on a program name and
 * returns the first failure, or nothing. The two helpers in the anonymous namespace reduce a name
 * to its device part and test it against the names Windows keeps for devices.
 */
#include "names.h"

#include "text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace veltrane {

// The words follow "holds" in every message that names the character.
std::optional<UserText> badNameCharacter(const std::string &text, NameUse use)
{
    // Only file names also refuse the colon and both slashes, which a device folder path needs.
    const std::string_view refused = use == NameUse::FileName ? "\"<>|*?:/\\" : "\"<>|*?";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Line breaks are tested before the control range that holds them, so they get their own
        // words.
        if (c == '\r' || c == '\n')
            return UserText(VELTRANE_TR("Names", "a line break"));
        // A tab, byte 9, gives "a control character (code 9)". Bytes from 128 up pass this test.
        if (byte < 32 || byte == 127)
            return VELTRANE_TR("Names", "a control character (code %1)").arg(std::size_t{byte});
        if (c == Q)
            return UserText(VELTRANE_TR("Names", "a quotation mark"));
        if (refused.find(c) != std::string_view::npos)
            return VELTRANE_TR("Names", "the character %1").arg(Q + std::string(1, c) + Q);
    }
    return std::nullopt;
}

namespace {

// CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, with or without
// an extension; Windows counts the superscript digits 1, 2 and 3 as digits.
std::string deviceBase(const std::string &name)
{
    // Everything from the first point on is dropped, then trailing blanks: "com1 .txt" gives
    // "COM1"; a name with no point keeps all of it.
    std::string base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) {
        // Only ASCII is upper-cased, so the superscript bytes reach the digit test unchanged.
        return static_cast<char>(c < 128 ? std::toupper(c) : c);
    });
    return base;
}

bool isReservedDeviceName(const std::string &name)
{
    const std::string base = deviceBase(name);
    static const std::array<std::string_view, 4> devices{"CON", "PRN", "AUX", "NUL"};
    if (std::find(devices.begin(), devices.end(), base) != devices.end())
        return true;
    // The name must have exactly four characters, so "COM10" is no device.
    if (base.size() != 4 || !(startsWith(base, "COM") || startsWith(base, "LPT")))
        return false;
    const char digit = base[3];
    // Windows-1252 bytes of the superscripts one, two and three.
    return (digit >= '1' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
}

} // namespace

std::optional<UserText> programNameProblem(
    const std::string &name, const std::string &shown,
    const std::function<std::size_t(const std::string &)> &storedLength)
{
    if (name.empty())
        return UserText(VELTRANE_TR("Names", "The program's name is empty"));
    const std::string quoted = quotedInMessage(shown);
    if (auto bad = badNameCharacter(name, NameUse::FileName)) {
        return VELTRANE_TR("Names", "The program's name %1 cannot be used as a file name: it "
                                    "holds %2, which Windows does not allow in file names")
            .arg(quoted)
            .arg(std::move(*bad));
    }
    if (name.back() == ' ' || name.back() == '.') {
        return VELTRANE_TR("Names", "The program's name %1 cannot be used as a file name: it "
                                    "ends with a blank or a point")
            .arg(quoted);
    }
    if (isReservedDeviceName(name)) {
        // The device is named from `shown`, as the user typed it.
        return VELTRANE_TR("Names", "The program's name %1 cannot be used as a file name: "
                                    "Windows reserves %2 for a device")
            .arg(quoted)
            .arg(deviceBase(shown));
    }
    // With the 14 bytes of AnswersFileEnding taken from 255, the limit is 241, counted the way
    // storedLength counts.
    if (storedLength(name) > MaxProgramNameLength) {
        return VELTRANE_TR("Names", "The program's name is too long to be used as a file name: "
                                    "it may have at most %1 characters, and a letter outside A "
                                    "to Z may count as two")
            .arg(MaxProgramNameLength);
    }
    return std::nullopt;
}

} // namespace veltrane
