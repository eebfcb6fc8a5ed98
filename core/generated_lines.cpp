/*
 * Builds each line the wizard writes into generated code and, next to it, the reader that takes
 * such a line back. Writers and readers share the same head constants, and some readers build the
 * written line for an empty name and cut it where the name goes. The result is that a reader
 * accepts only what its writer could produce. Readers return nothing, or a fault, for any other
 * line.
 */
#include "generated_lines.h"

#include "file_role.h"
#include "text.h"

namespace veltrane {

namespace {

// Puts the text between two Q characters as it stands. Unlike vbStringLiteral, it does not double
// a Q inside the text.
std::string quoted(const std::string &text)
{
    return Q + text + Q;
}

// The text between `head` and `tail` when the line is made of the three and
// it is not empty.
std::optional<std::string_view> between(std::string_view line, std::string_view head,
                                        std::string_view tail)
{
    // The strict `<=` makes an empty middle fail. For example, "Form=" followed directly by the
    // form ending gives nothing.
    if (line.size() <= head.size() + tail.size() || !startsWith(line, head) ||
        !endsWith(line, tail))
        return std::nullopt;
    return line.substr(head.size(), line.size() - head.size() - tail.size());
}

constexpr std::string_view FormEntryHead = "Form=";
constexpr std::string_view LicenceHead = "Testo = \"";
constexpr std::string_view ExtensionHead = "Ext = \"";
constexpr std::string_view MoveTestHead = "If Len(FileSystem1.Dir(";
constexpr std::string_view MoveHead = "FileSystem1.MoveFile ";
// The device folder the set-up program takes files from. Both the registration line and the move
// block name their files relative to it.
constexpr std::string_view MovedFrom = "\\Windows\\";

std::string formFileEnding()
{
    // The form file name made for an empty program is just the ending that fileNameOf adds. It
    // serves as the tail that programOfFormEntryLine cuts off.
    return fileNameOf("", FileRole::Form);
}

} // namespace

std::string formEntryLine(const std::string &program)
{
    return std::string(FormEntryHead) + fileNameOf(program, FileRole::Form);
}

std::string titleLine(const std::string &program)
{
    return "Title=" + quoted(program);
}

std::string exeNameLine(const std::string &program)
{
    return "ExeName32=" + quoted(program + ".vb");
}

std::string openLine(const std::string &program, bool forWriting)
{
    return "File1.Open IntPath & " + quoted(program + ".lnk") +
           (forWriting ? ", fsModeOutput" : ", fsModeInput");
}

bool isFormEntryLine(std::string_view line)
{
    return startsWith(line, FormEntryHead);
}

std::optional<std::string> programOfFormEntryLine(std::string_view line)
{
    if (const auto name = between(line, FormEntryHead, formFileEnding()))
        return std::string(*name);
    return std::nullopt;
}

std::string licenceLine(const std::string &licenceText)
{
    // Leaves off the head's last character, because vbStringLiteral writes its own opening mark.
    return std::string(LicenceHead.substr(0, LicenceHead.size() - 1)) +
           vbStringLiteral(licenceText);
}

Expected<std::string, LicenceLineFault> readLicenceLine(std::string_view line)
{
    // Rejects only the outer shape. The inside is checked by writing the read text back and
    // comparing it, so any quoting the writer would not produce counts as a Quoting fault.
    if (!startsWith(line, LicenceHead) || line.size() <= LicenceHead.size() || line.back() != Q)
        return Unexpected(LicenceLineFault::Shape);
    std::string text = licenceTextOf(std::string(line));
    if (licenceLine(text) != line)
        return Unexpected(LicenceLineFault::Quoting);
    return text;
}

std::string licenceTextOf(const std::string &testoLine)
{
    if (testoLine.size() < LicenceHead.size() + 1)
        return {};
    // The head is 9 characters long, so the length `size - 10` drops the head and the closing
    // mark. A 12-character line gives the 2 characters at positions 9 and 10.
    return vbStringText(
        std::string_view(testoLine).substr(LicenceHead.size(), testoLine.size() - 10));
}

std::string extensionLine(const std::string &extension)
{
    return std::string(ExtensionHead) + extension + Q;
}

std::optional<std::string> readExtensionLine(std::string_view line)
{
    if (!startsWith(line, ExtensionHead) || line.size() <= ExtensionHead.size() || line.back() != Q)
        return std::nullopt;
    // The extension is taken as the raw text between the head and the final Q, with no unquoting.
    return std::string(line.substr(ExtensionHead.size(), line.size() - ExtensionHead.size() - 1));
}

std::string registrationLine(const std::string &library)
{
    return "Retval = CreateProcess(" + quoted("regsvrce.exe") + ", " +
           quoted("/s " + std::string(MovedFrom) + library) + ", 0, 0, 0, 0, 0, 0, 0, 0)";
}

std::optional<std::string> readRegistrationLine(std::string_view line)
{
    // The line of a library of no name, cut where the name goes.
    const std::string empty = registrationLine("");
    // Splits the empty-library line just after MovedFrom. Everything before that split must open
    // the line, and everything after it must close the line.
    const std::size_t nameAt = empty.find(MovedFrom) + MovedFrom.size();
    if (const auto name = between(line, std::string_view(empty).substr(0, nameAt),
                                  std::string_view(empty).substr(nameAt)))
        return std::string(*name);
    return std::nullopt;
}

LineList moveBlock(const std::string &file, const std::string &folder)
{
    const std::string source = std::string(MovedFrom) + file;
    const std::string target = folder + file;
    // Drops the folder's trailing backslash for the existence test. For example, "\Program
    // Files\NS Basic\" becomes "\Program Files\NS Basic", and an empty folder stays empty.
    const std::string testFolder = folder.substr(0, folder.empty() ? 0 : folder.size() - 1);

    const std::string folderTest = std::string(MoveTestHead) + quoted(testFolder) + "," + "16" +
                                   ")) Then ";
    const std::string move = std::string(MoveHead) + quoted(source) + "," + quoted(target);

    // For the runtime program, the Else branch creates both folders and then repeats the move,
    // which gives seven lines instead of three.
    if (file == RuntimeProgram) {
        return {folderTest,
                move,
                "Else",
                "FileSystem1.MkDir " + quoted("\\Program Files"),
                "FileSystem1.MkDir " + quoted("\\Program Files\\NS Basic"),
                move,
                "End if"};
    }
    return {folderTest, move, "End if"};
}

bool opensMoveBlock(std::string_view line)
{
    return startsWith(line, MoveTestHead);
}

std::optional<MoveLine> readMoveLine(std::string_view line)
{
    // FileSystem1.MoveFile "\Windows\<file>","<target>"
    const std::string head = std::string(MoveHead) + Q + std::string(MovedFrom);
    // Finds the Q that closes the source name. The source must then be followed by the separator,
    // an opening Q at quote+2 and a closing Q at the very end.
    const std::size_t quote = line.find(Q, head.size());
    if (!startsWith(line, head) || quote == std::string_view::npos ||
        line.compare(quote, 2, "\",") != 0 || line.size() < quote + 4 || line.back() != Q ||
        line[quote + 2] != Q)
        return std::nullopt;
    // The target runs from quote+3 up to, but not including, the last character. That gives a
    // length of size − quote − 4.
    return MoveLine{std::string(line.substr(head.size(), quote - head.size())),
                    std::string(line.substr(quote + 3, line.size() - quote - 4))};
}

std::optional<std::string> MoveLine::folder() const
{
    // The target must be longer than the file name, end with it, and have a backslash just before
    // it, so the folder returned always ends in a backslash.
    if (file.empty() || !endsWith(target, file) || target.size() == file.size() ||
        !endsWith(std::string_view(target).substr(0, target.size() - file.size()), "\\"))
        return std::nullopt;
    return target.substr(0, target.size() - file.size());
}

const LineList &associationLines()
{
    // Built once on first call: six key creations, then four values set.
    static const LineList lines = [] {
        const std::string create = "CreateNewKey HKEY_CLASSES_ROOT, ";
        const std::string set = "SetKeyValue HKEY_CLASSES_ROOT, ";
        const std::string dflt = quoted("default");
        return LineList{
            create + quoted(".nsb"),
            create + quoted("nsbfile"),
            create + quoted("nsbfile\\DefaultIcon"),
            create + quoted("nsbfile\\Shell"),
            create + quoted("nsbfile\\Shell\\Open"),
            create + quoted("nsbfile\\Shell\\Open\\Command"),
            set + quoted(".nsb") + "," + dflt + "," + quoted("nsbfile") + ",REG_SZ",
            set + quoted("nsbfile") + "," + dflt + "," + quoted("NS Basic/CE Program") + ",REG_SZ",
            set + quoted("nsbfile\\DefaultIcon") + "," + dflt + "," +
                quoted("\\Program Files\\NS Basic\\Basic.exe,0") + ",REG_SZ",
            set + quoted("nsbfile\\Shell\\Open\\Command") + "," + dflt + ",ComPath,REG_SZ",
        };
    }();
    return lines;
}

bool isProgram(std::string_view fileName)
{
    // A case-sensitive suffix test, so a name ending in ".EXE" is not a program.
    return endsWith(fileName, ".exe");
}

} // namespace veltrane
