#pragma once

#include "messages.h"

#include <string>
#include <vector>

namespace veltrane::testing {

// Messages recorded instead of shown; questions answered from a list. The
// details and answers are kept in English, as they read.
class RecordingMessages : public MessageSink {
public:
    std::vector<Message> shown;       // questions too, with the question icon
    std::vector<bool> replies;        // to the questions in turn; No when they run out
    std::vector<std::string> details; // of the questions, in turn
    void show(const Message &message) override { shown.push_back(message); }
    bool ask(const UserText &question, const UserText &detail = {}) override
    {
        shown.push_back({question, MessageIcon::Question});
        details.push_back(detail.english());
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
        details.push_back(choice.details.english());
        std::vector<std::string> offered;
        for (const auto &answer : choice.answers)
            offered.push_back(answer.english());
        answers.push_back(std::move(offered));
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
            out.push_back(m.text.english());
        return out;
    }
};

} // namespace veltrane::testing
