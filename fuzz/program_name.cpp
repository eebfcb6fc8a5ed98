// The program-name check: every name it accepts names a file directly inside
// CodeResult, whose name the file system takes, the answers file's included.

#include "codepage_1252.h"
#include "fuzz_support.h"
#include "names.h"
#include "posix_system.h"

#include <QFileInfo>

using namespace veltrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Static, so it is made once for all runs; that is also why the lambda below can use it
    // without capturing anything.
    static PosixSystem system(QStringLiteral("/home/me"));
    // The fuzzer's bytes are the name as code-page text; its shown form is what the refusal tests
    // and the messages use.
    const std::string name(reinterpret_cast<const char *>(data), size);
    const std::string shown = system.fromCodePage(name);
    const auto problem = programNameProblem(
        name, shown, [](const std::string &n) { return system.fileNameLength(n); });
    if (problem) {
        fuzz::expect(!problem->empty(), "a refusal says why");
        return 0;
    }

    // The folder check below fails if the name holds a separator or otherwise moves the file out
    // of the home given above.
    const std::string file = name + ".ebp";
    const QFileInfo native(system.nativePath("~\\Orrisk\\CodeResult\\" + file).qt());
    fuzz::expect(native.path() == QStringLiteral("/home/me/Orrisk/CodeResult"),
                 "an accepted name lies directly inside CodeResult", shown);
    fuzz::expect(native.fileName().toStdString() == shown + ".ebp",
                 "an accepted name is the file's whole name", shown);
    // The longest ending written beside the result must still fit the length limit.
    fuzz::expect(system.fileNameLength(name + AnswersFileEnding) <= MaxFileNameLength,
                 "the file system takes every result file's name", shown);
    fuzz::expect(shown != "." && shown != "..", "an accepted name is no folder", shown);
    return 0;
}
