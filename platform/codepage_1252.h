#pragma once

#include "system.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

// Windows-1252, the code page of the template and result files off Windows.
// Plain C++: Qt's converters do not offer it. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for U+0081 and so on,
// so that every byte read from a file survives the way back.
namespace cp1252 {

char32_t toUnicode(unsigned char byte);
std::optional<unsigned char> fromUnicode(char32_t character);

// Code-page bytes to UTF-8.
std::string decode(std::string_view bytes);

// UTF-8 to code-page bytes; refuses the first character the code page cannot
// hold, naming it.
Expected<std::string, UserText> encode(std::string_view utf8);

} // namespace cp1252

// The next character of UTF-8 text from `pos`, which moves past it. A byte
// that starts no valid sequence gives U+FFFD.
char32_t nextUtf8Character(std::string_view utf8, std::size_t &pos);
void appendUtf8(std::string &out, char32_t character);

// `The character "✓" (U+2713) cannot be written in the Windows code page (Windows-1252). ...`
UserText unencodableCharacterMessage(char32_t character, std::string_view codePageName);

} // namespace veltrane
