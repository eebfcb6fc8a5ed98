#pragma once

#include "answers.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace veltrane::testing {

// Answers as a test spells them: PocketPC, Arm and "Demo" unless it says
// otherwise, then the entries in the order they are added.
//   Answers demo = AnswersBuilder().licence("Free.").library("a.dll").file("x.dat", "\\Temp\\");
class AnswersBuilder {
public:
    AnswersBuilder()
    {
        answers_.platform = "PocketPC";
        answers_.processor = "Arm";
        answers_.programName = "Demo";
    }

    AnswersBuilder &system(std::string name) { return set(answers_.platform, std::move(name)); }
    AnswersBuilder &processor(std::string name) { return set(answers_.processor, std::move(name)); }
    AnswersBuilder &programName(std::string name)
    {
        return set(answers_.programName, std::move(name));
    }
    AnswersBuilder &licence(std::string text) { return set(answers_.licence, std::move(text)); }
    // Another language than NSBasic, with its extension.
    AnswersBuilder &otherLanguage(std::string extension)
    {
        answers_.language = Language::Others;
        return set(answers_.extension, std::move(extension));
    }

    AnswersBuilder &library(std::string name)
    {
        return add({Answers::Entry::Kind::Library, std::move(name), {}, {}});
    }
    AnswersBuilder &file(std::string name, std::string deviceFolder)
    {
        return add({Answers::Entry::Kind::File, std::move(name), std::move(deviceFolder), {}});
    }
    // The runtime, with the names of its files the user cancelled.
    AnswersBuilder &runtime(std::vector<std::string> leftOut = {})
    {
        return add({Answers::Entry::Kind::Runtime, {}, {}, std::move(leftOut)});
    }
    AnswersBuilder &written(std::map<std::string, std::vector<std::string>> fingerprints)
    {
        answers_.written = std::move(fingerprints);
        return *this;
    }

    operator Answers() const { return answers_; }

private:
    AnswersBuilder &set(std::string &field, std::string value)
    {
        field = std::move(value);
        return *this;
    }
    AnswersBuilder &add(Answers::Entry entry)
    {
        answers_.entries.push_back(std::move(entry));
        return *this;
    }

    Answers answers_;
};

} // namespace veltrane::testing
