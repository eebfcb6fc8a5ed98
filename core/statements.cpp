/*
 * Builds the lines of generated device code that register a library, move a file into its folder
 * and associate the .nsb file type, each put together from fixed text with every argument wrapped
 * in Q on each side.
 */
#include "statements.h"

#include "text.h"

namespace veltrane {

namespace {
std::string quoted(const std::string &text)
{
    return Q + text + Q;
}
} // namespace

std::string registrationLine(const std::string &library)
{
    return "Retval = CreateProcess(" + quoted("regsvrce.exe") + ", " +
           quoted("/s \\Windows\\" + library) + ", 0, 0, 0, 0, 0, 0, 0, 0)";
}

LineList moveBlock(const std::string &file, const std::string &folder)
{
    const std::string source = "\\Windows\\" + file;
    const std::string target = folder + file;
    // Drops the folder's last character, its trailing separator, for the existence test: "\Program
    // Files\NS Basic\" becomes "\Program Files\NS Basic". An empty folder gives an empty text here
    // instead of calling substr with size() - 1 wrapped round.
    const std::string testFolder = folder.substr(0, folder.empty() ? 0 : folder.size() - 1);

    const std::string folderTest = "If Len(FileSystem1.Dir(" + quoted(testFolder) + "," + "16" +
                                   ")) Then ";
    const std::string move = "FileSystem1.MoveFile " + quoted(source) + "," + quoted(target);

    // Only the runtime program gets an Else branch that makes both parent folders in turn and then
    // moves it again, which makes seven lines against the three of any other file.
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

const LineList &associationLines()
{
    // Built on the first call only, with the thread-safe initialisation of a function-local
    // static; every call returns a reference to the same list.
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

} // namespace veltrane
