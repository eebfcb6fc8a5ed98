#pragma once

#include "expected.h"
#include "line_list.h"

#include <optional>
#include <string>
#include <string_view>

namespace veltrane {

// Each kind of line the wizard writes into the generated code, and the
// reading that takes it back (when a project written before is imported),
// side by side: both are made from the same pieces, so what is read back is
// what is written. A reading gives nothing for a line that is not one the
// writing makes.

// The project's settings, and the form's lines that open the program's
// shortcut, for the program's name.
std::string formEntryLine(const std::string &program); // Form=Demo.ebf
std::string titleLine(const std::string &program);     // Title="Demo"
std::string exeNameLine(const std::string &program);   // ExeName32="Demo.vb"
// File1.Open IntPath & "Demo.lnk", fsModeInput (or fsModeOutput)
std::string openLine(const std::string &program, bool forWriting);
// Whether the line names the form file, however it goes on; the program it
// names, when it is written as formEntryLine writes it.
bool isFormEntryLine(std::string_view line);
std::optional<std::string> programOfFormEntryLine(std::string_view line);

// The form line that carries the licence text, on one line whatever it holds:
// Testo = "He said ""hi""" & vbCrLf & "on two lines"
std::string licenceLine(const std::string &licenceText);
// The text of a licence line as licenceLine writes it; why not when it is not.
enum class LicenceLineFault {
    Shape,   // not Testo = "..."
    Quoting, // between its quotation marks, not a text as the wizard writes one
};
Expected<std::string, LicenceLineFault> readLicenceLine(std::string_view line);
// The licence text a template's "Testo" line carries, read leniently: its
// 10th up to its last but one character, the way the licence line writes it
// (doubled quotes and " & vbCrLf & " undone); empty for a line shorter than
// 10 characters.
std::string licenceTextOf(const std::string &testoLine);

// Ext = "abc": the extension is text, not a name of the generated program.
std::string extensionLine(const std::string &extension);
std::optional<std::string> readExtensionLine(std::string_view line);

// The registration of a library the set-up program puts in \Windows\.
std::string registrationLine(const std::string &library);
std::optional<std::string> readRegistrationLine(std::string_view line);

// Three lines, or seven for "Basic.exe". The folder must not be empty.
LineList moveBlock(const std::string &file, const std::string &folder);
// Whether the line is the first of a move block.
bool opensMoveBlock(std::string_view line);
// The move line of a block, its second: the file moved from \Windows\ and
// where to.
struct MoveLine {
    std::string file;
    std::string target;
    // The device folder the file goes into: the target but the file's name,
    // ending in a backslash; nothing when the target is not so made.
    std::optional<std::string> folder() const;
};
std::optional<MoveLine> readMoveLine(std::string_view line);

// The ten lines that register the .nsb file type on the device.
const LineList &associationLines();

// A file the set-up program runs rather than registers, by its name.
bool isProgram(std::string_view fileName);

inline constexpr const char *RuntimeProgram = "Basic.exe";
inline constexpr const char *RuntimeProgramFolder = "\\Program Files\\NS Basic\\";

} // namespace veltrane
