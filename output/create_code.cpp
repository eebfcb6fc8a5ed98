#include "create_code.h"

#include "answers_file.h"
#include "code_assembly.h"
#include "data_folder.h"
#include "desktop_system.h"
#include "file_access.h"
#include "fingerprint.h"
#include "names.h"
#include "text.h"
#include "wizard.h"

#include <algorithm>
#include <array>

namespace veltrane {

namespace {

// The key of a result file's fingerprints in the answers file.
std::string recordKey(FileRole role)
{
    return std::string(attributesOf(role).extension);
}

// The lines, each followed by CR LF, straight into the bytes to write.
QByteArray joinedBytes(const LineList &lines)
{
    QByteArray bytes(static_cast<qsizetype>(joinedSize(lines.lines())), Qt::Uninitialized);
    joinLinesInto(lines.lines(), bytes.data());
    return bytes;
}

// The four files of one run, as values: the three result files and the
// answers that make them, which are written beside them.
struct ResultSet {
    struct File {
        FileRole role;
        FilePath path;
        QByteArray bytes;
        std::string fingerprint;
    };
    FilePath folder;
    PerRole<File> files;
    FilePath answersPath;
    Answers answers; // without the fingerprints

    // The answers file once all files stand.
    QByteArray finalAnswers(const AnswersJson &json) const
    {
        std::map<std::string, std::vector<std::string>> written;
        for (const auto &file : files)
            written[recordKey(file.role)] = {file.fingerprint};
        return json.with(written);
    }
};

// What stands on disk where a result file goes.
enum class OnDisk {
    Missing,
    Same,       // the very bytes to be written
    Veltranes,  // what Veltrane wrote there, by the answers file beside it
    Changed,    // anything else: changed by hand, or with no record of Veltrane's
    Unreadable, // stands there but cannot be read: may be changed by hand
    InTheWay,   // a link or a folder: refused by the writer, not compared
};

struct Compared {
    OnDisk state = OnDisk::Missing;
    std::string fingerprint; // of what stands there
    QByteArray bytes;        // what stands there, when it differs
    bool recorded = false;   // Changed: the answers file beside it records Veltrane's
    UserText unreadable;     // Unreadable: why
};

// Step 1: the code, made from the wizard's state and the templates as they
// stand; a refusal makes nothing.
Expected<GeneratedFiles, Failure> generate(Wizard &wizard)
{
    return wizard.assembleResultFiles().transform_error(
        [](const Message &refusal) { return refused(refusal.text); });
}

// Step 2: the data folders. A run that writes nothing makes none.
Expected<void, Failure> prepareFolders(const DesktopSystem &system,
                                       const CreateCodeRequest &request)
{
    if (request.checkOnly)
        return {};
    // The result folder is made where the files go, and only when they are written.
    return ensureDataFolders(system.dataLocations(), request.outputFolder.isEmpty());
}

// A generated file's bytes: its lines, or the template it copies whole (the
// workspace file's), read now.
Expected<QByteArray, Failure> bytesOf(const GeneratedFile &file, DesktopSystem &system)
{
    if (file.copiedFrom.empty())
        return joinedBytes(file.lines);
    auto workspace = system.readFile(file.copiedFrom);
    if (!workspace) {
        const std::string shown = system.displayPath(file.copiedFrom);
        const ReadError &error = workspace.error();
        return Unexpected(refused(
            error.kind == ReadError::Kind::Missing
                ? VELTRANE_TR("CreateCode", "The workspace template \"%1\" is missing from the "
                                            "CodeBase folder. No result file was written. Pls put "
                                            "it back, or remove the CodeBase folder and start the "
                                            "wizard again to get the templates that come with it.")
                      .arg(shown)
                : VELTRANE_TR("CreateCode", "The workspace template \"%1\" cannot be read: %2. No "
                                            "result file was written.")
                      .arg(shown)
                      .arg(error.reason)));
    }
    return toBytes(*workspace);
}

// Step 3: the four files as values, from what CREATE CODE generated and the
// workspace template, which is copied whole.
Expected<ResultSet, Failure> resultSet(const GeneratedFiles &generated, const Wizard &wizard,
                                       DesktopSystem &system, const CreateCodeRequest &request)
{
    ResultSet set;
    set.folder = request.outputFolder.isEmpty() ? system.nativePath(generated.resultFolder)
                                                : request.outputFolder;
    const auto target = [&](const std::string &path) {
        return set.folder / system.nativePath(path).fileName();
    };
    for (const FileRole role : ResultFileRoles) {
        const GeneratedFile &made = generated.files[role];
        auto bytes = bytesOf(made, system);
        if (!bytes)
            return Unexpected(std::move(bytes).error());
        ResultSet::File &file = set.files[role];
        file.role = role;
        file.path = target(made.path);
        file.bytes = std::move(*bytes);
        file.fingerprint = fingerprint(file.bytes);
    }
    set.answersPath = target(generated.answersPath);
    set.answers = answersOf(wizard.state(), system);
    return set;
}

bool sameBytes(const std::string &onDisk, const QByteArray &bytes)
{
    return onDisk.size() == static_cast<std::size_t>(bytes.size()) &&
           std::equal(onDisk.begin(), onDisk.end(), bytes.constBegin());
}

struct Comparison {
    PerRole<Compared> files;
    std::optional<Answers> recorded; // read from the answers file beside them, when needed
    UserText recordUnreadable;       // why the answers file there cannot be read
};

// What stands for the bytes of a file that cannot be read, where a
// fingerprint tells whether it is still the file the user was asked about.
std::string unreadableMark(const UserText &reason)
{
    return "unreadable: " + reason.english();
}

// Step 4: each result file against what stands on disk, and that against
// the answers file beside it.
Comparison compareWithDisk(const ResultSet &set)
{
    Comparison comparison;
    auto &compared = comparison.files;
    // The record is read only when a file differs: regenerating unchanged
    // code, as a build server does, reads the files and no more.
    std::optional<std::optional<Answers>> recorded;
    for (const FileRole role : ResultFileRoles) {
        const auto &file = set.files[role];
        Compared &one = compared[role];
        // A link is never written through, nor replaced: one that leads to
        // the very bytes to be written is up to date and left as it is; any
        // other stands in the way, and the writer refuses it.
        if (linkTarget(file.path)) {
            const auto target = readWholeFile(file.path);
            one.state = target && sameBytes(*target, file.bytes) ? OnDisk::Same : OnDisk::InTheWay;
            continue;
        }
        // A file that cannot be compared may hold anyone's work.
        const auto cannotCompare = [&](UserText reason) {
            one.state = OnDisk::Unreadable;
            one.unreadable = std::move(reason);
            one.fingerprint = unreadableMark(one.unreadable);
        };
        const auto onDisk = readWholeFile(file.path);
        if (!onDisk) {
            switch (onDisk.error().kind) {
            case ReadError::Kind::Missing:
                one.state = OnDisk::Missing;
                break;
            case ReadError::Kind::Folder:
                one.state = OnDisk::InTheWay;
                break;
            case ReadError::Kind::TooLarge:
                cannotCompare(VELTRANE_TR("CreateCode", "it is larger than %1, more than "
                                                        "Veltrane reads to compare")
                                  .arg(MaxReadSize));
                break;
            case ReadError::Kind::Unreadable:
                cannotCompare(onDisk.error().reason);
                break;
            }
            continue;
        }
        if (sameBytes(*onDisk, file.bytes)) {
            one.state = OnDisk::Same;
            continue;
        }
        one.bytes = toBytes(*onDisk);
        one.fingerprint = fingerprint(one.bytes);
        if (!recorded) {
            recorded = std::optional<Answers>();
            // No answers file there is no record; one that cannot be used
            // is no record either, and the user is told why.
            auto read = readAnswersFile(set.answersPath);
            if (read)
                *recorded = std::move(*read);
            else if (read.error().read != ReadError::Kind::Missing)
                comparison.recordUnreadable = std::move(read).error().reason;
        }
        const std::vector<std::string> *written = nullptr;
        if (*recorded) {
            const auto it = (*recorded)->written.find(recordKey(file.role));
            if (it != (*recorded)->written.end())
                written = &it->second;
        }
        if (written &&
            std::find(written->begin(), written->end(), one.fingerprint) != written->end()) {
            one.state = OnDisk::Veltranes;
            continue;
        }
        one.state = OnDisk::Changed;
        one.recorded = written != nullptr;
    }
    if (recorded)
        comparison.recorded = std::move(*recorded);
    return comparison;
}

// What Veltrane wrote into the result files, made again from the answers
// recorded beside them. The answers are replayed once, when the first file
// changed by hand asks, however many are.
class EarlierRun {
public:
    EarlierRun(const std::optional<Answers> &recorded, DesktopSystem &system)
        : recorded_(recorded), system_(system)
    {
    }

    // The file's bytes as Veltrane wrote them; nothing when there are no
    // answers, or when the templates or the runtime no longer make the bytes
    // recorded.
    std::optional<QByteArray> file(FileRole role)
    {
        if (!recorded_)
            return std::nullopt;
        const auto written = recorded_->written.find(recordKey(role));
        if (written == recorded_->written.end())
            return std::nullopt;
        if (!replayed_)
            replayed_ = replay();
        const auto &generated = *replayed_;
        if (!generated)
            return std::nullopt;
        auto bytes = bytesOf(generated->files[role], system_);
        if (!bytes || std::find(written->second.begin(), written->second.end(),
                                fingerprint(*bytes)) == written->second.end())
            return std::nullopt;
        return std::move(*bytes);
    }

private:
    std::optional<GeneratedFiles> replay() const
    {
        Unheard unheard;
        Wizard earlier(system_, unheard);
        earlier.start();
        if (!replayAnswers(earlier, system_, *recorded_).complete())
            return std::nullopt;
        auto generated = earlier.assembleResultFiles();
        if (!generated)
            return std::nullopt;
        return std::move(*generated);
    }

    const std::optional<Answers> &recorded_;
    DesktopSystem &system_;
    std::optional<std::optional<GeneratedFiles>> replayed_;
};

// A file changed by hand that the user allowed to be replaced, as it was then.
struct Allowed {
    FilePath path;
    std::string fingerprint;
    friend bool operator==(const Allowed &, const Allowed &) = default;
};

// Step 5: files changed by hand are replaced only as the request allows.
// Those not allowed yet are given back, to be asked about.
Expected<std::vector<HandEditedFile>, Failure> settleHandEdits(const ResultSet &set,
                                                               const Comparison &comparison,
                                                               const CreateCodeRequest &request,
                                                               const std::vector<Allowed> &allowed,
                                                               DesktopSystem &system)
{
    std::vector<HandEditedFile> open;
    EarlierRun earlier(comparison.recorded, system);
    for (const FileRole role : ResultFileRoles) {
        const Compared &one = comparison.files[role];
        const bool mayBeEdited = one.state == OnDisk::Changed || one.state == OnDisk::Unreadable;
        if (!mayBeEdited || request.handEdits == HandEdits::Replace)
            continue;
        const Allowed asked{set.files[role].path, one.fingerprint};
        if (std::find(allowed.begin(), allowed.end(), asked) != allowed.end())
            continue;
        HandEditedFile file{set.files[role].path, one.bytes, set.files[role].bytes,
                            one.recorded,         {},        {},
                            one.unreadable};
        if (!one.recorded && one.unreadable.empty())
            file.recordUnreadable = comparison.recordUnreadable;
        if (request.handEdits == HandEdits::Ask && one.unreadable.empty())
            file.lastWritten = earlier.file(role);
        open.push_back(std::move(file));
    }
    if (!open.empty() && request.handEdits == HandEdits::Refuse) {
        Failure failure{Failure::Kind::HandEdited, {}, {}};
        for (const auto &file : open) {
            if (!failure.reason.empty())
                failure.reason += UserText::verbatim("\n");
            failure.reason += handEditFact(file);
            failure.files.push_back(file.path);
        }
        return Unexpected(std::move(failure));
    }
    return open;
}

// Step 6: the four files, so that they belong together after any failure.
// True when the answers file was written; it is kept where it says the same.
// Before the first result file is replaced, the answers file records for
// each file both what stands there now (when Veltrane wrote it) and what is
// to come; once all stand, it records what came. Whatever step fails or is
// cut short, every result file then matches the record beside it, and the
// next run finishes the set without calling Veltrane's own files changed.
Expected<bool, Failure> commitResults(const HeldFolder &held, const ResultSet &set,
                                      const Comparison &comparison, const CommitSeam &seam)
{
    std::map<std::string, std::vector<std::string>> onTheWay;
    std::vector<ResultFile> files;
    for (const FileRole role : ResultFileRoles) {
        const auto &file = set.files[role];
        const Compared &compared = comparison.files[role];
        auto &both = onTheWay[recordKey(file.role)];
        if (compared.state == OnDisk::Veltranes)
            both.push_back(compared.fingerprint);
        both.push_back(file.fingerprint);
        if (compared.state != OnDisk::Same)
            files.push_back({file.path, file.bytes});
    }
    const AnswersJson json(set.answers);
    QByteArray finalAnswers = set.finalAnswers(json);
    if (!files.empty()) {
        files.insert(files.begin(), {set.answersPath, json.with(onTheWay)});
        files.push_back({set.answersPath, std::move(finalAnswers)});
    } else if (const auto onDisk = readWholeFile(set.answersPath);
               !onDisk || !sameBytes(*onDisk, finalAnswers)) {
        files.push_back({set.answersPath, std::move(finalAnswers)});
    }
    if (files.empty())
        return false;
    // The first answers file is the largest: it records two fingerprints a file.
    if (auto tooLarge = answersTooLarge(set.answers, files.front().bytes)) {
        return Unexpected(refused(VELTRANE_TR("CreateCode", "The answers file %1 cannot be "
                                                            "written: %2.")
                                      .arg(quotedPath(set.answersPath))
                                      .arg(std::move(*tooLarge)) +
                                  UserText::verbatim(" ") + nothingWritten(Writing::ResultFiles)));
    }
    return writeResultFiles(held, files, seam).transform([] { return true; });
}

} // namespace

UserText writtenSummary(const CreateCodeReport &report)
{
    const auto names = [](const std::vector<FilePath> &files) {
        std::vector<std::string> list;
        list.reserve(files.size());
        for (const FilePath &file : files)
            list.push_back(file.fileName().toStdString());
        return joinedWithAnd(list);
    };
    // The folder first: the status line keeps it in sight and cuts the end.
    const std::string folder = quotedPath(report.folder);
    if (report.written.empty()) {
        return VELTRANE_TR_N("CreateCode",
                             "Nothing written in %1: %2 are already as CREATE CODE "
                             "writes them.",
                             "Nothing written in %1: %2 is already as CREATE CODE writes it.")
            .count(static_cast<std::int64_t>(report.kept.size()))
            .arg(folder)
            .arg(names(report.kept));
    }
    UserText summary =
        VELTRANE_TR("CreateCode", "Written in %1: %2.").arg(folder).arg(names(report.written));
    if (!report.kept.empty()) {
        summary += UserText::verbatim(" ") +
                   VELTRANE_TR_N("CreateCode", "Kept as they were: %1.", "Kept as it was: %1.")
                       .count(static_cast<std::int64_t>(report.kept.size()))
                       .arg(names(report.kept));
    }
    return summary;
}

std::optional<Notice> createCodeNotice(const Expected<CreateCodeReport, Failure> &outcome)
{
    if (outcome) {
        if (outcome->kind != CreateCodeReport::Kind::Written)
            return std::nullopt;
        return Notice{NoticeSubject::Result, writtenSummary(*outcome),
                      outcome->folder.native().toStdString()};
    }
    const Failure &failure = outcome.error();
    if (failure.kind != Failure::Kind::HandEdited || failure.files.empty())
        return std::nullopt;
    // The user answered No: the run stopped before it wrote anything.
    const FilePath &kept = failure.files.front();
    const FilePath folder = kept.folder();
    return Notice{NoticeSubject::Result,
                  VELTRANE_TR("CreateCode", "Nothing written in %1: %2 kept as it was, so that the "
                                            "files there still belong together.")
                      .arg(quotedPath(folder))
                      .arg(kept.fileName().toStdString()),
                  folder.native().toStdString()};
}

UserText handEditFact(const HandEditedFile &file)
{
    const std::string name = file.path.fileName().toStdString();
    if (!file.unreadable.empty()) {
        return VELTRANE_TR("CreateCode", "%1 cannot be read (%2), so Veltrane cannot tell whether "
                                         "it was changed by hand.")
            .arg(name)
            .arg(file.unreadable);
    }
    if (file.recorded)
        return VELTRANE_TR("CreateCode", "%1 was changed after Veltrane wrote it.").arg(name);
    if (!file.recordUnreadable.empty()) {
        return VELTRANE_TR("CreateCode", "%1 is not what Veltrane would write, and the answers "
                                         "file beside it, which would record what Veltrane "
                                         "wrote, cannot be read: %2.")
            .arg(name)
            .arg(file.recordUnreadable);
    }
    return VELTRANE_TR("CreateCode", "%1 is not what Veltrane would write, and no answers file "
                                     "beside it records that Veltrane wrote it.")
        .arg(name);
}

namespace {

Expected<CreateCodeReport, Failure> createCodeSteps(Wizard &wizard, DesktopSystem &system,
                                                    const CreateCodeRequest &request)
{
    // The code, the folders, and the files as values. A run that writes puts
    // a missing CodeBase in place first, as the window's start does: the
    // code is made from the templates there.
    if (!request.checkOnly) {
        if (auto codeBase = ensureDataFolders(system.dataLocations(), false); !codeBase)
            return Unexpected(std::move(codeBase).error());
    }
    auto set = generate(wizard).and_then([&](const GeneratedFiles &generated) {
        return prepareFolders(system, request).and_then([&] {
            return resultSet(generated, wizard, system, request);
        });
    });
    if (!set)
        return Unexpected(std::move(set).error());

    CreateCodeReport report;
    if (request.checkOnly) {
        const auto comparison = compareWithDisk(*set);
        for (const FileRole role : ResultFileRoles) {
            if (comparison.files[role].state != OnDisk::Same)
                report.differing.push_back(set->files[role].path);
        }
        report.kind = report.differing.empty() ? CreateCodeReport::Kind::UpToDate
                                               : CreateCodeReport::Kind::OutOfDate;
        return report;
    }

    // The comparison and the writing are one step for other runs: the folder
    // is locked. Questions are asked with the lock let go, and the files looked
    // at again once it is held, should another run have changed them since.
    std::vector<Allowed> allowed;
    for (int round = 0;; ++round) {
        auto lock = lockResultFolder(set->folder, request.lockWait);
        if (!lock)
            return Unexpected(std::move(lock).error());
        const auto comparison = compareWithDisk(*set);
        auto open = settleHandEdits(*set, comparison, request, allowed, system);
        if (!open)
            return Unexpected(std::move(open).error());
        if (open->empty()) {
            auto committed = commitResults(*lock, *set, comparison, request.commitSeam);
            if (!committed)
                return Unexpected(std::move(committed).error());
            for (const FileRole role : ResultFileRoles) {
                auto &into = comparison.files[role].state == OnDisk::Same ? report.kept
                                                                          : report.written;
                into.push_back(set->files[role].path);
            }
            (*committed ? report.written : report.kept).push_back(set->answersPath);
            report.folder = set->folder;
            report.answers = set->answersPath;
            break;
        }
        lock->release();
        if (round == 2) {
            return Unexpected(refused(VELTRANE_TR("CreateCode", "The result files in %1 keep "
                                                                "changing while Veltrane is about "
                                                                "to write them. No result file "
                                                                "was written.")
                                          .arg(quotedPath(set->folder))));
        }
        for (const auto &file : *open) {
            if (!request.confirmReplace || !request.confirmReplace(file)) {
                return Unexpected(
                    Failure{Failure::Kind::HandEdited, handEditFact(file), {file.path}});
            }
            allowed.push_back({file.path, file.unreadable.empty()
                                              ? fingerprint(file.onDisk)
                                              : unreadableMark(file.unreadable)});
        }
    }
    wizard.resultFilesWritten();

    if (request.open) {
        for (const auto &file : set->files) {
            if (!attributesOf(file.role).opensAfterWriting)
                continue;
            if (auto opened = launchResult(system, file.path); !opened)
                report.notOpened = notOpenedMessage(opened.error());
        }
    }
    return report;
}

} // namespace

Expected<CreateCodeReport, Failure> runCreateCode(Wizard &wizard, DesktopSystem &system,
                                                  const CreateCodeRequest &request)
{
    auto outcome = createCodeSteps(wizard, system, request);
    // What this press did takes the place of what the last one did.
    Notices &notices = wizard.state().notices;
    if (auto notice = createCodeNotice(outcome))
        notices.raise(std::move(*notice));
    else
        notices.withdraw(NoticeSubject::Result);
    return outcome;
}

Expected<std::vector<PreviewFile>, Failure> previewCreateCode(Wizard &wizard, DesktopSystem &system,
                                                              const CreateCodeRequest &request)
{
    // The code and the files as values; the code's lines are kept to mark
    // those the wizard wrote.
    const auto generated = generate(wizard);
    const auto set = generated.and_then(
        [&](const GeneratedFiles &files) { return resultSet(files, wizard, system, request); });
    if (!set)
        return Unexpected(set.error());
    const Comparison comparison = compareWithDisk(*set);
    EarlierRun earlier(comparison.recorded, system);

    std::vector<PreviewFile> files;
    for (const FileRole role : ResultFileRoles) {
        const auto &file = set->files[role];
        const Compared &compared = comparison.files[role];
        PreviewFile preview;
        preview.role = file.role;
        preview.path = file.path;
        preview.bytes = file.bytes;
        switch (compared.state) {
        case OnDisk::Missing:
        case OnDisk::InTheWay:
            preview.state = PreviewFile::State::New;
            break;
        case OnDisk::Unreadable:
            preview.state = PreviewFile::State::ChangedByHand;
            preview.recorded = false;
            preview.unreadable = compared.unreadable;
            break;
        case OnDisk::Same:
            preview.state = PreviewFile::State::Unchanged;
            preview.onDisk = file.bytes;
            break;
        case OnDisk::Veltranes:
            preview.state = PreviewFile::State::Changed;
            preview.onDisk = compared.bytes;
            break;
        case OnDisk::Changed:
            preview.state = PreviewFile::State::ChangedByHand;
            preview.onDisk = compared.bytes;
            preview.recorded = compared.recorded;
            if (!compared.recorded)
                preview.recordUnreadable = comparison.recordUnreadable;
            preview.lastWritten = earlier.file(file.role);
            break;
        }
        const WizardState &state = wizard.state();
        const LineList &lines = generated->files[role].lines;
        switch (role) {
        case FileRole::Project:
            preview.wizardLines = linesOfTheWizard(state.projectTemplateLines, lines);
            break;
        case FileRole::Form:
            preview.wizardLines = formLinesOfTheWizard(state.formTemplateLines, lines);
            break;
        case FileRole::Workspace: // copied whole
        case FileRole::Answers:
            break;
        }
        files.push_back(std::move(preview));
    }

    PreviewFile answers;
    answers.role = FileRole::Answers;
    answers.path = set->answersPath;
    answers.bytes = set->finalAnswers(AnswersJson(set->answers));
    const auto onDisk = readWholeFile(set->answersPath);
    if (onDisk) {
        answers.onDisk = toBytes(*onDisk);
        answers.state = answers.onDisk == answers.bytes ? PreviewFile::State::Unchanged
                                                        : PreviewFile::State::Changed;
    }
    files.push_back(std::move(answers));
    return files;
}

} // namespace veltrane
