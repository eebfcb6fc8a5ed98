#pragma once

#include "system.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace veltrane::testing {

// Files held in memory under their backslash paths; "~" is the work drive.
// Its code page is Latin-1: a character past U+00FF cannot be held; the
// tests that need the real one use the platform layer instead. Listed
// names are UTF-8.
class MemorySystem : public System {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, std::vector<std::string>> folders; // listing, in order given
    std::string currentDrive() override { return "~"; }

    Expected<std::string, ReadError> readFile(const std::string &path) override
    {
        const auto it = files.find(path);
        if (it == files.end())
            return Unexpected(
                ReadError{ReadError::Kind::Missing, UserText::verbatim("the file does not exist")});
        return it->second;
    }

    std::vector<std::string> listFiles(const std::string &folder) override
    {
        const std::string key = folderKey(folder);
        listed.push_back(key);
        const auto it = folders.find(key);
        return it == folders.end() ? std::vector<std::string>{} : it->second;
    }

    bool folderExists(const std::string &path) override
    {
        return folders.count(folderKey(path)) > 0;
    }

    // The file system reads two backslashes in a row as one.
    static std::string folderKey(const std::string &folder)
    {
        std::string key;
        for (const char c : folder) {
            if (!(c == '\\' && !key.empty() && key.back() == '\\'))
                key += c;
        }
        return key;
    }

    // As a UTF-8 file system counts Latin-1 text: a byte past ASCII takes two.
    std::size_t fileNameLength(const std::string &name) override
    {
        return name.size() + static_cast<std::size_t>(std::count_if(
                                 name.begin(), name.end(), [](char c) { return c & 0x80; }));
    }
    std::string displayPath(const std::string &path) override { return path; }
    Expected<std::string, UserText> toCodePage(const std::string &utf8) override
    {
        std::string bytes;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            const bool latin1 = (byte == 0xC2 || byte == 0xC3) && i + 1 < utf8.size();
            if (byte < 0x80) {
                bytes += utf8[i];
            } else if (latin1) {
                bytes += static_cast<char>(((byte & 0x03) << 6) | (utf8[++i] & 0x3F));
            } else {
                std::size_t end = i + 1;
                while (end < utf8.size() && (utf8[end] & 0xC0) == 0x80)
                    ++end;
                return Unexpected(UserText::verbatim("\"" + utf8.substr(i, end - i) +
                                                     "\" is not in the code page"));
            }
        }
        return bytes;
    }
    std::string fromCodePage(std::string_view bytes) override
    {
        std::string utf8;
        for (const char c : bytes) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                utf8 += c;
            } else {
                utf8 += static_cast<char>(0xC0 | (byte >> 6));
                utf8 += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return utf8;
    }

    // Latin-1 holds no invisible character but the controls.
    std::string visibleName(const std::string &utf8) override
    {
        std::string shown;
        for (std::size_t i = 0; i < utf8.size(); ++i) {
            const auto byte = static_cast<unsigned char>(utf8[i]);
            // A character's code where it may be a control, else none.
            unsigned code = 0x100;
            if (byte < 0x80)
                code = byte;
            else if (byte == 0xC2 && i + 1 < utf8.size())
                code = static_cast<unsigned char>(utf8[i + 1]);
            if (code < 0x20 || (code >= 0x7F && code <= 0x9F)) {
                const char digits[] = "0123456789ABCDEF";
                shown += std::string("\\x") + digits[code >> 4] + digits[code & 0xF];
                i += byte == 0xC2 ? 1 : 0;
            } else {
                shown += utf8[i];
            }
        }
        return shown;
    }

    std::vector<std::string> listed;
};

} // namespace veltrane::testing
