#include "names.h"

#include "text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace veltrane {

std::optional<std::string> badNameCharacter(const std::string &text, NameUse use)
{
    const std::string_view refused = use == NameUse::FileName ? "\"<>|*?:/\\" : "\"<>|*?";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r' || c == '\n')
            return std::string("a line break");
        if (byte < 32 || byte == 127)
            return "a control character (code " + std::to_string(byte) + ")";
        if (c == Q)
            return std::string("a quotation mark");
        if (refused.find(c) != std::string_view::npos)
            return "the character " + (Q + std::string(1, c) + Q);
    }
    return std::nullopt;
}

namespace {

// CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9 name devices, with or without
// an extension; Windows counts the superscript digits 1, 2 and 3 as digits.
std::string deviceBase(const std::string &name)
{
    std::string base = name.substr(0, name.find('.'));
    while (!base.empty() && base.back() == ' ')
        base.pop_back();
    std::transform(base.begin(), base.end(), base.begin(), [](unsigned char c) {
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
    if (base.size() != 4 || !(startsWith(base, "COM") || startsWith(base, "LPT")))
        return false;
    const char digit = base[3];
    // Windows-1252 bytes of the superscripts one, two and three.
    return (digit >= '1' && digit <= '9') || digit == '\xB9' || digit == '\xB2' || digit == '\xB3';
}

} // namespace

std::optional<std::string> programNameProblem(
    const std::string &name, const std::string &shown,
    const std::function<std::size_t(const std::string &)> &storedLength)
{
    if (name.empty())
        return std::string("The program's name is empty");
    const std::string head = "The program's name " + quotedInMessage(shown) +
                             " cannot be used as a file name";
    if (auto bad = badNameCharacter(name, NameUse::FileName)) {
        return head + ": it holds " + *bad + ", which Windows does not allow in file names";
    }
    if (name.back() == ' ' || name.back() == '.')
        return head + ": it ends with a blank or a point";
    if (isReservedDeviceName(name)) {
        return head + ": Windows reserves " + deviceBase(shown) + " for a device";
    }
    if (storedLength(name) > MaxProgramNameLength) {
        return "The program's name is too long to be used as a file name: it may have at most " +
               std::to_string(MaxProgramNameLength) +
               " characters, and a letter outside A to Z may count as two";
    }
    return std::nullopt;
}

} // namespace veltrane
