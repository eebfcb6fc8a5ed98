#include "answers_document.h"

#include "answers_file.h"
#include "file_access.h"

namespace veltrane {

namespace {

Answers withoutRecord(Answers answers)
{
    answers.written.clear();
    return answers;
}

} // namespace

void AnswersDocument::close(const Answers &fresh)
{
    path_.reset();
    saved_ = withoutRecord(fresh);
}

void AnswersDocument::open(const FilePath &path, const Answers &answers)
{
    path_ = path;
    saved_ = answers;
}

bool AnswersDocument::unsaved(const Answers &now) const
{
    return withoutRecord(now) != withoutRecord(saved_);
}

Expected<void, UserText> AnswersDocument::save(const FilePath &path, const Answers &answers)
{
    Answers file = withoutRecord(answers);
    // The record belongs to the result files beside the answers file, which
    // only a run of CREATE CODE or `generate` changes: it stays as it is.
    if (const auto standing = readAnswersFile(path))
        file.written = standing->written;
    const QByteArray json = answersJson(file);
    const auto notSaved = [&](const UserText &reason) {
        return Unexpected(VELTRANE_TR("Answers", "The answers could not be saved in %1: %2. The "
                                                 "window keeps them as they are.")
                              .arg(quotedPath(path))
                              .arg(reason));
    };
    if (auto tooLarge = answersTooLarge(file, json))
        return notSaved(*tooLarge);
    if (auto written = writeWholeFile(path, json); !written)
        return notSaved(written.error());
    open(path, file);
    return {};
}

} // namespace veltrane
