/*
 * Turns a set of answers into the bytes of an answers file and reads such bytes back. Writing goes
 * through AnswersJson. Its constructor writes every member except "written" once, with
 * IndentedJson placing commas and indentation from a stack of "first member" flags. `with` then
 * appends "written" and closes the top object, so the constructor's result is left one object
 * deep. Reading goes through parseAnswers, which checks "format" before anything else; a Reader
 * per object keeps the first wrong key, readEntries checks each entry's shape, and "written" is
 * taken only where it can be read. readAnswersFile joins reading the file to parsing it, and the
 * message functions fit reasons into sentences.
 */
#include "answers_file.h"

#include "file_access.h"
#include "file_role.h"
#include "json_text.h"
#include "text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <map>
#include <string_view>
#include <vector>

namespace veltrane {

namespace {

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

std::string quoted(const char *key)
{
    // Gives the key in quotation marks for messages: library becomes "library".
    return std::string("\"") + key + "\"";
}

// Where the keys a reader reads stand: at the top, in an entry, in the runtime.
struct KeysOf {
    // Picks the phrasing `named` gives; File names the key bare, with no place after it.
    enum class Kind { File, Entry, Runtime };
    Kind kind = Kind::File;
    // Only used when kind is Entry; the runtime's reader passes 0.
    std::size_t entry = 0; // from 1

    // A key as a message names it: "library" of entry 3.
    UserText named(const char *key) const
    {
        // Example: Entry with entry 3 and key "library" gives `"library" of entry 3`; Runtime with
        // "leftOut" gives `"leftOut" of the runtime`.
        switch (kind) {
        case Kind::Entry:
            return VELTRANE_TR("Answers", "%1 of entry %2").arg(quoted(key)).arg(entry);
        case Kind::Runtime:
            return VELTRANE_TR("Answers", "%1 of the runtime").arg(quoted(key));
        case Kind::File:
            break;
        }
        return UserText::verbatim(quoted(key));
    }
};

// Reads the keys of one object and remembers the first that is wrong. A key
// that is missing keeps the value the wizard starts with.
class Reader {
public:
    // `where` only changes how messages name keys; the default names them as top-level keys of the
    // file.
    explicit Reader(const QJsonObject &object, KeysOf where = {}) : object_(object), where_(where)
    {
    }

    void readText(const char *key, std::string &out)
    {
        // A missing key leaves `out` as the caller set it; a key of the wrong type also leaves it
        // and records the error instead.
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            return;
        if (!value.isString()) {
            return fail(VELTRANE_TR("Answers", "%1 must be a text in quotation marks")
                            .arg(where_.named(key)));
        }
        out = value.toString().toStdString();
    }

    void readTexts(const char *key, std::vector<std::string> &out)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            return;
        // One message covers both a value that is no list and a list with an item that is no text.
        const UserText must = VELTRANE_TR("Answers", "%1 must be a list of texts in quotation "
                                                     "marks")
                                  .arg(where_.named(key));
        if (!value.isArray())
            return fail(must);
        // Stops at the first item that is not a text, so the items after it are not read.
        for (const auto &text : value.toArray()) {
            if (!text.isString())
                return fail(must);
            out.push_back(text.toString().toStdString());
        }
    }

    void readBool(const char *key, bool &out)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isUndefined())
            return;
        if (!value.isBool())
            return fail(VELTRANE_TR("Answers", "%1 must be true or false").arg(where_.named(key)));
        out = value.toBool();
    }

    bool has(const char *key) const { return object_.contains(QLatin1String(key)); }
    QJsonValue value(const char *key) const { return object_.value(QLatin1String(key)); }

    // Only the first error is kept: later calls still set failed_ but leave error_, so the message
    // names the earliest wrong key in reading order.
    void fail(UserText error)
    {
        if (!failed_)
            error_ = std::move(error);
        failed_ = true;
    }
    bool failed() const { return failed_; }
    const UserText &error() const { return error_; }

private:
    QJsonObject object_;
    KeysOf where_;
    bool failed_ = false;
    UserText error_;
};

// Needs answers.format set beforehand, since a runtime entry is only known from format 2; stops at
// the first wrong entry.
void readEntries(Reader &reader, Answers &answers)
{
    const QJsonValue value = reader.value("entries");
    if (value.isUndefined())
        return;
    if (!value.isArray())
        return reader.fail(VELTRANE_TR("Answers", "\"entries\" must be a list in square brackets"));
    // In format 1 the "runtime" key of an entry is not looked at, so an entry with only it falls
    // to the shape error.
    const bool runtimeEntries = answers.format >= 2;
    const QJsonArray list = value.toArray();
    bool runtimeSeen = false;
    // The loop also ends once reader has failed; each return below ends it too.
    for (qsizetype i = 0; i < list.size() && !reader.failed(); ++i) {
        const auto number = static_cast<std::size_t>(i + 1);
        const UserText shape =
            (runtimeEntries ? VELTRANE_TR("Answers", "entry %1 must be either {\"library\": ...} "
                                                     "or {\"file\": ..., \"folder\": ...} or "
                                                     "{\"runtime\": {...}}")
                            : VELTRANE_TR("Answers", "entry %1 must be either {\"library\": ...} "
                                                     "or {\"file\": ..., \"folder\": ...}"))
                .arg(number);
        if (!list.at(i).isObject())
            return reader.fail(shape);
        Reader entryReader(list.at(i).toObject(), {KeysOf::Kind::Entry, number});
        const bool library = entryReader.has("library");
        // True when either key is present, so {"file": "a"} without "folder" matches no branch
        // below and gets the shape error.
        const bool file = entryReader.has("file") || entryReader.has("folder");
        const bool runtime = runtimeEntries && entryReader.has("runtime");
        Answers::Entry entry;
        // Each branch needs exactly one shape present. Example: in format 1, {"library": "x",
        // "runtime": {}} counts as a library, since runtime is false there.
        if (library && !file && !runtime) {
            entry.kind = Answers::Entry::Kind::Library;
            entryReader.readText("library", entry.name);
        } else if (entryReader.has("file") && entryReader.has("folder") && !library && !runtime) {
            entry.kind = Answers::Entry::Kind::File;
            entryReader.readText("file", entry.name);
            entryReader.readText("folder", entry.folder);
        } else if (runtime && !library && !file) {
            // A second runtime entry is refused, so at most one stands in answers.entries.
            if (runtimeSeen) {
                return reader.fail(VELTRANE_TR("Answers", "entry %1 is a second runtime: the "
                                                          "runtime stands once at most")
                                       .arg(number));
            }
            runtimeSeen = true;
            entry.kind = Answers::Entry::Kind::Runtime;
            const QJsonValue block = entryReader.value("runtime");
            // "runtime": [] or "runtime": true fails here, while {} gives an empty leftOut.
            if (!block.isObject())
                return reader.fail(VELTRANE_TR("Answers", "%1 must be {} or {\"leftOut\": [...]}")
                                       .arg(KeysOf{KeysOf::Kind::Entry, number}.named("runtime")));
            Reader runtimeReader(block.toObject(), {KeysOf::Kind::Runtime, 0});
            runtimeReader.readTexts("leftOut", entry.leftOut);
            // The runtime object's own error, e.g. a non-text in "leftOut", is passed up as the
            // entry's.
            if (runtimeReader.failed())
                return reader.fail(runtimeReader.error());
        } else {
            return reader.fail(shape);
        }
        // Checked after the branches because readText on "library", "file" or "folder" may have
        // failed; a failed entry is not added.
        if (entryReader.failed())
            return reader.fail(entryReader.error());
        answers.entries.push_back(std::move(entry));
    }
}

} // namespace

namespace {

// The answers file as QJsonDocument indents it: four spaces a level, each
// object's keys in the order of their bytes, an empty list or object as its
// brackets on two lines.
class IndentedJson {
public:
    // `open` is how many objects or lists are open in `json`, with members
    // in them already.
    explicit IndentedJson(QByteArray &json, std::size_t open = 0) : json_(json), first_(open, false)
    {
    }

    // `"key": ` on a line of its own, after a comma unless it is the first.
    void key(std::string_view name)
    {
        item();
        json_ += '"';
        json_.append(name.data(), static_cast<qsizetype>(name.size()));
        json_ += "\": ";
    }
    void item()
    {
        // The flag is true only straight after `open`, so the first member of each object or list
        // gets no comma. Example: after open('{'), key("a") writes newline, four spaces, `"a": `;
        // a second key("b") writes a comma first.
        if (!first_.back())
            json_ += ',';
        first_.back() = false;
        json_ += '\n';
        indent(first_.size());
    }
    void text(std::string_view utf8) { appendJsonText(json_, utf8); }
    void open(char bracket)
    {
        json_ += bracket;
        first_.push_back(true);
    }
    void close(char bracket)
    {
        // Popped before indenting, so the closing bracket sits at the depth of the line that
        // opened it; an empty container gets its brackets on two lines.
        first_.pop_back();
        json_ += '\n';
        indent(first_.size());
        json_ += bracket;
    }

private:
    // Depth 2 gives eight spaces.
    void indent(std::size_t levels) { json_.append(4 * static_cast<qsizetype>(levels), ' '); }

    QByteArray &json_;
    // One flag per open container; the constructor fills `open` of them with false, so a writer
    // resuming inside filled containers puts a comma before its first member.
    std::vector<bool> first_;
};

// Each text goes on a line of its own; an empty vector gives `[`, a newline and `]`.
void writeTexts(IndentedJson &json, const std::vector<std::string> &texts)
{
    json.open('[');
    for (const auto &text : texts) {
        json.item();
        json.text(text);
    }
    json.close(']');
}

} // namespace

// Keys are written by hand in the order of their bytes: entries, extension, format, language,
// licence, platform, processor, programName; "written", added by `with`, sorts after them all.
AnswersJson::AnswersJson(const Answers &answers)
{
    // About 40 bytes an entry besides its names.
    const std::size_t room = 512 + answers.licence.size() + 64 * answers.entries.size();
    // Example: a 1000-byte licence and 3 entries reserve 512 + 1000 + 192 = 1704 bytes; the buffer
    // still grows past that if needed.
    head_.reserve(static_cast<qsizetype>(room));
    IndentedJson json(head_);
    json.open('{');
    json.key("entries");
    json.open('[');
    for (const auto &entry : answers.entries) {
        json.item();
        json.open('{');
        switch (entry.kind) {
        case Answers::Entry::Kind::Library:
            json.key("library");
            json.text(entry.name);
            break;
        case Answers::Entry::Kind::File:
            json.key("file");
            json.text(entry.name);
            json.key("folder");
            json.text(entry.folder);
            break;
        case Answers::Entry::Kind::Runtime:
            json.key("runtime");
            json.open('{');
            // An empty leftOut is left out, which parseAnswers reads back as an empty leftOut.
            if (!entry.leftOut.empty()) {
                json.key("leftOut");
                writeTexts(json, entry.leftOut);
            }
            json.close('}');
            break;
        }
        json.close('}');
    }
    json.close(']');
    json.key("extension");
    json.text(answers.extension);
    json.key("format");
    // The current format is always written, whatever format was read, since entries are always
    // laid out in the current shape; the number stands bare, without quotation marks.
    head_ += std::to_string(Answers::CurrentFormat);
    json.key("language");
    // Every language but Others is written as NSBasic, the only two names parseAnswers accepts.
    json.text(answers.language == Language::Others ? "Others" : "NSBasic");
    json.key("licence");
    json.text(answers.licence);
    json.key("platform");
    json.text(answers.platform);
    json.key("processor");
    json.text(answers.processor);
    json.key("programName");
    json.text(answers.programName);
    // "written", the last key, is put in by `with`.
}

QByteArray AnswersJson::with(const std::map<std::string, std::vector<std::string>> &written) const
{
    // head_ is copied, so one AnswersJson can give several results; the 1 says the top object
    // already has members, so "written" follows a comma.
    QByteArray bytes = head_;
    IndentedJson json(bytes, 1);
    json.key("written");
    json.open('{');
    // One fingerprint as a text; several, while a run is on its way, as a
    // list; the keys in the order of their bytes.
    std::map<std::string, const std::vector<std::string> *> kept;
    // Only extensions of ResultFileRoles with at least one fingerprint are written; other keys of
    // `written` are dropped, and `kept` orders the rest by bytes whatever order the roles have.
    for (const FileRole role : ResultFileRoles) {
        const std::string extension(attributesOf(role).extension);
        const auto it = written.find(extension);
        if (it != written.end() && !it->second.empty())
            kept.emplace(extension, &it->second);
    }
    for (const auto &[extension, fingerprints] : kept) {
        json.key(extension);
        // Example: ["a"] is written as "a", while ["a", "b"] becomes a list with each on its own
        // line.
        if (fingerprints->size() == 1)
            json.text(fingerprints->front());
        else
            writeTexts(json, *fingerprints);
    }
    json.close('}');
    // The first close ends "written", the second the top object; the newline ends the file.
    json.close('}');
    bytes += '\n';
    return bytes;
}

QByteArray answersJson(const Answers &answers)
{
    // The constructor does not use answers.written, so it is passed to `with` here.
    return AnswersJson(answers).with(answers.written);
}

Expected<Answers, UserText> parseAnswers(const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // offset is where Qt's parser stopped, given to the user as the character position.
    if (parseError.error != QJsonParseError::NoError) {
        return Unexpected(VELTRANE_TR("Answers", "it is not a JSON file (%1 at character %2)")
                              .arg(parseError.errorString().toStdString())
                              .arg(std::to_string(parseError.offset)));
    }
    // Valid JSON that is a list or a single value is refused here.
    if (!document.isObject()) {
        return Unexpected(UserText(VELTRANE_TR("Answers", "it holds no answers: a JSON object in "
                                                          "curly brackets was expected")));
    }
    Reader reader(document.object());
    Answers answers;

    // Read before any other key, since readEntries and the "addRuntime" check depend on it.
    const QJsonValue format = reader.value("format");
    if (format.isUndefined()) {
        return Unexpected(UserText(
            VELTRANE_TR("Answers", "it has no \"format\": it was not written by Veltrane")));
    }
    // Whole numbers only: 1.5 is no format.
    if (!format.isDouble() || format.toDouble() != format.toInt())
        return Unexpected(
            UserText(VELTRANE_TR("Answers", "its \"format\" must be a whole number")));
    answers.format = format.toInt();
    // Format 0, negative formats and any format above CurrentFormat are refused, with the readable
    // range named.
    if (answers.format < 1 || answers.format > Answers::CurrentFormat) {
        return Unexpected(VELTRANE_TR("Answers", "its format %1 is not one this version of "
                                                 "Veltrane reads (it reads formats 1 to %2)")
                              .arg(std::to_string(answers.format))
                              .arg(std::to_string(Answers::CurrentFormat)));
    }

    reader.readText("platform", answers.platform);
    reader.readText("processor", answers.processor);
    // The default makes a file without "language" read as NSBasic.
    std::string language = "NSBasic";
    reader.readText("language", language);
    // Matched exactly, so "others" or "nsbasic" is unknown.
    if (language == "Others")
        answers.language = Language::Others;
    else if (language != "NSBasic" && !reader.failed())
        reader.fail(VELTRANE_TR("Answers", "the language \"%1\" is unknown: it must be NSBasic or "
                                           "Others")
                        .arg(language));
    reader.readText("extension", answers.extension);
    reader.readText("programName", answers.programName);
    reader.readText("licence", answers.licence);
    readEntries(reader, answers);
    // Format 1 knew the runtime only as ticked or not; when ticked, it came
    // before the entries.
    bool addRuntime = false;
    // Read in every format, so a non-boolean "addRuntime" is reported even in format 2.
    reader.readBool("addRuntime", addRuntime);
    // In format 2 the key's mere presence fails, even "addRuntime": false.
    if (answers.format >= 2 && reader.has("addRuntime")) {
        reader.fail(VELTRANE_TR("Answers", "\"addRuntime\" belongs to format 1: in format 2 the "
                                           "runtime is an entry of its own, {\"runtime\": {}}, "
                                           "where it is to stand"));
    }
    // A ticked runtime of format 1 becomes a Runtime entry at the front with nothing left out, so
    // it is written back in format 2 as the first entry.
    if (addRuntime && answers.format == 1)
        answers.entries.insert(answers.entries.begin(),
                               {Answers::Entry::Kind::Runtime, {}, {}, {}});
    // Any error so far ends parsing; "written" is then not read.
    if (reader.failed())
        return Unexpected(reader.error());

    // What was written is only compared, never applied: a record that
    // cannot be read is no record.
    const QJsonObject written = reader.value("written").toObject();
    // A missing or non-object "written" reads as an empty object, giving no fingerprints and no
    // error.
    for (const FileRole role : ResultFileRoles) {
        const std::string extension(attributesOf(role).extension);
        const QJsonValue value = written.value(text(extension));
        std::vector<std::string> fingerprints;
        if (value.isString())
            fingerprints.push_back(value.toString().toStdString());
        // toArray gives an empty array for a non-list, so this loop only adds for lists, skipping
        // items that are not texts.
        for (const auto &one : value.toArray()) {
            if (one.isString())
                fingerprints.push_back(one.toString().toStdString());
        }
        // An extension with no readable fingerprint stays out of answers.written.
        if (!fingerprints.empty())
            answers.written[extension] = std::move(fingerprints);
    }
    return answers;
}

namespace {

// Whole megabytes, rounded up: "65 MB" for a byte past 64 MB.
std::string megabytes(qint64 bytes)
{
    // 0 bytes gives "0 MB", one byte gives "1 MB".
    constexpr qint64 mega = qint64{1024} * 1024;
    return std::to_string((bytes + mega - 1) / mega) + " MB";
}

} // namespace

// Ties the write limit to the limit readWholeFile reads to, so changing only one of them stops the
// build.
static_assert(MaxAnswersBytes == MaxReadBytes, "answers are read as any file is");

Expected<Answers, AnswersFileError> readAnswersFile(const FilePath &path)
{
    const auto file = readWholeFile(path);
    // A failed read keeps its kind in `read`, so callers can tell it from content that cannot be
    // used.
    if (!file) {
        const ReadError::Kind kind = file.error().kind;
        // Only TooLarge gets its own words with the limit; other kinds keep the reason the read
        // gave.
        if (kind == ReadError::Kind::TooLarge) {
            return Unexpected(AnswersFileError{
                kind, VELTRANE_TR("Answers", "it is larger than %1, more than any answers "
                                             "file Veltrane writes")
                          .arg(megabytes(MaxAnswersBytes))});
        }
        return Unexpected(AnswersFileError{kind, file.error().reason});
    }
    // Parsed where the bytes stand: the document keeps none of them.
    return parseAnswers(QByteArray::fromRawData(file->data(), static_cast<qsizetype>(file->size())))
        .transform_error([](UserText reason) {
            // No read kind: the file was read but holds no answers that can be used.
            return AnswersFileError{std::nullopt, std::move(reason)};
        });
}

std::optional<UserText> answersTooLarge(const Answers &answers, const QByteArray &json)
{
    // A file of exactly MaxAnswersBytes is still accepted.
    if (json.size() <= MaxAnswersBytes)
        return std::nullopt;
    // In UTF-8 and with JSON's escapes a text takes up to six times the
    // bytes it takes in the code page; the licence is what grows so.
    const auto licence = static_cast<qint64>(answers.licence.size());
    // The licence is named as the cause when its bytes exceed half the JSON. Example: 70 MB of
    // JSON with a 40 MB licence gives 80 > 70.
    if (licence * 2 > json.size()) {
        return VELTRANE_TR("Answers", "it would hold %1, more than the %2 that Veltrane reads "
                                      "back, so no run could use it (the licence text alone "
                                      "takes %3 of it in UTF-8)")
            .arg(megabytes(json.size()))
            .arg(megabytes(MaxAnswersBytes))
            .arg(megabytes(licence));
    }
    return VELTRANE_TR("Answers", "it would hold %1, more than the %2 that Veltrane reads back, so "
                                  "no run could use it")
        .arg(megabytes(json.size()))
        .arg(megabytes(MaxAnswersBytes));
}

UserText unusableAnswersMessage(const FilePath &path, const UserText &reason)
{
    return VELTRANE_TR("Answers", "The answers file %1 cannot be used: %2.")
        .arg(quotedPath(path))
        .arg(reason);
}

UserText unusableAnswersMessage(const FilePath &path, const AnswersFileError &error)
{
    // The read kind is dropped; only the reason goes into the sentence.
    return unusableAnswersMessage(path, error.reason);
}

UserText replayProblemsMessage(const FilePath &path, const Replay &replay)
{
    // An empty text means nothing to say.
    if (replay.complete())
        return {};
    // When nothing was applied, the problems are joined in order by "; " into the reason the file
    // cannot be used: problems a and b give "a; b".
    if (!replay.applied()) {
        UserText problems;
        for (const auto &problem : replay.problems) {
            problems =
                problems.empty()
                    ? problem.text
                    : VELTRANE_TR("Lists", "%1; %2").arg(std::move(problems)).arg(problem.text);
        }
        return unusableAnswersMessage(path, problems);
    }
    // Otherwise the replay's texts follow, one to a line, each after "- ".
    return VELTRANE_TR("Answers", "Not all the answers in %1 could be applied:%2")
        .arg(quotedPath(path))
        .arg(listedInMessage(replay.texts(), "- "));
}

} // namespace veltrane
