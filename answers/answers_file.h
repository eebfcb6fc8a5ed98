#pragma once

#include "answers.h"
#include "expected.h"
#include "file_path.h"
#include "system.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace veltrane {

// The answers as the file holds them: UTF-8 JSON, indented, in the current
// format whatever format they were read from.
QByteArray answersJson(const Answers &answers);

// One set of answers with different records of what was written (a run on
// its way, then done): the answers are made into JSON once. Gives the bytes
// answersJson gives.
class AnswersJson {
public:
    explicit AnswersJson(const Answers &answers); // its `written` is not used
    QByteArray with(const std::map<std::string, std::vector<std::string>> &written) const;

private:
    QByteArray head_; // the file without "written", up to its last member
};

// Reads formats 1 and 2; keys it does not know are passed over. The answers,
// or why not, in words that fit after "cannot be used: ".
Expected<Answers, UserText> parseAnswers(const QByteArray &json);
// Why an answers file cannot be used: what stood in the way of reading it, or
// nothing when it was read but holds no answers Veltrane reads; the reason in
// words that fit after "cannot be used: ".
struct AnswersFileError {
    std::optional<ReadError::Kind> read;
    UserText reason;
};
Expected<Answers, AnswersFileError> readAnswersFile(const FilePath &path);

// The largest answers file that is read, and so the largest that is
// written: an answers file no run could read back would keep no promise.
inline constexpr qint64 MaxAnswersBytes = qint64{64} * 1024 * 1024;

// Why these bytes of the answers cannot be written as an answers file, in
// words that fit after "cannot be written: "; nothing when they can.
std::optional<UserText> answersTooLarge(const Answers &answers, const QByteArray &json);

// `The answers file "<path>" cannot be used: <reason>.`
UserText unusableAnswersMessage(const FilePath &path, const UserText &reason);
UserText unusableAnswersMessage(const FilePath &path, const AnswersFileError &error);
// What a replay of the file could not apply, or nothing: the file cannot be
// used when it names the unknown, else the answers left out, one to a line.
UserText replayProblemsMessage(const FilePath &path, const Replay &replay);

} // namespace veltrane
