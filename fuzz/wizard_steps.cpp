// The wizard driven by any sequence of the user's reactions, on a platform in
// memory. After every step the entries of pages 2 and 3, their counters and
// InstallStatements agree, and no line of generated code holds a broken string
// literal; after CREATE CODE the licence line reads back as the licence, and
// the answers it records, written to an answers file, read back and replayed
// on a fresh start, make the very same files; and the answers read back from
// those files, through the answers file's JSON, make them again too.

#include "answers.h"
#include "answers_file.h"
#include "fuzz_support.h"
#include "generated_lines.h"
#include "memory_system.h"
#include "project_import.h"
#include "recording_messages.h"
#include "templates.h"
#include "text.h"
#include "wizard.h"

#include <algorithm>
#include <variant>

using namespace veltrane;

namespace {

// A project template whose Title line the assembly may rewrite, so checkCreated holds it to being
// sound.
const std::string ProjectTemplate =
    "Type=Exe\r\nForm=Setup.ebf\r\nTitle=\"Setup\"\r\nExeName32=\"Setup.vb\"\r\n";
// Each line kind the assembly touches is here: the licence line with doubled quotes and vbCrLf,
// the Ext line, two File1.Open lines, and App.End and End Sub as the last two.
const std::string FormTemplate =
    "Dim Testo\r\nTesto = \"Licence \"\"as is\"\"\" & vbCrLf & \"second line\"\r\n"
    "Ext = \"nsb\"\r\nFile1.Open IntPath & \"Setup.lnk\", fsModeInput\r\n"
    "File1.Open IntPath & \"Setup.lnk\", fsModeOutput\r\nSub Form_Load()\r\n"
    "App.End\r\nEnd Sub\r\n";

// Stems P and H get the very same files, so code written from either cannot show which set it came
// from.
void putTemplates(testing::MemorySystem &system)
{
    const std::string base = "~\\Orrisk\\CodeBase\\";
    for (const char *stem : {"SetInstalP", "SetInstalH"}) {
        system.files[base + stem + ".ebp"] = ProjectTemplate;
        system.files[base + stem + ".ebf"] = FormTemplate;
        system.files[base + stem + ".vbw"] = "[Workspace]\r\n";
    }
    // One platform's form template is too short, another's are missing.
    system.files[base + "SetInstalC.ebp"] = ProjectTemplate;
    // A form template of one line, fewer than the two the loader needs, so choosing this platform
    // must be refused.
    system.files[base + "SetInstalC.ebf"] = "Testo = \"one line\"";
    // Runtime files, names that no code can hold among them.
    system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {
        "Basic.exe",   "Tool.exe",         "a.dll",         "caf\xC3\xA9.dll",
        "q\"uote.dll", "\xE2\x9C\x93.dll", "two\nlines.dll"};
    system.folders["C:\\Orrisk\\PPC\\"] = {"Basic.exe", "rt.dll"};
    system.folders["C:\\Orrisk\\PPC\\Mips\\"] = {"Basic.exe", "m.dll", "n.dll"};
}

// The plan made afresh from its items alone: its views must be those that
// the plan kept up to date step by step.
void checkInstallLists(const WizardState &s)
{
    // Replays the items in their order into an empty plan; a runtime item sets its files before
    // the ones it leaves out.
    InstallPlan fresh;
    for (const auto &item : s.plan.items()) {
        if (const auto *library = std::get_if<InstallPlan::Library>(&item)) {
            fresh.addLibrary(library->name);
        } else if (const auto *move = std::get_if<InstallPlan::Move>(&item)) {
            fresh.addMove(move->name, move->folder);
        } else {
            const auto &runtime = std::get<InstallPlan::Runtime>(item);
            fresh.putRuntime(runtime.files);
            fresh.leaveOutOfRuntime(runtime.leftOut);
        }
    }
    // The whole plan and each of its four views must equal the ones kept step by step.
    fuzz::expect(fresh == s.plan && fresh.statements() == s.installStatements() &&
                     fresh.libraryEntries() == s.libraryEntries() &&
                     fresh.movedFileEntries() == s.movedFileEntries() &&
                     fresh.unregisteredFiles() == s.unregisteredFiles(),
                 "the lists of pages 2 and 3 and InstallStatements are views of the plan");
    // The counters are text, so they are compared with the entry counts written as decimal.
    fuzz::expect(s.libraryCount() == std::to_string(s.libraryEntries().count()) &&
                     s.movedFileCount() == std::to_string(s.movedFileEntries().count()),
                 "the counters count the entries");
}

void checkState(const WizardState &s)
{
    checkInstallLists(s);
    // Both lists go through the same soundness check; the runtime list is simply empty while no
    // runtime is planned.
    for (const auto *list : {&s.installStatements(), &s.runtimeStatements()}) {
        for (const auto &line : *list)
            fuzz::expect(fuzz::isSoundLine(line), "a generated statement is sound", line);
    }
    // Unticked means no runtime statements and no runtime in the plan; ticked means both are
    // there.
    fuzz::expect(s.runtimeStatements().empty() != s.addRuntime &&
                     (s.plan.runtime() != nullptr) == s.addRuntime,
                 "the runtime stands exactly while Add Runtime is ticked");
    // The step loop calls nextPage any number of times, so this checks that paging never leaves
    // the five pages.
    fuzz::expect(pageNumber(s.currentPage) < PageCount, "the page is one of five");
    // Case 4 types up to five bytes, so this checks that the wizard never keeps a longer
    // extension.
    fuzz::expect(s.extension.size() <= 3, "the extension has at most three characters");
}

void checkCreated(const WizardState &s, const GeneratedFiles &files)
{
    // The files are indexed by their role, and the form must still end with the closing pair.
    const auto &form = files.files[FileRole::Form].lines;
    fuzz::expect(form.count() >= 2 && form.at(form.count() - 2) == "App.End" &&
                     form.at(form.count() - 1) == "End Sub",
                 "the form ends with the closing lines");
    for (const auto &line : form) {
        // A line found anywhere in the template as last read is exempt; only lines the wizard
        // wrote or rewrote must be sound.
        const bool fromTemplate = std::find(s.formTemplateLines.begin(), s.formTemplateLines.end(),
                                            line) != s.formTemplateLines.end();
        if (!fromTemplate)
            fuzz::expect(fuzz::isSoundLine(line), "a generated form line is sound", line);
        if (!fromTemplate && startsWith(line, "Testo ="))
            fuzz::expect(licenceTextOf(line) == fuzz::withCrLf(s.licenceText),
                         "the licence line reads back as the licence", line);
    }
    // Of the project's lines only one starting with Title= must be sound.
    for (const auto &line : files.files[FileRole::Project].lines)
        fuzz::expect(fuzz::isSoundLine(line) || !startsWith(line, "Title="),
                     "the title line is sound", line);
}

// The promise of the answers file: what CREATE CODE records gives back the
// same code, through the file's own JSON.
void checkRoundTrip(testing::MemorySystem &system, const Wizard &wizard,
                    const GeneratedFiles &files)
{
    // The answers go out to JSON and are parsed back, so the check passes through the file's own
    // format and not just the in-memory answers.
    const auto read = parseAnswers(answersJson(answersOf(wizard.state(), system)));
    fuzz::expect(read.has_value(), "the answers file written can be read",
                 read ? std::string() : read.error().english());
    testing::RecordingMessages messages;
    // A second wizard on the same system starts fresh, with its own messages, before the answers
    // are replayed into it.
    Wizard again(system, messages);
    again.start();
    const Replay replay = replayAnswers(again, system, *read);
    std::string problems;
    for (const auto &problem : replay.problems)
        problems += problem.text.english() + "\n";
    // Every replay problem is joined into one text, so a finding shows them all.
    fuzz::expect(replay.complete(), "the answers recorded replay without a problem", problems);
    const auto rewritten = again.assembleResultFiles();
    fuzz::expect(rewritten.has_value(), "the replayed answers make code",
                 rewritten ? std::string() : rewritten.error().text.english());
    // expect aborts on failure, so this line is reached only when rewritten holds files.
    fuzz::expect(rewritten->files[FileRole::Project].lines ==
                         files.files[FileRole::Project].lines &&
                     rewritten->files[FileRole::Form].lines == files.files[FileRole::Form].lines,
                 "the replayed answers make the same files");
}

// A project written before is read back into answers that make it again.
// Where the files cannot tell two template sets or two runtime folders apart,
// the import asks, and is told what the wizard had chosen.
void checkImport(testing::MemorySystem &system, const Wizard &wizard, const GeneratedFiles &files)
{
    // The workspace file is read from the template it was copied from, since the generated files
    // carry only its source path.
    const auto workspace = system.readFile(files.files[FileRole::Workspace].copiedFrom);
    fuzz::expect(workspace.has_value(), "the workspace template can be read",
                 workspace ? std::string() : workspace.error().reason.english());
    // The three files go to the import under fixed Setup names, as if a user had picked them.
    const ProjectFiles written{
        {"Setup.ebp", joinLines(files.files[FileRole::Project].lines.lines())},
        {"Setup.ebf", joinLines(files.files[FileRole::Form].lines.lines())},
        {{"Setup.vbw", *workspace}}};
    const Answers made = answersOf(wizard.state(), system);
    ImportChoices choices;
    auto recovered = recoverAnswers(system, written, choices);
    // At most two questions are answered, platform or processor in either order, with the wizard's
    // own answers; any other refusal ends the loop and fails the check below.
    for (int asked = 0; asked < 2 && !recovered; ++asked) {
        if (recovered.error().kind == ImportRefusal::Kind::ChoosePlatform)
            choices.platform = made.platform;
        else if (recovered.error().kind == ImportRefusal::Kind::ChooseProcessor)
            choices.processor = made.processor;
        else
            break;
        recovered = recoverAnswers(system, written, choices);
    }
    fuzz::expect(recovered.has_value(), "what CREATE CODE wrote can be read back",
                 recovered ? std::string() : recovered.error().text.english());
    // The recovered answers also pass through JSON, so what the import gives can be written to a
    // file.
    const auto read = parseAnswers(answersJson(recovered->answers));
    fuzz::expect(read.has_value(), "the answers read back can be written and read",
                 read ? std::string() : read.error().english());
    const auto remade = remakeFiles(system, *read);
    fuzz::expect(remade.has_value(), "the answers read back make code",
                 remade ? std::string() : remade.error().english());
    // All three files must come back byte for byte, the workspace included.
    fuzz::expect((*remade)[FileRole::Project] == written.project.bytes &&
                     (*remade)[FileRole::Form] == written.form.bytes &&
                     (*remade)[FileRole::Workspace] == *workspace,
                 "the answers read back make the same files");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    testing::MemorySystem system;
    putTemplates(system);
    testing::RecordingMessages messages;
    Wizard wizard(system, messages);
    wizard.start();
    auto &s = wizard.state();
    // A failed outcome must carry a message.
    const auto said = [](const Outcome &outcome) {
        fuzz::expect(outcome || !outcome.error().text.empty(), "a refusal says why");
    };
    // A byte picks a list entry when it is in range; otherwise a typed text is read. With three
    // entries, a byte of 7 reads a text of up to 16 bytes.
    const auto item = [&](const auto &items) -> std::string {
        const std::size_t pick = input.byte();
        return pick < items.size() ? std::string(items[pick]) : input.text(16);
    };

    // At most 64 steps, ending early once the input runs out.
    for (int steps = 0; steps < 64 && !input.empty(); ++steps) {
        // Seventeen reactions; 12 and 13 both flip the tick, so the tick comes up twice as often
        // as any other reaction.
        switch (input.byte() % 17) {
        case 0:
            s.platformText = item(s.platformItems);
            said(wizard.choosePlatform());
            break;
        case 1:
            // Only a choice from the list runs the reaction.
            s.processorText = s.processorItems[input.byte() % s.processorItems.size()];
            wizard.chooseProcessor();
            break;
        case 2:
            s.programName = input.text(16);
            wizard.checkBeforeProgramName();
            break;
        case 3:
            s.licenceText = input.text();
            break;
        case 4:
            s.extension = input.text(5);
            said(wizard.checkExtension());
            break;
        case 5:
            wizard.chooseNSBasic();
            break;
        case 6:
            wizard.chooseOtherLanguage();
            break;
        case 7:
            s.libraryText = item(s.libraryEntries().lines());
            said(wizard.addLibrary());
            break;
        case 8: {
            // Only an existing entry sets chosenLibrary; a typed text leaves the last choice as it
            // was.
            const std::size_t pick = input.byte();
            if (pick < s.libraryEntries().count()) {
                s.libraryText = s.libraryEntries().at(pick);
                s.chosenLibrary = pick;
            } else {
                s.libraryText = input.text(16);
            }
            said(wizard.cancelLibrary());
            break;
        }
        case 9:
            s.deviceFolderText = item(s.deviceFolders.lines());
            s.fileNameText = item(s.movedFileEntries().lines());
            said(wizard.applyMove());
            break;
        case 10:
            s.fileNameText = item(s.movedFileEntries().lines());
            said(wizard.cancelMove());
            break;
        case 11:
            s.deviceFolderText = input.text(8);
            wizard.acceptFileNameKey();
            break;
        case 12:
        case 13:
            // The tick is flipped in the state first, as the window would, then the reaction runs
            // on it.
            s.addRuntime = !s.addRuntime;
            wizard.applyRuntimeTick();
            break;
        case 14:
            wizard.nextPage();
            break;
        case 15:
            wizard.previousPage();
            break;
        case 16:
            // The checks run only when assembly succeeds, and before resultFilesWritten, so they
            // see the state as CREATE CODE left it.
            if (const auto files = wizard.assembleResultFiles()) {
                checkCreated(s, *files);
                checkRoundTrip(system, wizard, *files);
                checkImport(system, wizard, *files);
                wizard.resultFilesWritten();
            }
            break;
        }
        // The state is checked after every step, and messages are cleared so each one is checked
        // only once.
        checkState(s);
        for (const auto &message : messages.shown)
            fuzz::expect(!message.text.empty(), "a message says something");
        messages.shown.clear();
    }
    return 0;
}
