/*
 * Tests the JSON answers file in both directions. answersJson writes an Answers value that
 * parseAnswers must read back equal, and AnswersJson(...).with(written) must give the same bytes
 * as writing the whole document at once. appendJsonText must escape each text byte for byte as
 * QJsonDocument does. parseAnswers must refuse each malformed file with its own English reason.
 * Format 1 files are read into the format 2 shape, with a ticked runtime as the first entry, and
 * are written back as format 2; readAnswersFile and unusableAnswersMessage are checked on a file
 * that is not there.
 */
#include "answers_file.h"

#include "answers_builder.h"
#include "json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace veltrane {
namespace {

// Answers with every key set and texts that need escaping: quotation marks, backslashes, CR LF and
// a non-ASCII letter. It holds entries of all three kinds, with the runtime between two libraries,
// and a written record where "ebf" holds two fingerprints and the others one each.
Answers everything()
{
    return testing::AnswersBuilder()
        .system("CE HPC Pro")
        .processor("SH3")
        .otherLanguage("nsb")
        .programName("Café \"Demo\"")
        .licence("line one\r\nline \\two\\")
        .library("a.dll")
        .file("data.txt", "\\Temp\\")
        .runtime({"Basic.exe", "rt.dll"})
        .library("b.dll")
        // A run on its way records both fingerprints of the files it replaces.
        .written({{"ebp", {"01"}}, {"ebf", {"02", "12"}}, {"vbw", {"03"}}});
}

TEST(AnswersFile, HoldsExactlyTheKeysAndReadsBackWhatItHolds)
{
    const QByteArray json = answersJson(everything());
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    // QJsonObject::keys() returns the keys sorted, so the expected list is in alphabetical order
    // rather than in the order the writer puts them.
    EXPECT_EQ(root.keys(), QStringList({"entries", "extension", "format", "language", "licence",
                                        "platform", "processor", "programName", "written"}));
    EXPECT_EQ(root.value("licence").toString(), QString("line one\r\nline \\two\\"));
    // The writer puts format 2 here; answers read from format 1 are written as 2 as well, as
    // Format1IsReadAsItWasMeant checks.
    EXPECT_EQ(root.value("format").toInt(), 2);
    // The runtime is the third entry, after a.dll and data.txt, hence index 2; its left-out names
    // stand under "leftOut" inside the runtime's own object.
    EXPECT_EQ(QJsonDocument(root.value("entries").toArray().at(2).toObject())
                  .toJson(QJsonDocument::Compact),
              "{\"runtime\":{\"leftOut\":[\"Basic.exe\",\"rt.dll\"]}}");
    // An extension with two fingerprints becomes a JSON list, and one with a single fingerprint a
    // plain string; both shapes must read back to the same vectors, as the equality below checks.
    EXPECT_TRUE(root.value("written").toObject().value("ebf").isArray());
    EXPECT_TRUE(root.value("written").toObject().value("ebp").isString());
    // otherLanguage("nsb") is stored under "language" as "Others", one of the two names the reader
    // accepts.
    EXPECT_EQ(root.value("language").toString(), "Others");

    // Reading back must give the builder's value again, including the entry order and every
    // written fingerprint.
    const auto read = parseAnswers(json);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(*read, everything());
}

// The answers are made into JSON once and the record of what was written is
// put in after: the bytes are those of the whole document written by Qt.
TEST(AnswersFile, TheRecordPutInAfterGivesTheBytesOfTheWholeDocument)
{
    // Default answers: the smallest document, with an empty written record.
    Answers nothing;
    // The same answers with the record taken out: the base onto which with() puts each case's
    // record.
    Answers noneWritten = everything();
    noneWritten.written.clear();
    Answers done = everything();
    // The record of a finished run: one fingerprint per extension.
    done.written = {{"ebp", {"01"}}, {"ebf", {"12"}}, {"vbw", {"03"}}};
    // A runtime that leaves nothing out is an empty object.
    const Answers wholeRuntime =
        testing::AnswersBuilder().programName("\tTab\x01").runtime({}).file("a\"b", "\\");
    // Each case in turn, from empty answers to a name with a tab, a control byte and a quotation
    // mark.
    for (const Answers &answers : {nothing, noneWritten, done, everything(), wholeRuntime}) {
        const QByteArray json = answersJson(answers);
        // The writer's output must already be in Qt's indented form: parsing it and writing it
        // again with QJsonDocument gives the same bytes.
        EXPECT_EQ(json, QJsonDocument::fromJson(json).toJson(QJsonDocument::Indented));
        const auto read = parseAnswers(json);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read->written, answers.written);
        // with() starts from noneWritten's JSON and adds this case's record. The result must equal
        // writing noneWritten with that record set in one go, so the record can be added after the
        // answers are made into JSON without a byte differing.
        EXPECT_EQ(AnswersJson(noneWritten).with(answers.written), answersJson([&] {
                      Answers both = noneWritten;
                      both.written = answers.written;
                      return both;
                  }()));
    }
}

// The answers file's texts are written by the project's own writer: the bytes
// must be those QJsonDocument writes for the same text, whatever it holds.
TEST(AnswersFile, TextsAreEscapedAsQtEscapesThem)
{
    using namespace std::string_literals;
    // Texts for each branch of the escaping: JSON's short escapes, other control bytes and DEL,
    // and an embedded NUL, kept by the s literal where a plain char pointer would end. They also
    // hold valid UTF-8 of each length and malformed UTF-8, which QString::fromStdString decodes by
    // its own rules, so appendJsonText must treat bad sequences the same way.
    const std::string cases[] = {
        "",
        "plain \\Temp\\ \"quoted\" / slash",
        "\b\f\n\r\t \x01\x1f\x7f"s + '\0' + "end",
        "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",       // UTF-8 of two, three and four bytes
        "\xEF\xBF\xBE \xEF\xBB\xBF",                       // a noncharacter, a byte order mark
        "a\xC3(b \xE2\x82 c \xFF\xFE d \x80",              // sequences cut short, bytes never UTF-8
        "\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82", // overlong, a surrogate, past U+10FFFF
        "\xC3\xA9\xC3", // a cut sequence at the end, after a whole one
        "\xEF\xBB\xBF"
        "first", // a byte order mark at the start
    };
    for (const std::string &text : cases) {
        // The text goes into a one-element array, since QJsonDocument writes only an array or an
        // object, and both sides are compared as ["..."].
        QByteArray mine = "[";
        appendJsonText(mine, text);
        mine += ']';
        // On failure the text is shown in hex, since it may hold bytes that print as nothing.
        EXPECT_EQ(
            mine,
            QJsonDocument(QJsonArray{QString::fromStdString(text)}).toJson(QJsonDocument::Compact))
            << QByteArray::fromStdString(text).toHex().toStdString();
    }
}

TEST(AnswersFile, AFileTheWizardCannotUseSaysWhy)
{
    // The errors run from broken JSON through a wrong root, format and key types to the shapes of
    // entries; entries are counted from 1 in the messages.
    const struct {
        const char *json;
        const char *error;
    } cases[] = {
        {"", "it is not a JSON file (illegal value at character 0)"},
        {"{\"format\": 1,", "it is not a JSON file (unterminated object at character 13)"},
        {"[1]", "it holds no answers: a JSON object in curly brackets was expected"},
        {"{}", "it has no \"format\": it was not written by Veltrane"},
        {"{\"format\": \"1\"}", "its \"format\" must be a whole number"},
        {"{\"format\": 3}",
         "its format 3 is not one this version of Veltrane reads (it reads formats 1 to 2)"},
        {"{\"format\": 1, \"programName\": 7}",
         "\"programName\" must be a text in quotation marks"},
        {"{\"format\": 1, \"addRuntime\": \"yes\"}", "\"addRuntime\" must be true or false"},
        {"{\"format\": 1, \"language\": \"Basic\"}",
         "the language \"Basic\" is unknown: it must be NSBasic or Others"},
        {"{\"format\": 1, \"entries\": {}}", "\"entries\" must be a list in square brackets"},
        {"{\"format\": 1, \"entries\": [{\"library\": \"a.dll\"}, {\"file\": \"b.txt\"}]}",
         "entry 2 must be either {\"library\": ...} or {\"file\": ..., \"folder\": ...}"},
        {"{\"format\": 1, \"entries\": [{\"library\": \"a\", \"file\": \"b\", \"folder\": "
         "\"\\\\\"}]}",
         "entry 1 must be either {\"library\": ...} or {\"file\": ..., \"folder\": ...}"},
        {"{\"format\": 1, \"entries\": [{\"file\": 1, \"folder\": \"\\\\\"}]}",
         "\"file\" of entry 1 must be a text in quotation marks"},
        // The runtime is an entry of format 2 only, and stands once at most.
        {"{\"format\": 1, \"entries\": [{\"runtime\": {}}]}",
         "entry 1 must be either {\"library\": ...} or {\"file\": ..., \"folder\": ...}"},
        {"{\"format\": 2, \"entries\": [{\"runtime\": {}}, {\"runtime\": {}}]}",
         "entry 2 is a second runtime: the runtime stands once at most"},
        {"{\"format\": 2, \"entries\": [{\"runtime\": true}]}",
         "\"runtime\" of entry 1 must be {} or {\"leftOut\": [...]}"},
        {"{\"format\": 2, \"entries\": [{\"runtime\": {\"leftOut\": [\"a\", 2]}}]}",
         "\"leftOut\" of the runtime must be a list of texts in quotation marks"},
        {"{\"format\": 2, \"entries\": [{\"runtime\": {}, \"library\": \"a\"}]}",
         "entry 1 must be either {\"library\": ...} or {\"file\": ..., \"folder\": ...} or "
         "{\"runtime\": {...}}"},
        {"{\"format\": 2, \"addRuntime\": true}",
         "\"addRuntime\" belongs to format 1: in format 2 the runtime is an entry of its own, "
         "{\"runtime\": {}}, where it is to stand"},
    };
    // Each case must fail and give exactly this reason; the reason holds no file name, which
    // unusableAnswersMessage puts in front of it.
    for (const auto &c : cases) {
        const auto read = parseAnswers(c.json);
        ASSERT_FALSE(read) << c.json;
        EXPECT_EQ(read.error(), c.error) << c.json;
    }
}

TEST(AnswersFile, WhatIsLeftOutTakesTheStartValuesAndUnknownKeysArePassedOver)
{
    // An unknown key at the root ("extra") and one inside an entry ("note") are both skipped
    // without an error.
    const auto read = parseAnswers("{\"format\": 2, \"programName\": \"Demo\", \"extra\": 1, "
                                   "\"entries\": [{\"library\": \"a.dll\", \"note\": \"x\"}]}");
    ASSERT_TRUE(read) << read.error();
    // Every key the file leaves out keeps the value a default Answers holds, so the expected value
    // is a default with only the name and one library set.
    Answers expected;
    expected.programName = "Demo";
    // An Entry is its kind, its name and two further members, left empty for a library.
    expected.entries = {{Answers::Entry::Kind::Library, "a.dll", {}, {}}};
    EXPECT_EQ(*read, expected);
}

// Format 1 keeps its meaning: a ticked runtime came before every entry.
TEST(AnswersFile, Format1IsReadAsItWasMeant)
{
    // A format 1 file with addRuntime true and one library.
    const auto read = parseAnswers(
        "{\"format\": 1, \"addRuntime\": true, \"entries\": [{\"library\": \"a.dll\"}], "
        "\"written\": {\"ebp\": \"01\"}}");
    ASSERT_TRUE(read) << read.error();
    // The ticked runtime becomes a Runtime entry placed before the library, so format 1's order,
    // with the runtime first, is kept in format 2's entry list.
    const std::vector<Answers::Entry> entries{{Answers::Entry::Kind::Runtime, {}, {}, {}},
                                              {Answers::Entry::Kind::Library, "a.dll", {}, {}}};
    // The format read stays 1 on the Answers value, while writing the value out again gives 2.
    EXPECT_EQ(read->format, 1);
    EXPECT_EQ(read->entries, entries);
    // A fingerprint given as a single string reads as a one-element vector.
    EXPECT_EQ(read->written.at("ebp"), std::vector<std::string>{"01"});
    EXPECT_EQ(QJsonDocument::fromJson(answersJson(*read)).object().value("format"), 2);
}

TEST(AnswersFile, AMissingFileIsNamed)
{
    // A path under a folder not expected on the test machine, so the read fails with "does not
    // exist".
    const FilePath missing(QStringLiteral("/nonexistent/Demo.veltrane.json"));
    const auto read = readAnswersFile(missing);
    ASSERT_FALSE(read);
    // The message puts the path in quotation marks and ends with the reason and a full stop.
    EXPECT_EQ(unusableAnswersMessage(missing, read.error()),
              "The answers file \"" + missing.native().toStdString() +
                  "\" cannot be used: the file does not exist.");
}

} // namespace
} // namespace veltrane
