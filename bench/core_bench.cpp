// What a packager waits for: reading a template, pressing CREATE CODE, and
// entering many libraries and moves, in the core alone. scripts/bench builds
// it (build-bench/bench/veltrane_bench); run it by hand.
#include "code_assembly.h"
#include "memory_system.h"
#include "project_import.h"
#include "recording_messages.h"
#include "text.h"
#include "wizard.h"

#include <benchmark/benchmark.h>

using namespace veltrane;

namespace {

// Builds n CRLF-ended lines, each holding a quoted text that ends in one byte above 0x7F, so that
// the code under test handles non-ASCII bytes on every line; i = 7 gives `    Call SomeRoutine(7,
// "caf…")` followed by CR LF.
std::string templateBytes(int lines)
{
    std::string bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "    Call SomeRoutine(" + std::to_string(i) + ", \"caf\xE9\")\r\n";
    return bytes;
}

void BM_SplitLines(benchmark::State &state)
{
    // The input is built once, outside the timed loop, so that only splitLines is measured.
    const std::string bytes = templateBytes(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(splitLines(bytes));
    // Reports throughput as iterations times input size, so the 1000-line and 100000-line runs can
    // be compared per byte.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SplitLines)->Arg(1000)->Arg(100000);

void BM_AssembleCode(benchmark::State &state)
{
    const LineList project(splitLines("Form=a\r\nTitle=a\r\nExeName32=a\r\n"));
    LineList form(splitLines(templateBytes(static_cast<int>(state.range(0)))));
    // These lines are appended after the filler, like the licence line, App.End and End Sub that
    // end the form template in BM_CreateCode.
    form.add("Testo = \"licence\"");
    form.add("File1.Open IntPath & \"x.lnk\", fsModeInput");
    form.add("App.End");
    form.add("End Sub");
    const LineList runtime;
    LineList statements;
    // The 1000 install statements stay the same for every range(0), so only the form size changes
    // between runs.
    for (int i = 0; i < 1000; ++i)
        statements.add("Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\x.dll\")");
    for (auto _ : state) {
        // Every input is fixed before the loop, so each iteration assembles the same code from the
        // same lists.
        benchmark::DoNotOptimize(
            assembleCode({"Demo", "licence", true, "abc", project, form, statements, runtime}));
    }
}
BENCHMARK(BM_AssembleCode)->Arg(1000)->Arg(100000);

// CREATE CODE up to the files as values on a form template of n lines, as a
// second press makes them: the templates read again and found unchanged.
void BM_CreateCode(benchmark::State &state)
{
    // The in-memory system holds the three templates under one base path, and choosePlatform reads
    // them from there.
    testing::MemorySystem system;
    const std::string base = "~\\Orrisk\\CodeBase\\SetInstalP";
    system.files[base + ".ebp"] = "Form=a\r\nTitle=a\r\nExeName32=a\r\n";
    system.files[base + ".ebf"] = templateBytes(static_cast<int>(state.range(0))) +
                                  "Testo = \"licence\"\r\nApp.End\r\nEnd Sub\r\n";
    system.files[base + ".vbw"] = "[Workspace]\r\n";
    testing::RecordingMessages messages;
    Wizard wizard(system, messages);
    wizard.start();
    // The platform text must be set before choosePlatform, which reads it from the state.
    wizard.state().platformText = "PocketPC";
    wizard.choosePlatform();
    wizard.state().programName = "Demo";
    // This first assembly is untimed, so every timed call runs after an earlier one has already
    // been made.
    benchmark::DoNotOptimize(wizard.assembleResultFiles());
    for (auto _ : state)
        benchmark::DoNotOptimize(wizard.assembleResultFiles());
}
BENCHMARK(BM_CreateCode)->Arg(1000)->Arg(30000);

// Entering n libraries and n moves one by one, as pages 2 and 3 do.
void BM_EnterLibrariesAndMoves(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    // A new system and wizard are made in each iteration, so the lists grow from empty every time,
    // and construction and start() are timed as well.
    for (auto _ : state) {
        testing::MemorySystem system;
        testing::RecordingMessages messages;
        Wizard wizard(system, messages);
        wizard.start();
        for (int i = 0; i < n; ++i) {
            // addLibrary and applyMove read the text fields of the state, so the fields are filled
            // before each call.
            wizard.state().libraryText = "lib" + std::to_string(i) + ".dll";
            wizard.addLibrary();
            wizard.state().fileNameText = "file" + std::to_string(i) + ".dat";
            wizard.state().deviceFolderText = "\\Temp\\";
            wizard.applyMove();
        }
        // Reading the statement count keeps the compiler from discarding the entered work.
        benchmark::DoNotOptimize(wizard.state().installStatements().count());
    }
}
BENCHMARK(BM_EnterLibrariesAndMoves)->Arg(100)->Arg(1000);

// Reading a project written before back into answers: n libraries and n
// moves of the user's and a runtime of n files, the runtime among them.
void BM_RecoverAnswers(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    testing::MemorySystem system;
    const std::string base = "~\\Orrisk\\CodeBase\\SetInstalP";
    system.files[base + ".ebp"] = "Type=Exe\r\nForm=Setup.ebf\r\nTitle=\"Setup\"\r\n";
    system.files[base + ".ebf"] = templateBytes(1000) +
                                  "Testo = \"licence\"\r\nApp.End\r\nEnd Sub\r\n";
    system.files[base + ".vbw"] = "[Workspace]\r\n";
    // The runtime folder holds Basic.exe and n DLLs, n + 1 names in all.
    auto &runtime = system.folders["C:\\Orrisk\\PPC\\Arm\\"];
    runtime.push_back("Basic.exe");
    for (int i = 0; i < n; ++i)
        runtime.push_back("rt" + std::to_string(i) + ".dll");
    testing::RecordingMessages messages;
    Wizard wizard(system, messages);
    wizard.start();
    auto &s = wizard.state();
    s.platformText = "PocketPC";
    wizard.choosePlatform();
    s.processorText = "Arm";
    wizard.chooseProcessor();
    s.programName = "Demo";
    for (int i = 0; i < n; ++i) {
        s.libraryText = "lib" + std::to_string(i) + ".dll";
        wizard.addLibrary();
        // The runtime is ticked once, halfway through; with n = 1000 that happens at i = 500, so
        // libraries and moves are entered both before and after it.
        if (i == n / 2) {
            s.addRuntime = true;
            wizard.applyRuntimeTick();
        }
        s.fileNameText = "file" + std::to_string(i) + ".dat";
        s.deviceFolderText = "\\Temp\\";
        wizard.applyMove();
    }
    // The files are assembled once, and their project and form lines are joined back into bytes to
    // serve as the project written before.
    const auto files = wizard.assembleResultFiles();
    const ProjectFiles written{
        {"Demo.ebp", joinLines(files->files[FileRole::Project].lines.lines())},
        {"Demo.ebf", joinLines(files->files[FileRole::Form].lines.lines())},
        {{"Demo.vbw", "[Workspace]\r\n"}}};
    for (auto _ : state)
        benchmark::DoNotOptimize(recoverAnswers(system, written, {}));
    // Throughput is counted on the form bytes alone, not on the project or workspace.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * written.form.bytes.size()));
}
BENCHMARK(BM_RecoverAnswers)->Arg(1000)->Arg(10000);

} // namespace
