// veltrane.com, the console twin of veltrane.exe. A GUI program started from
// cmd.exe or PowerShell is not waited for and gives no exit code, so
// `veltrane generate ... --check` could not guard a build. Both shells try
// .COM before .EXE (PATHEXT), so the same words reach this console program,
// which runs veltrane.exe from its own folder with the same arguments and the
// same standard handles, waits for it and returns its exit code.
//
// Plain Win32 and linked statically: it loads no DLL of ours.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

namespace {

constexpr wchar_t ProgramName[] = L"veltrane.exe";
constexpr int Failed = 1;

// What follows the program's own name on a command line, as the C runtime
// splits it: a quoted name ends at the next quote (it holds no escapes), an
// unquoted one at the first blank.
const wchar_t *argumentsOf(const wchar_t *line)
{
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"')
            ++line;
        if (*line == L'"')
            ++line;
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

std::wstring ownPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(),
                                                static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2); // a long path, cut short
    }
}

void say(const std::wstring &text)
{
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (error == nullptr || error == INVALID_HANDLE_VALUE)
        return;
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(error, &mode)) {
        WriteConsoleW(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    // Sent to a file or a pipe: UTF-8, as veltrane.exe writes.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

std::wstring systemMessage(DWORD code)
{
    wchar_t *buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length)
                                   : L"error " + std::to_wstring(code);
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L'.'))
        text.pop_back();
    return text;
}

// The child inherits this console's handles, whatever they are: the console
// itself, a file or a pipe.
STARTUPINFOW standardHandles()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
            SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
    return startup;
}

// Ctrl+C in the console ends this program; the job then ends veltrane.exe,
// which has no console of its own to hear it. What veltrane.exe starts (the
// program that opens the result project) stays out of the job and lives on.
HANDLE jobEndingWithUs()
{
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (job == nullptr)
        return nullptr;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
                                              JOB_OBJECT_LIMIT_SILENT_BREAKAWAY_OK;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return job;
}

} // namespace

int main()
{
    std::wstring program = ownPath();
    const std::size_t folderEnd = program.find_last_of(L"\\/");
    if (program.empty() || folderEnd == std::wstring::npos) {
        say(L"veltrane: cannot find its own folder: " + systemMessage(GetLastError()) + L"\n");
        return Failed;
    }
    program.replace(folderEnd + 1, std::wstring::npos, ProgramName);

    std::wstring commandLine = L"\"" + program + L"\"";
    const wchar_t *arguments = argumentsOf(GetCommandLineW());
    if (*arguments != L'\0')
        commandLine += L" " + std::wstring(arguments);

    STARTUPINFOW startup = standardHandles();
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                        CREATE_SUSPENDED, nullptr, nullptr, &startup, &started)) {
        say(L"veltrane: cannot start " + program + L": " + systemMessage(GetLastError()) + L".\n");
        return Failed;
    }
    const HANDLE job = jobEndingWithUs();
    if (job != nullptr)
        AssignProcessToJobObject(job, started.hProcess);
    ResumeThread(started.hThread);
    CloseHandle(started.hThread);

    WaitForSingleObject(started.hProcess, INFINITE);
    DWORD exitCode = Failed;
    GetExitCodeProcess(started.hProcess, &exitCode);
    CloseHandle(started.hProcess);
    if (job != nullptr)
        CloseHandle(job);
    return static_cast<int>(exitCode);
}
