// Stands in for the application associated with a document type in
// windows_system_test: writes the arguments it was started with, joined by
// " | ", to opened.txt in the folder of the first one.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2)
        return 1;
    std::wstring joined;
    for (int i = 1; i < count; ++i)
        joined += (i > 1 ? L" | " : L"") + std::wstring(arguments[i]);
    std::wstring record = arguments[1];
    record = record.substr(0, record.find_last_of(L'\\') + 1) + L"opened.txt";

    // Written whole under another name first, so that nobody reads half of it.
    const int size = WideCharToMultiByte(CP_UTF8, 0, joined.c_str(), -1, nullptr, 0, nullptr,
                                         nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, joined.c_str(), -1, utf8.data(), size, nullptr, nullptr);
    const std::wstring part = record + L".part";
    const HANDLE file = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written = 0;
    WriteFile(file, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
    CloseHandle(file);
    return MoveFileExW(part.c_str(), record.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
