/*
 * Turns the window's actions into changes on a WizardState and hands back refusals as values, with
 * no widgets involved. choosePlatform reads the project and form templates into new lists and
 * takes them over only when both read. The templates are then checked for missing lines, and the
 * runtime folder is read again when a runtime block exists. Library and move entries each pass
 * name checks in enterLibrary or enterMove; repeated names are still added but collected into one
 * notice. Notices live in state_.notices and are raised, told or withdrawn as conditions change.
 * assembleResultFiles re-reads templates and runtime, assembles the code into the state and
 * returns the files to write.
 */
#include "wizard.h"

#include "generated_lines.h"
#include "messages.h"
#include "system.h"
#include "template_check.h"
#include "templates.h"
#include "text.h"

#include <algorithm>
#include <utility>

namespace veltrane {

namespace {

// Keeps each name once, so a name entered several times in one batch appears once in the notice;
// the search is linear over the batch.
void noteOnce(std::vector<std::string> &names, std::string name)
{
    if (std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(std::move(name));
}

} // namespace

// Both members are references, so the System and MessageSink must outlive the wizard.
Wizard::Wizard(System &system, MessageSink &messages) : system_(system), messages_(messages) {}

void Wizard::tell(const UserText &text)
{
    messages_.show({text, MessageIcon::None});
}

// A notice is raised when it is told now, when no notice of its subject stands, or when the
// standing one differs. An identical notice that is not told now leaves the standing one
// untouched.
void Wizard::inform(Notice notice, bool tellNow)
{
    // Looked up before the raise below, so the comparison is with the notice as it stood before
    // this call.
    const Notice *standing = state_.notices.find(notice.subject);
    if (tellNow)
        messages_.show({notice.text, MessageIcon::None, MessageKind::Notice});
    // Said again in the same words only when it is told again.
    if (tellNow || !standing || *standing != notice)
        state_.notices.raise(std::move(notice));
}

// Fills the platform, device folder and processor lists. It selects NS Basic through
// chooseNSBasic, so the extension box and Add Runtime start in that language's state.
void Wizard::start()
{
    for (const auto &row : PlatformTable::rows())
        state_.platformItems.push_back(row.name);
    for (const char *folder :
         {"\\", "\\Temp\\", "\\Storage Card\\", "\\My Documents\\", "\\Windows\\Programs\\"})
        state_.deviceFolders.add(folder);
    state_.processorItems = processorNames();
    state_.language = Language::NSBasic;
    chooseNSBasic();
    state_.workDrive = system_.currentDrive();
    state_.disclaimer = texts::Disclaimer;
}

// A text matching no row returns success with nothing changed. Paths are the work drive followed
// by the row's template path.
Outcome Wizard::choosePlatform()
{
    const PlatformRow *row = PlatformTable::find(state_.platformText);
    if (!row)
        return {};
    const std::string projectPath = state_.workDrive + row->templatePath(FileRole::Project);
    const std::string formPath = state_.workDrive + row->templatePath(FileRole::Form);

    // Load into new lists and take them over only when both templates are in order.
    auto load = readTemplates(system_, projectPath, formPath);
    // The box text is reset to the name of the row whose code is in platformCode. If no platform
    // was taken before, it stays empty.
    if (!load) {
        // The box goes back to the platform whose templates are loaded, if any.
        state_.platformText.clear();
        for (const auto &loaded : PlatformTable::rows()) {
            if (!state_.platformCode.empty() && loaded.code == state_.platformCode)
                state_.platformText = loaded.name;
        }
        return refusal(load.error());
    }
    // The code is committed only after both templates read, so chosenRow keeps pointing at the
    // platform whose templates are loaded.
    state_.platformCode = row->code;
    state_.workspaceTemplatePath = state_.workDrive + row->templatePath(FileRole::Workspace);
    if (row->widensLicenceBox) {
        state_.licenceBox.left = 1800;
        state_.licenceBox.width = 5200;
        state_.licenceBox.height = 1755;
    }
    // A licence the user edited is replaced only when the user says so.
    const bool keepLicence =
        load->licenceText && *load->licenceText != state_.licenceText && state_.licenceEdited() &&
        !messages_.ask(texts::replaceEditedLicence(row->name),
                       UserText::verbatim(system_.fromCodePage(*load->licenceText)));
    takeTemplates(std::move(*load), keepLicence);
    // The templates just read are current, so any standing change notice is out of date.
    state_.notices.withdraw(NoticeSubject::TemplatesChanged);
    // The check runs without telling; assembleResultFiles tells a standing lack at every press.
    checkTemplates(false);
    // The runtime of the platform now chosen takes the old one's place.
    if (state_.plan.runtime())
        readRuntime();
    return {};
}

// The first pair of assignments copies and the second moves, so the order matters: the
// *TemplateLines copies stay as the baseline for readTemplatesAgain and assembleCode.
void Wizard::takeTemplates(LoadedTemplates templates, bool keepLicence)
{
    state_.projectTemplateLines = templates.projectLines;
    state_.formTemplateLines = templates.formLines;
    state_.projectLines = std::move(templates.projectLines);
    state_.formLines = std::move(templates.formLines);
    if (templates.licenceText) {
        if (!keepLicence)
            state_.licenceText = *templates.licenceText;
        // Stored even when the licence is kept, so a later comparison sees only template changes
        // made after this read.
        state_.templateLicenceText = std::move(*templates.licenceText);
    }
}

// Goes by platformCode, not the box text, which choosePlatform may have reset. An empty code never
// matches any row.
const PlatformRow *Wizard::chosenRow() const
{
    for (const auto &row : PlatformTable::rows()) {
        if (!state_.platformCode.empty() && row.code == state_.platformCode)
            return &row;
    }
    return nullptr;
}

// Returns false with no platform taken or when both line lists equal the stored ones; the
// comparison covers the lines only. A read failure is returned as the error.
Expected<bool, UserText> Wizard::readTemplatesAgain()
{
    const PlatformRow *row = chosenRow();
    if (!row)
        return false;
    auto load = readTemplates(system_, state_.workDrive + row->templatePath(FileRole::Project),
                              state_.workDrive + row->templatePath(FileRole::Form));
    if (!load)
        return Unexpected(load.error());
    if (load->projectLines == state_.projectTemplateLines &&
        load->formLines == state_.formTemplateLines)
        return false;

    // Both flags are computed before takeTemplates moves the load away. Here an edited licence is
    // always kept, without the question choosePlatform asks.
    const bool newLicence = load->licenceText && *load->licenceText != state_.templateLicenceText;
    const bool edited = state_.licenceEdited();
    takeTemplates(std::move(*load), edited);
    TextSource text = VELTRANE_TR("Wizard", "The templates of %1 changed since the platform was "
                                            "chosen: the files are made from them as they are "
                                            "now.");
    // Three wordings: an edited licence kept against a new one, a new licence taken into the box,
    // or lines changed with no new licence.
    if (newLicence && edited) {
        text = VELTRANE_TR("Wizard", "The templates of %1 changed since the platform was chosen: "
                                     "the files are made from them as they are now, and the "
                                     "licence you edited is kept rather than the template's new "
                                     "one.");
    } else if (newLicence) {
        text = VELTRANE_TR("Wizard", "The templates of %1 changed since the platform was chosen: "
                                     "the files are made from them as they are now, and the "
                                     "licence box took the template's new licence.");
    }
    // Told at once, because inform's tellNow defaults to true.
    inform({NoticeSubject::TemplatesChanged, text.arg(row->name), {}});
    return true;
}

// The checker gets the Others flag, so the result depends on the language chosen as well as on the
// lines.
void Wizard::checkTemplates(bool tellNow)
{
    const PlatformRow *row = chosenRow();
    if (!row)
        return;
    const auto problems = templateProblems(
        templateChecker_.check(state_.projectTemplateLines, state_.formTemplateLines),
        {row->templateName(FileRole::Project), row->templateName(FileRole::Form)},
        state_.language == Language::Others);
    // No lacks: any standing TemplateLines notice is withdrawn.
    if (problems.empty()) {
        state_.notices.withdraw(NoticeSubject::TemplateLines);
        return;
    }
    std::string folder = state_.workDrive + CodeBaseFolder;
    // Drops the folder string's last character before turning it into its display form; that form
    // is the notice's text and its third field.
    folder = system_.displayPath(folder.substr(0, folder.size() - 1));
    inform(
        {NoticeSubject::TemplateLines, templateProblemsNotice(row->name, folder, problems), folder},
        tellNow);
}

// The runtime folder depends on the processor, so a wanted runtime is read again.
void Wizard::chooseProcessor()
{
    state_.processorName = state_.processorText;
    if (state_.plan.runtime())
        readRuntime();
}

// Changing language re-checks the templates, since the check takes the language into account.
void Wizard::chooseNSBasic()
{
    state_.language = Language::NSBasic;
    state_.extensionBoxVisible = false;
    state_.addRuntimeVisible = true;
    checkTemplates(false);
}

// Shows the extension box and hides Add Runtime; the templates are re-checked under the Others
// rules.
void Wizard::chooseOtherLanguage()
{
    state_.language = Language::Others;
    state_.extensionBoxVisible = true;
    state_.addRuntimeVisible = false;
    checkTemplates(false);
}

// Only warns through tell and changes nothing; no refusal comes back.
void Wizard::checkBeforeProgramName()
{
    if (state_.platformText.empty())
        tell(texts::OsNotSelected);
    else if (state_.language == Language::Others && state_.extension.empty())
        tell(texts::ExtensionMissing);
}

// The length is checked before the characters, so "html" (4 > 3) gets ThreeLettersOnly. On any
// problem the extension is emptied and the refusal uses no icon.
Outcome Wizard::checkExtension()
{
    std::optional<UserText> problem;
    if (state_.extension.size() > 3)
        problem = texts::ThreeLettersOnly;
    else
        problem = extensionProblem();
    if (!problem)
        return {};
    state_.extension.clear();
    return Unexpected(Message{*problem, MessageIcon::None});
}

std::optional<UserText> Wizard::extensionProblem()
{
    auto bad = badNameCharacter(state_.extension, NameUse::FileName);
    if (!bad)
        return std::nullopt;
    return VELTRANE_TR("Wizard", "The extension \"%1\" holds %2, which cannot stand in a Windows "
                                 "file name. Pls type the extension of your program's file "
                                 "without it")
        .arg(system_.fromCodePage(state_.extension))
        .arg(std::move(*bad));
}

// A device folder is checked under folder rules and the other entries under file-name rules. The
// wording tells which button to press again.
std::optional<UserText> Wizard::nameProblem(NamedEntry what, const std::string &text)
{
    auto bad = badNameCharacter(text, what == NamedEntry::DeviceFolder ? NameUse::Folder
                                                                       : NameUse::FileName);
    if (!bad)
        return std::nullopt;
    TextSource words;
    switch (what) {
    case NamedEntry::Library:
        words = VELTRANE_TR("Wizard", "The library name %1 holds %2, which cannot stand in a "
                                      "Windows file name. Pls correct it, then press ADD");
        break;
    case NamedEntry::FileToMove:
        words = VELTRANE_TR("Wizard", "The file name %1 holds %2, which cannot stand in a Windows "
                                      "file name. Pls correct it, then press Apply");
        break;
    case NamedEntry::DeviceFolder:
        words = VELTRANE_TR("Wizard", "The device folder %1 holds %2, which cannot stand in a "
                                      "Windows path. Pls correct it, then press Apply");
        break;
    }
    return words.arg(quotedInMessage(system_.fromCodePage(text))).arg(std::move(*bad));
}

// Steps by page number, which assumes consecutive page values. It stays on LastPage.
void Wizard::nextPage()
{
    if (state_.currentPage != LastPage)
        state_.currentPage = static_cast<Page>(pageNumber(state_.currentPage) + 1);
}

// Target is the first page, so Back there does nothing.
void Wizard::previousPage()
{
    if (state_.currentPage != Page::Target)
        state_.currentPage = static_cast<Page>(pageNumber(state_.currentPage) - 1);
}

// noteRepeated runs even on refusal; with nothing repeated it withdraws a standing Entries notice.
Outcome Wizard::addLibrary()
{
    std::vector<std::string> repeated;
    Outcome outcome = enterLibrary(repeated);
    noteRepeated(repeated);
    return outcome;
}

// Checks run in order: empty, program, bad character. A name already listed is noted but still
// added. Reads libraryText, which enterLibraries sets for each name.
Outcome Wizard::enterLibrary(std::vector<std::string> &repeated)
{
    const std::string name = state_.libraryText;
    if (name.empty())
        return refusal(
            VELTRANE_TR("Wizard", "Type the Library name with the extension, then press ADD"));
    if (isProgram(name)) {
        return refusal(VELTRANE_TR("Wizard", "%1 is a program, and programs are not registered. "
                                             "To put it in place on the device, move it on the "
                                             "next page")
                           .arg(quotedInMessage(system_.fromCodePage(name))));
    }
    if (auto problem = nameProblem(NamedEntry::Library, name))
        return refusal(std::move(*problem));
    if (state_.plan.listsLibrary(name))
        noteOnce(repeated, system_.fromCodePage(name));
    state_.plan.addLibrary(name);
    // The box and the selection are cleared only on success, so a refused name stays for
    // correction.
    state_.libraryText.clear();
    state_.chosenLibrary.reset();
    return {};
}

// The selection is used only while it is in range and its entry equals the box text. Otherwise the
// last entry of that name is used: with [a.dll, b.dll, a.dll] and "a.dll" typed, index 2.
Outcome Wizard::cancelLibrary()
{
    const std::string name = state_.libraryText;
    const auto &entries = state_.libraryEntries();
    std::optional<std::size_t> entry;
    if (state_.chosenLibrary && *state_.chosenLibrary < entries.count() &&
        entries.at(*state_.chosenLibrary) == name) {
        entry = state_.chosenLibrary;
    } else {
        // A typed name is the latest entry of that name.
        for (std::size_t i = entries.count(); i-- > 0;) {
            if (entries.at(i) == name) {
                entry = i;
                break;
            }
        }
    }
    // An empty box is refused even when a list entry is selected.
    if (name.empty() || !entry)
        return refusal(texts::NoDllSelected);
    state_.notices.withdraw(NoticeSubject::Entries);
    state_.plan.cancelLibraryEntry(*entry);
    state_.libraryText.clear();
    state_.chosenLibrary.reset();
    return {};
}

Outcome Wizard::applyMove()
{
    std::vector<std::string> repeated;
    Outcome outcome = enterMove(repeated);
    noteRepeated(repeated);
    return outcome;
}

// Both boxes are required and both names checked, the file name first, so its problem is reported
// first.
Outcome Wizard::enterMove(std::vector<std::string> &repeated)
{
    if (state_.fileNameText.empty()) {
        return refusal(VELTRANE_TR("Wizard", "Type or select the name of the file to move, with "
                                             "its extension, then press Apply"));
    }
    if (state_.deviceFolderText.empty())
        return refusal(texts::DevicePathMissing);
    for (auto [what, text] : {std::pair(NamedEntry::FileToMove, &state_.fileNameText),
                              std::pair(NamedEntry::DeviceFolder, &state_.deviceFolderText)}) {
        if (auto problem = nameProblem(what, *text))
            return refusal(std::move(*problem));
    }
    // Without its closing backslash the folder would run into the file's name.
    std::string folder = state_.deviceFolderText;
    // "\\Temp" becomes "\\Temp\\", while "\\Temp\\" is kept as is.
    if (!endsWith(folder, "\\"))
        folder += '\\';
    if (state_.plan.listsMovedFile(state_.fileNameText))
        noteOnce(repeated, system_.fromCodePage(state_.fileNameText));
    state_.plan.addMove(state_.fileNameText, std::move(folder));
    // Clearing the folder box is why enterMoves restores it before each name.
    state_.fileNameText.clear();
    state_.deviceFolderText.clear();
    return {};
}

// Refused when the box is empty or the plan reports that nothing was cancelled for that name.
Outcome Wizard::cancelMove()
{
    const std::string name = state_.fileNameText;
    if (name.empty() || !state_.plan.cancelMoves(name))
        return refusal(texts::NoFileSelected);
    state_.notices.withdraw(NoticeSubject::Entries);
    state_.fileNameText.clear();
    return {};
}

// Raised directly instead of through inform, so nothing is shown in a box; it is raised anew on
// every batch with repeats.
void Wizard::noteRepeated(const std::vector<std::string> &repeated)
{
    if (repeated.empty()) {
        state_.notices.withdraw(NoticeSubject::Entries);
        return;
    }
    // Entered all the same, as a list may hold a name twice; told again
    // when it is entered again.
    state_.notices.raise({NoticeSubject::Entries,
                          VELTRANE_TR_N("Wizard", "%1 are already on the list: added again.",
                                        "%1 is already on the list: added again.")
                              .count(static_cast<std::int64_t>(repeated.size()))
                              .arg(joinedWithAnd(repeated)),
                          {}});
}

// `offered` counts the caller's refusals too. With 3 names and 1 earlier refusal, of which 2
// enter, the message says 2 of the 4 files. A single offered name returns its own refusal
// unwrapped.
Outcome Wizard::enterEach(const std::vector<std::string> &names, std::vector<UserText> refused,
                          const std::function<Outcome(std::string)> &enter)
{
    const std::size_t offered = names.size() + refused.size();
    std::size_t entered = 0;
    for (const auto &name : names) {
        auto encoded = system_.toCodePage(name);
        // A name the code page cannot hold is refused with the conversion's reason and never
        // reaches `enter`.
        if (!encoded) {
            refused.push_back(
                VELTRANE_TR("Lists", "%1: %2").arg(quotedInMessage(name)).arg(encoded.error()));
            continue;
        }
        if (const Outcome outcome = enter(std::move(*encoded)); outcome)
            ++entered;
        else
            refused.push_back(outcome.error().text);
    }
    if (refused.empty())
        return {};
    if (offered == 1)
        return refusal(refused.front());
    return refusal(VELTRANE_TR_N("Wizard", "%1 of the %n files were entered. These were not:%2",
                                 "%1 of the %n files were entered. These were not:%2")
                       .count(static_cast<std::int64_t>(offered))
                       .arg(entered)
                       .arg(listedInMessage(refused, "- ")));
}

// Each name goes through the box as if typed. The typed text is restored afterwards and the
// selection cleared; one `repeated` list gives one notice for the batch.
Outcome Wizard::enterLibraries(const std::vector<std::string> &names, std::vector<UserText> refused)
{
    const std::string typed = state_.libraryText;
    std::vector<std::string> repeated;
    Outcome outcome = enterEach(names, std::move(refused), [&](std::string name) {
        state_.libraryText = std::move(name);
        return enterLibrary(repeated);
    });
    noteRepeated(repeated);
    state_.libraryText = typed;
    state_.chosenLibrary.reset();
    return outcome;
}

Outcome Wizard::enterMoves(const std::vector<std::string> &names, std::vector<UserText> refused)
{
    // The folder is required before any name is tried, so an empty folder gives one refusal
    // instead of one per file.
    if (state_.deviceFolderText.empty())
        return refusal(texts::DevicePathMissing);
    const std::string folder = state_.deviceFolderText;
    const std::string typed = state_.fileNameText;
    // Apply empties the folder box: each file goes to the folder chosen.
    std::vector<std::string> repeated;
    Outcome outcome = enterEach(names, std::move(refused), [&](std::string name) {
        state_.fileNameText = std::move(name);
        state_.deviceFolderText = folder;
        return enterMove(repeated);
    });
    noteRepeated(repeated);
    state_.fileNameText = typed;
    state_.deviceFolderText = folder;
    return outcome;
}

// Only pages 2 and 3 take files; every other page gets the same refusal.
Outcome Wizard::enterFiles(const std::vector<std::string> &names, std::vector<UserText> refused)
{
    switch (state_.currentPage) {
    case Page::Libraries:
        return enterLibraries(names, std::move(refused));
    case Page::Moves:
        return enterMoves(names, std::move(refused));
    case Page::Target:
    case Page::Licence:
    case Page::Create:
        break;
    }
    return refusal(VELTRANE_TR("Wizard", "Files are entered on page 2, the libraries to "
                                         "register, and on page 3, the files to move: go to one "
                                         "of them and drop the files there."));
}

bool Wizard::mayChooseMoves()
{
    if (!state_.deviceFolderText.empty())
        return true;
    tell(texts::DevicePathMissing);
    return false;
}

// Keys are accepted only once a device folder is given; otherwise the user is told and the key is
// dropped.
bool Wizard::acceptFileNameKey()
{
    return mayChooseMoves();
}

std::string Wizard::runtimeFolder() const
{
    // Qualified so that it names the free function; an unqualified call here would find this
    // member function.
    return veltrane::runtimeFolder(state_.platformCode, state_.processorName);
}

// Untick removes the runtime and its notice. Tick before platform and processor are both known
// puts an empty block, which marks the runtime as wanted, so a later choosePlatform or
// chooseProcessor reads it.
void Wizard::applyRuntimeTick()
{
    state_.unregisteredVisible = state_.addRuntime;
    state_.chosenLibrary.reset();
    if (!state_.addRuntime) {
        state_.plan.removeRuntime();
        state_.notices.withdraw(NoticeSubject::Runtime);
        return;
    }
    if (state_.platformCode.empty() || state_.processorName.empty()) {
        // The folder to read depends on both: nothing is read until they are chosen.
        state_.plan.putRuntime({});
        inform({NoticeSubject::Runtime, texts::RuntimeReadLater, {}});
        return;
    }
    readRuntime();
}

void Wizard::leaveOutOfRuntime(const std::vector<std::string> &names)
{
    state_.plan.leaveOutOfRuntime(names);
}

void Wizard::readRuntime()
{
    if (state_.platformCode.empty() || state_.processorName.empty())
        return;
    const InstallPlan::Runtime *before = state_.plan.runtime();
    // `before` and the old unusable list are taken before putRuntime replaces the block at the
    // end.
    const bool toldBefore = before && before->read();
    const std::vector<UserText> unusableBefore = toldBefore ? before->files.unusable
                                                            : std::vector<UserText>{};
    RuntimeFiles files = listRuntime();
    const auto nothingIn = [](const RuntimeFiles &read) {
        return read.libraries.empty() && read.programs.empty() && read.unusable.empty();
    };
    // The notice stands while it is true; it is told again only when it is news.
    const std::string folder = system_.displayPath(files.folder);
    // An empty folder is told again when there was no earlier read, when the earlier one found
    // files, or when the folder changed, as it does from Arm to Mips.
    if (nothingIn(files)) {
        inform({NoticeSubject::Runtime,
                texts::noRuntimeFiles(folder, !system_.folderExists(files.folder)), folder},
               !toldBefore || !nothingIn(before->files) || before->files.folder != files.folder);
    } else if (!files.unusable.empty()) {
        inform({NoticeSubject::Runtime,
                VELTRANE_TR("Wizard", "These files of the runtime folder %1 were left out, as the "
                                      "set-up program could not name them:%2\nRename them and "
                                      "tick Add Runtime again to include them.")
                    .arg(folder)
                    .arg(listedInMessage(files.unusable, "")),
                folder},
               !toldBefore || files.unusable != unusableBefore);
    } else {
        state_.notices.withdraw(NoticeSubject::Runtime);
    }
    state_.plan.putRuntime(std::move(files));
}

RuntimeFiles Wizard::listRuntime()
{
    return readRuntimeFolder(system_, runtimeFolder());
}

// The runtime folder's files in the code page. A name that the code page
// cannot hold, or that holds a character no Windows file name may, could not
// be written into the generated code: such files are left out and named.
RuntimeFiles readRuntimeFolder(System &system, const std::string &folder)
{
    // The folder is stored with the files so readRuntime can tell whether it changed.
    RuntimeFiles files;
    files.folder = folder;
    std::vector<std::string> usable;
    for (const auto &listed : system.listFiles(files.folder)) {
        auto name = system.toCodePage(listed);
        UserText reason;
        if (!name) {
            reason = name.error();
        } else if (auto bad = badNameCharacter(*name, NameUse::FileName)) {
            reason = VELTRANE_TR("Wizard", "The name holds %1, which cannot stand in a Windows "
                                           "file name.")
                         .arg(std::move(*bad));
        }
        // An empty reason means that both the conversion and the character check passed.
        if (reason.empty())
            usable.push_back(std::move(*name));
        else
            files.unusable.push_back(
                VELTRANE_TR("Lists", "%1: %2").arg(quotedInMessage(listed)).arg(std::move(reason)));
    }
    // In the order of their bytes in the code page, as the entries always were.
    std::sort(usable.begin(), usable.end());
    // Split after sorting, so both the programs and the libraries stay in byte order.
    for (auto &name : usable)
        (isProgram(name) ? files.programs : files.libraries).push_back(std::move(name));
    return files;
}

// Checks run in this order: program name, platform, name validity and length, extension for
// Others, and a processor when a runtime is wanted. The first failure is returned.
Expected<GeneratedFiles, Message> Wizard::assembleResultFiles()
{
    if (state_.programName.empty())
        return refusal(texts::ProgramNameMissing);
    if (state_.workspaceTemplatePath.empty()) {
        return refusal(VELTRANE_TR("Wizard", "No O.S. (Operative System) selected. Pls go back to "
                                             "the first page and choose one from the list"));
    }
    if (auto problem = programNameProblem(
            state_.programName, system_.fromCodePage(state_.programName),
            [this](const std::string &name) { return system_.fileNameLength(name); })) {
        return refusal(VELTRANE_TR("Wizard", "%1. Pls go back and check").arg(std::move(*problem)));
    }
    if (state_.language == Language::Others) {
        if (auto problem = extensionProblem())
            return refusal(*problem);
    }
    if (state_.plan.runtime() && state_.processorName.empty())
        return refusal(texts::NoProcessorForRuntime);
    // The templates and the runtime folder as they stand now, as a run from
    // the answers reads them: the window and the command make the same files.
    const auto changed = readTemplatesAgain();
    if (!changed)
        return refusal(changed.error());
    if (*changed)
        checkTemplates(false);
    // What they lack is told at every press, for the commands to print.
    if (const Notice *lacking = state_.notices.find(NoticeSubject::TemplateLines))
        inform(Notice(*lacking));
    if (state_.plan.runtime())
        readRuntime();

    // Always from the templates as read, so that a second press writes
    // exactly what a first press would with the answers as they are now.
    auto assembly = assembleCode({state_.programName, state_.licenceText,
                                  state_.language == Language::Others, state_.extension,
                                  state_.projectTemplateLines, state_.formTemplateLines,
                                  state_.installStatements(), state_.runtimeStatements()});
    // Only the working lines are replaced. The template lines stay as read, so a second press
    // assembles from the same base.
    state_.projectLines = std::move(assembly.projectLines);
    state_.formLines = std::move(assembly.formLines);

    const std::string folder = state_.workDrive + CodeResultFolder;
    const std::string name = state_.programName;
    // Project and form carry the assembled lines and the workspace is copied from the template
    // path. The answers entry gets only its path here, while the answers file name is also passed
    // separately.
    return GeneratedFiles{folder, PerRole<GeneratedFile>::made([&](FileRole role) {
                              GeneratedFile file{folder + fileNameOf(name, role), {}, {}};
                              switch (role) {
                              case FileRole::Project:
                                  file.lines = state_.projectLines;
                                  break;
                              case FileRole::Form:
                                  file.lines = state_.formLines;
                                  break;
                              case FileRole::Workspace:
                                  file.copiedFrom = state_.workspaceTemplatePath;
                                  break;
                              case FileRole::Answers:
                                  break;
                              }
                              return file;
                          }),
                          folder + name + AnswersFileEnding};
}

// Disables navigation once the files are written.
void Wizard::resultFilesWritten()
{
    state_.navigationEnabled = false;
}

} // namespace veltrane
