#include "wizard.h"

#include "messages.h"
#include "platform.h"
#include "statements.h"
#include "templates.h"
#include "text.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace veltrane {

namespace {

inline constexpr const char *ExeSuffix = ".exe";

} // namespace

Wizard::Wizard(Platform &platform, MessageSink &messages)
    : platform_(platform), messages_(&messages)
{
}

MessageSink &Wizard::redirectMessages(MessageSink &sink)
{
    return *std::exchange(messages_, &sink);
}

void Wizard::warn(const std::string &text)
{
    messages_->show({text, MessageIcon::Critical});
}

void Wizard::inform(const std::string &text)
{
    messages_->show({text, MessageIcon::None});
}

void Wizard::Form_Load()
{
    for (const auto &row : PlatformTable::rows())
        state_.platformItems.push_back(row.name);
    for (const char *folder :
         {"\\", "\\Temp\\", "\\Storage Card\\", "\\My Documents\\", "\\Windows\\Programs\\"})
        state_.deviceFolders.add(folder);
    state_.processorItems = {"Arm", "Mips", "SH3"};
    state_.language = Language::NSBasic;
    Option1_Click();
    state_.workDrive = platform_.currentDrive();
    state_.disclaimer = texts::Disclaimer;
}

void Wizard::Combo1_Click()
{
    const PlatformRow *row = PlatformTable::find(state_.platformText);
    if (!row)
        return;
    const std::string projectPath = state_.workDrive + row->projectTemplate();
    const std::string formPath = state_.workDrive + row->formTemplate();

    // Load into new lists and take them over only when both templates are in order.
    auto load = readTemplates(platform_, projectPath, formPath);
    if (!load.templates) {
        // The box goes back to the platform whose templates are loaded, if any.
        state_.platformText.clear();
        for (const auto &loaded : PlatformTable::rows()) {
            if (!state_.platformCode.empty() && loaded.code == state_.platformCode)
                state_.platformText = loaded.name;
        }
        warn(load.error);
        return;
    }
    state_.platformCode = row->code;
    state_.projectTemplatePath = projectPath;
    state_.formTemplatePath = formPath;
    state_.workspaceTemplatePath = state_.workDrive + row->workspaceTemplate();
    if (row->widensLicenceBox) {
        state_.licenceBox.left = 1800;
        state_.licenceBox.width = 5200;
        state_.licenceBox.height = 1755;
    }
    auto &templates = *load.templates;
    state_.projectTemplateLines = templates.projectLines;
    state_.formTemplateLines = templates.formLines;
    state_.projectLines = std::move(templates.projectLines);
    state_.formLines = std::move(templates.formLines);
    state_.substitutionLines.clear();
    if (templates.licenceText)
        state_.licenceText = *templates.licenceText;
}

void Wizard::Combo5_Click()
{
    state_.processorName = state_.processorText;
}

void Wizard::Option1_Click()
{
    state_.language = Language::NSBasic;
    state_.extensionBoxVisible = false;
    state_.addRuntimeVisible = true;
}

void Wizard::Option2_Click()
{
    state_.language = Language::Others;
    state_.extensionBoxVisible = true;
    state_.addRuntimeVisible = false;
}

void Wizard::Text1_GotFocus()
{
    if (state_.platformText.empty())
        inform(texts::OsNotSelected);
    else if (state_.language == Language::Others && state_.extension.empty())
        inform(texts::ExtensionMissing);
}

void Wizard::Text3_Change()
{
    if (state_.extension.size() > 3) {
        inform(texts::ThreeLettersOnly);
        state_.extension.clear();
    } else if (auto problem = extensionProblem()) {
        inform(*problem);
        state_.extension.clear();
    }
}

std::optional<std::string> Wizard::extensionProblem()
{
    const auto bad = badNameCharacter(state_.extension, NameUse::FileName);
    if (!bad)
        return std::nullopt;
    return "The extension \"" + platform_.fromCodePage(state_.extension) + "\" holds " + *bad +
           ", which cannot stand in a Windows file name. Pls type the extension of your "
           "program's file without it";
}

std::optional<std::string> Wizard::nameProblem(const std::string &what, const std::string &text,
                                               NameUse use)
{
    const auto bad = badNameCharacter(text, use);
    if (!bad)
        return std::nullopt;
    return "The " + what + " \"" + platform_.fromCodePage(text) + "\" holds " + *bad +
           ", which cannot stand in a Windows " +
           (use == NameUse::FileName ? "file name" : "path") + ". Pls correct it";
}

void Wizard::Command1_Click()
{
    state_.currentPage = std::min(state_.currentPage + 1, LastPage);
}

void Wizard::Command3_Click()
{
    state_.currentPage = std::max(state_.currentPage - 1, 0);
}

void Wizard::renderItem(const InstallItem &item)
{
    if (item.kind == InstallItem::Kind::Library) {
        state_.installStatements.add(registrationLine(item.name));
        state_.libraryEntries.add(item.name);
    } else {
        state_.installStatements.append(moveBlock(item.name, item.folder));
        state_.movedFileEntries.add(item.name);
    }
}

// Appending needs no re-rendering: the lists grow the way the items do.
void Wizard::addItem(InstallItem item)
{
    renderItem(item);
    state_.installItems.push_back(std::move(item));
}

// Takes out the items at these positions (ascending) with their lines and
// entries. The other lines stay as they were rendered, so that a Cancel costs
// a move of the lines behind it rather than a rendering of them all.
void Wizard::removeItems(const std::vector<std::size_t> &positions)
{
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    Runs statementRuns;
    Runs libraryRuns;
    Runs moveRuns;
    std::size_t line = 0;
    std::size_t library = 0;
    std::size_t move = 0;
    auto next = positions.begin();
    auto &items = state_.installItems;
    for (std::size_t i = 0; i < items.size() && next != positions.end(); ++i) {
        const bool isLibrary = items[i].kind == InstallItem::Kind::Library;
        const std::size_t lines = isLibrary ? 1 : moveBlockLength(items[i].name);
        std::size_t &entry = isLibrary ? library : move;
        if (i == *next) {
            statementRuns.emplace_back(line, lines);
            (isLibrary ? libraryRuns : moveRuns).emplace_back(entry, 1);
            ++next;
        }
        line += lines;
        ++entry;
    }
    state_.installStatements.removeRuns(statementRuns);
    state_.libraryEntries.removeRuns(libraryRuns);
    state_.movedFileEntries.removeRuns(moveRuns);

    std::size_t kept = 0;
    next = positions.begin();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (next != positions.end() && i == *next) {
            ++next;
            continue;
        }
        // An item moved onto itself would lose its texts.
        if (kept != i)
            items[kept] = std::move(items[i]);
        ++kept;
    }
    items.resize(kept);
}

void Wizard::Command4_Click()
{
    const std::string name = state_.libraryText;
    if (name.empty()) {
        warn("Type the Library name with the extension, then press ADD");
        return;
    }
    if (endsWith(name, ExeSuffix)) {
        warn("\"" + platform_.fromCodePage(name) +
             "\" is a program, and programs are not registered. To put it in place on the "
             "device, move it on the next page");
        return;
    }
    if (auto problem = nameProblem("library name", name, NameUse::FileName)) {
        warn(*problem + ", then press ADD");
        return;
    }
    addItem({InstallItem::Kind::Library, name, {}, false});
    state_.libraryText.clear();
    state_.chosenLibrary.reset();
}

void Wizard::Command5_Click()
{
    const std::string name = state_.libraryText;
    const auto &entries = state_.libraryEntries;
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
    if (name.empty() || !entry) {
        warn(texts::NoDllSelected);
        return;
    }

    // The k-th entry of a name goes with the k-th library of that name.
    const auto k = static_cast<std::size_t>(
        std::count(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(*entry), name));
    std::size_t seen = 0;
    const auto &items = state_.installItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == InstallItem::Kind::Library && items[i].name == name && seen++ == k) {
            removeItems({i});
            break;
        }
    }
    state_.libraryText.clear();
    state_.chosenLibrary.reset();
}

void Wizard::Command6_Click()
{
    if (state_.fileNameText.empty()) {
        warn("Type or select the name of the file to move, with its extension, then press Apply");
        return;
    }
    if (state_.deviceFolderText.empty()) {
        warn(texts::DevicePathMissing);
        return;
    }
    for (auto [what, text, use] :
         {std::tuple("file name", &state_.fileNameText, NameUse::FileName),
          std::tuple("device folder", &state_.deviceFolderText, NameUse::Folder)}) {
        if (auto problem = nameProblem(what, *text, use)) {
            warn(*problem + ", then press Apply");
            return;
        }
    }
    // Without its closing backslash the folder would run into the file's name.
    std::string folder = state_.deviceFolderText;
    if (!endsWith(folder, "\\"))
        folder += '\\';
    addItem({InstallItem::Kind::Move, state_.fileNameText, std::move(folder), false});
    state_.fileNameText.clear();
    state_.deviceFolderText.clear();
}

void Wizard::Command8_Click()
{
    const std::string name = state_.fileNameText;
    const auto &items = state_.installItems;
    std::vector<std::size_t> moves;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].kind == InstallItem::Kind::Move && items[i].name == name)
            moves.push_back(i);
    }
    if (name.empty() || moves.empty()) {
        warn(texts::NoFileSelected);
        return;
    }
    removeItems(moves);
    state_.fileNameText.clear();
}

bool Wizard::Combo4_KeyPress()
{
    if (!state_.deviceFolderText.empty())
        return true;
    inform(texts::DevicePathMissing);
    return false;
}

std::string Wizard::runtimeFolder() const
{
    return RuntimeRoot + state_.platformCode + "\\" + state_.processorName + "\\";
}

void Wizard::Check1_Click()
{
    // Whatever an earlier tick added goes first, so that no line stands twice.
    std::vector<std::size_t> runtimeItems;
    for (std::size_t i = 0; i < state_.installItems.size(); ++i) {
        if (state_.installItems[i].fromRuntime)
            runtimeItems.push_back(i);
    }
    removeItems(runtimeItems);
    state_.runtimeStatements.clear();
    state_.unregisteredFiles.clear();
    state_.unregisteredVisible = state_.addRuntime;

    if (state_.addRuntime) {
        const auto names = usableRuntimeFiles();
        for (const auto &name : names) {
            if (endsWith(name, ExeSuffix)) {
                state_.unregisteredFiles.add(name);
            } else {
                addItem({InstallItem::Kind::Library, name, {}, true});
                state_.libraryText.clear();
            }
        }
        if (std::find(names.begin(), names.end(), RuntimeProgram) != names.end()) {
            addItem({InstallItem::Kind::Move, RuntimeProgram, RuntimeProgramFolder, true});
            state_.fileNameText.clear();
            state_.deviceFolderText.clear();
        }
        state_.runtimeStatements = associationLines();
    }
    state_.chosenLibrary.reset();
}

// The runtime folder's files in the code page. A name that the code page
// cannot hold, or that holds a character no Windows file name may, could not
// be written into the generated code: such files are left out, and the user
// is told which and why.
std::vector<std::string> Wizard::usableRuntimeFiles()
{
    std::vector<std::string> usable;
    std::string leftOut;
    for (const auto &listed : platform_.listFiles(runtimeFolder())) {
        auto name = platform_.toCodePage(listed);
        std::string reason;
        if (!name.ok)
            reason = name.error;
        else if (auto bad = badNameCharacter(name.bytes, NameUse::FileName))
            reason = "The name holds " + *bad + ", which cannot stand in a Windows file name.";
        if (reason.empty())
            usable.push_back(std::move(name.bytes));
        else
            leftOut += "\n\"" + listed + "\": " + reason;
    }
    if (!leftOut.empty()) {
        inform("These files of the runtime folder " + platform_.displayPath(runtimeFolder()) +
               " were left out, as the set-up program could not name them:" + leftOut +
               "\nRename them and tick Add Runtime again to include them.");
    }
    // In the order of their bytes in the code page, as the entries always were.
    std::sort(usable.begin(), usable.end());
    return usable;
}

std::optional<GeneratedFiles> Wizard::Command7_Click()
{
    if (state_.programName.empty()) {
        warn(texts::ProgramNameMissing);
        return std::nullopt;
    }
    if (state_.workspaceTemplatePath.empty()) {
        warn("No O.S. (Operative System) selected. Pls go back to the first page and choose one "
             "from the list");
        return std::nullopt;
    }
    if (auto problem =
            programNameProblem(state_.programName, platform_.fromCodePage(state_.programName),
                               [this](const std::string &name) {
                                   return platform_.fileNameLength(name);
                               })) {
        warn(*problem);
        return std::nullopt;
    }
    if (state_.language == Language::Others) {
        if (auto problem = extensionProblem()) {
            warn(*problem);
            return std::nullopt;
        }
    }

    // Always from the templates as loaded, so that a second press writes
    // exactly what a first press would with the answers as they are now.
    auto assembly = assembleCode({state_.programName, state_.licenceText,
                                  state_.language == Language::Others, state_.extension,
                                  &state_.projectTemplateLines, &state_.formTemplateLines,
                                  &state_.installStatements});
    state_.substitutionLines = std::move(assembly.substitutionLines);
    state_.projectLines = std::move(assembly.projectLines);
    state_.formLines = std::move(assembly.formLines);
    if (state_.addRuntime)
        state_.formLines.append(state_.runtimeStatements);
    state_.formLines.add("App.End");
    state_.formLines.add("End Sub");

    const std::string folder = state_.workDrive + CodeResultFolder;
    const std::string name = state_.programName;
    return GeneratedFiles{folder,
                          folder + name + ".ebp",
                          state_.projectLines,
                          folder + name + ".ebf",
                          state_.formLines,
                          state_.workspaceTemplatePath,
                          folder + name + ".vbw",
                          folder + name + AnswersFileEnding};
}

void Wizard::resultFilesWritten()
{
    state_.navigationEnabled = false;
}

} // namespace veltrane
