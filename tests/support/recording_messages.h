#pragma once

#include "messages.h"

#include <string>
#include <vector>

namespace veltrane::testing {

// Messages recorded instead of shown; questions answered from a list.
class RecordingMessages : public MessageSink {
public:
    std::vector<Message> shown;       // questions too, with the question icon
    std::vector<bool> replies;        // to the questions in turn; No when they run out
    std::vector<std::string> details; // of the questions, in turn
    void show(const Message &message) override { shown.push_back(message); }
    bool ask(const std::string &question, const std::string &detail = {}) override
    {
        shown.push_back({question, MessageIcon::Question});
        details.push_back(detail);
        const bool yes = !replies.empty() && replies.front();
        if (!replies.empty())
            replies.erase(replies.begin());
        return yes;
    }
    std::vector<std::size_t> choices; // to the choices in turn; the last answer when they run out
    std::vector<std::vector<std::string>> answers; // of the choices, in turn
    std::size_t choose(const Choice &choice) override
    {
        shown.push_back({choice.question, MessageIcon::Question});
        details.push_back(choice.details);
        answers.push_back(choice.answers);
        std::size_t chosen = choice.answers.empty() ? 0 : choice.answers.size() - 1;
        if (!choices.empty()) {
            chosen = choices.front();
            choices.erase(choices.begin());
        }
        return chosen;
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
