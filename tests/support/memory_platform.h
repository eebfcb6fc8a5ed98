#pragma once

#include "messages.h"
#include "platform.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace veltrane::testing {

// Files held in memory under their backslash paths; "~" is the work drive.
// Text is Windows-1252 bytes; the tests that need a real code page use the
// platform library instead.
class MemoryPlatform : public Platform {
public:
    std::map<std::string, std::string> files;
    std::map<std::string, std::vector<std::string>> folders;  // listing, in order given
    std::vector<std::string> opened;

    std::string currentDrive() override { return "~"; }

    ReadResult readFile(const std::string &path) override
    {
        const auto it = files.find(path);
        if (it == files.end())
            return {false, {}, "the file does not exist"};
        return {true, it->second, {}};
    }

    std::vector<std::string> listFiles(const std::string &folder) override
    {
        // The file system reads two backslashes in a row as one.
        std::string key;
        for (const char c : folder) {
            if (!(c == '\\' && !key.empty() && key.back() == '\\'))
                key += c;
        }
        listed.push_back(key);
        const auto it = folders.find(key);
        return it == folders.end() ? std::vector<std::string>{} : it->second;
    }

    bool fileExists(const std::string &path) override { return files.count(path) > 0; }
    std::string displayPath(const std::string &path) override { return path; }
    EncodeResult toCodePage(const std::string &utf8) override { return {true, utf8, {}}; }
    std::string fromCodePage(const std::string &bytes) override { return bytes; }

    std::vector<std::string> listed;
};

class RecordingMessages : public MessageSink {
public:
    std::vector<Message> shown;       // questions too, with the question icon
    std::vector<bool> replies;        // to the questions in turn; No when they run out
    void show(const Message &message) override { shown.push_back(message); }
    bool ask(const std::string &question) override
    {
        shown.push_back({question, MessageIcon::Question});
        const bool yes = !replies.empty() && replies.front();
        if (!replies.empty())
            replies.erase(replies.begin());
        return yes;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto &m : shown)
            out.push_back(m.text);
        return out;
    }
};

} // namespace veltrane::testing
