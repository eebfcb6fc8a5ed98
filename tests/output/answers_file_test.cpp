/*
 * Checks the JSON form of the answers: answersJson writes them and parseAnswers reads the bytes
 * back. readAnswersFile and unusableAnswersMessage report a file that cannot be read. The tests
 * cover the round trip from answers to JSON and back, each rejection with its exact wording, keys
 * left out or unknown, and a missing file.
 */
#include "answers_file.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Sets each key the file holds away from its start value, with quotes, backslashes, CR LF and a
// non-ASCII letter, so that the round trip exercises escaping.
Answers everything()
{
    Answers answers;
    answers.platform = "CE HPC Pro";
    answers.processor = "SH3";
    answers.language = Language::Others;
    answers.extension = "nsb";
    answers.programName = "Café \"Demo\"";
    answers.licence = "line one\r\nline \\two\\";
    answers.addRuntime = true;
    answers.entries = {{Answers::Entry::Kind::Library, "a.dll", {}},
                       {Answers::Entry::Kind::File, "data.txt", "\\Temp\\"},
                       {Answers::Entry::Kind::Library, "b.dll", {}}};
    answers.written = {{"ebp", "01"}, {"ebf", "02"}, {"vbw", "03"}};
    return answers;
}

TEST(AnswersFile, HoldsExactlyTheKeysAndReadsBackWhatItHolds)
{
    const QByteArray json = answersJson(everything());
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    // QJsonObject lists its keys sorted, so the expected list is alphabetical; "format" is not set
    // on the answers above, and answersJson adds it.
    EXPECT_EQ(root.keys(), QStringList({"addRuntime", "entries", "extension", "format", "language",
                                        "licence", "platform", "processor", "programName",
                                        "written"}));
    EXPECT_EQ(root.value("licence").toString(), QString("line one\r\nline \\two\\"));
    EXPECT_EQ(root.value("format").toInt(), 1);
    EXPECT_EQ(root.value("language").toString(), "Others");

    const auto read = parseAnswers(json);
    ASSERT_TRUE(read.answers) << read.error;
    EXPECT_EQ(*read.answers, everything());
}

TEST(AnswersFile, AFileTheWizardCannotUseSaysWhy)
{
    const struct {
        const char *json;
        const char *error;
    } cases[] = {
        {"", "it is not a JSON file (illegal value at character 0)"},
        {"{\"format\": 1,", "it is not a JSON file (unterminated object at character 13)"},
        {"[1]", "it holds no answers: a JSON object in curly brackets was expected"},
        {"{}", "it has no \"format\": it was not written by Veltrane"},
        {"{\"format\": \"1\"}", "its \"format\" must be a whole number"},
        {"{\"format\": 2}",
         "its format 2 is not one this version of Veltrane reads (it reads format 1)"},
        {"{\"format\": 1, \"programName\": 7}",
         "\"programName\" must be a text in quotation marks"},
        {"{\"format\": 1, \"addRuntime\": \"yes\"}", "\"addRuntime\" must be true or false"},
        {"{\"format\": 1, \"language\": \"Basic\"}",
         "the language \"Basic\" is unknown: it must be NSBasic or Others"},
        {"{\"format\": 1, \"entries\": {}}", "\"entries\" must be a list in square brackets"},
        {"{\"format\": 1, \"entries\": [{\"library\": \"a.dll\"}, {\"file\": \"b.txt\"}]}",
         "entry 2 must be either {\"library\": ...} or {\"file\": ..., \"folder\": ...}"},
        {"{\"format\": 1, \"entries\": [{\"library\": \"a\", \"file\": \"b\", \"folder\": \"\\\\\"}]}",
         "entry 1 must be either {\"library\": ...} or {\"file\": ..., \"folder\": ...}"},
        {"{\"format\": 1, \"entries\": [{\"file\": 1, \"folder\": \"\\\\\"}]}",
         "\"file\" of entry 1 must be a text in quotation marks"},
    };
    // Each case must yield no answers and exactly its error. Entry numbers count from 1. The
    // offset in a JSON error is where parsing stopped: {"format": 1, is 13 characters long, so the
    // unterminated object is reported at character 13.
    for (const auto &c : cases) {
        const auto read = parseAnswers(c.json);
        EXPECT_FALSE(read.answers) << c.json;
        EXPECT_EQ(read.error, c.error) << c.json;
    }
}

TEST(AnswersFile, WhatIsLeftOutTakesTheStartValues)
{
    // The unknown key "extra" is passed over, and every key left out keeps the value of a
    // default-built Answers, so only programName differs from one.
    const auto read = parseAnswers("{\"format\": 1, \"programName\": \"Demo\", \"extra\": 1}");
    ASSERT_TRUE(read.answers) << read.error;
    Answers expected;
    expected.programName = "Demo";
    EXPECT_EQ(*read.answers, expected);
}

TEST(AnswersFile, AMissingFileIsNamed)
{
    const QString missing = QStringLiteral("/nonexistent/Demo.veltrane.json");
    const auto read = readAnswersFile(missing);
    EXPECT_FALSE(read.answers);
    // QDir::toNativeSeparators makes the expected path match the message on each platform, with
    // backslashes on Windows.
    EXPECT_EQ(unusableAnswersMessage(missing, read.error),
              "The answers file \"" + QDir::toNativeSeparators(missing).toStdString() +
                  "\" cannot be used: the file does not exist.");
}

} // namespace
} // namespace veltrane
