#include "windows_system.h"

#include "codepage_1252.h"
#include "file_access.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <algorithm>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
// After windows.h, which they need.
#include <objbase.h>
#include <shellapi.h>

#include <cstdio>

namespace veltrane {

namespace {

std::wstring toWide(const QString &text)
{
    return text.toStdWString();
}

// ANSI bytes to UTF-16; every byte maps to some character.
QString fromAnsi(std::string_view bytes)
{
    if (bytes.empty())
        return {};
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()),
                                           nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    if (length > 0) {
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), wide.data(),
                            length);
    }
    return QString::fromStdWString(wide);
}

// UTF-16 to ANSI bytes, or nothing when the code page lacks a character.
// Without WC_NO_BEST_FIT_CHARS Windows would quietly write "a" for "ā".
std::optional<std::string> toAnsi(const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    const UINT codePage = GetACP();
    // The UTF-8 code page holds every character, and it takes neither the
    // flag nor the default-character test.
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL *usedDefaultPtr = utf8 ? nullptr : &usedDefault;
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr,
                                           usedDefaultPtr);
    if (length <= 0 || usedDefault)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    usedDefault = FALSE;
    WideCharToMultiByte(CP_ACP, flags, wide.data(), size, bytes.data(), length, nullptr,
                        usedDefaultPtr);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}

std::string codePageName()
{
    return "Windows-" + std::to_string(GetACP());
}

// A wizard path as text.
QString wizardText(const std::string &path)
{
    const QString wizardPath = fromAnsi(path);
    // Two backslashes in a row, which an empty piece of a path leaves, read as
    // one; the two at the start of a network path stay.
    QString text;
    text.reserve(wizardPath.size());
    for (qsizetype i = 0; i < wizardPath.size(); ++i) {
        const QChar c = wizardPath.at(i);
        if (i > 1 && c == QLatin1Char('\\') && text.endsWith(QLatin1Char('\\')))
            continue;
        text += c;
    }
    return text;
}

} // namespace

WindowsSystem::WindowsSystem()
{
    const QString current = QDir::toNativeSeparators(QDir::currentPath());
    if (current.size() >= 2 && current.at(0).isLetter() && current.at(1) == QLatin1Char(':'))
        drive_ = current.left(2).toUpper().toStdString();
    else
        drive_ = "C:"; // a network folder has no drive letter; fall back to the system's
}

std::string WindowsSystem::currentDrive()
{
    return drive_;
}

FilePath WindowsSystem::nativePath(const std::string &path)
{
    const QString wizardPath = wizardText(path);
    // Names are the same in either case here.
    if (auto located = inDataLocations(wizardPath, wizardText, Qt::CaseInsensitive))
        return FilePath(*located);
    return FilePath(wizardPath);
}

Expected<std::string, ReadError> WindowsSystem::readFile(const std::string &path)
{
    return readWholeFile(nativePath(path));
}

std::vector<std::string> WindowsSystem::listFiles(const std::string &folder)
{
    std::vector<std::string> names;
    QString pattern = nativePath(folder).native();
    if (!pattern.endsWith(QLatin1Char('\\')))
        pattern += QLatin1Char('\\');
    pattern += QLatin1Char('*');

    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileExW(toWide(pattern).c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        constexpr DWORD Skipped = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM;
        if (found.dwFileAttributes & Skipped)
            continue;
        // UTF-8, whatever the code page: the wizard tells the user about a
        // name that the code page cannot hold.
        names.push_back(QString::fromWCharArray(found.cFileName).toStdString());
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

bool WindowsSystem::folderExists(const std::string &path)
{
    return QFileInfo(nativePath(path).qt()).isDir();
}

std::size_t WindowsSystem::fileNameLength(const std::string &name)
{
    // NTFS and FAT count UTF-16 units.
    return static_cast<std::size_t>(fromAnsi(name).size());
}

std::string WindowsSystem::displayPath(const std::string &path)
{
    return nativePath(path).native().toStdString();
}

Expected<std::string, UserText> WindowsSystem::toCodePage(const std::string &utf8)
{
    const QString text = QString::fromStdString(utf8);
    if (auto bytes = toAnsi(text.toStdWString()))
        return std::move(*bytes);
    // Find the character to name: the first one that fails on its own.
    for (const char32_t character : text.toUcs4()) {
        const QString one = QString::fromUcs4(&character, 1);
        if (!toAnsi(one.toStdWString()))
            return Unexpected(unencodableCharacterMessage(character, codePageName()));
    }
    return Unexpected(VELTRANE_TR("Files", "The text cannot be written in the Windows code page "
                                           "(%1). Pls check it for unusual characters.")
                          .arg(codePageName()));
}

std::string WindowsSystem::fromCodePage(std::string_view bytes)
{
    return fromAnsi(bytes).toStdString();
}

bool WindowsSystem::openDocument(const FilePath &path)
{
    // The shell opens the document with the application associated with its
    // type: the path goes as it is, with no command line to split at its
    // blanks and no command window. It needs no GUI application, so the
    // headless command opens its result the same way.
    const std::wstring file = toWide(path.native());
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // Returns once the application is started, not when it ends; no dialog of
    // the shell's own when nothing is associated: the caller says so.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    const bool opened = ShellExecuteExW(&info);
    if (SUCCEEDED(com))
        CoUninitialize();
    return opened;
}

std::optional<QString> undecodableArgument(int, char *[])
{
    // The arguments come from the UTF-16 command line, not from argv.
    return std::nullopt;
}

QStringList programArguments(int, char *[])
{
    QStringList arguments;
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
    return arguments;
}

void attachToParentConsole()
{
    // A GUI program has no console; started from one, it writes to its
    // parent's. Output sent to a file or a pipe stays where it goes.
    const auto hasOutput = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    };
    if (hasOutput(STD_ERROR_HANDLE) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!hasOutput(STD_OUTPUT_HANDLE))
        std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}

} // namespace veltrane
