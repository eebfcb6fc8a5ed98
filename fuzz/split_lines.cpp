// Line splitting: any bytes give lines without line ends, and writing the
// lines back gives text that splits into the same lines.

#include "fuzz_support.h"
#include "text.h"

using namespace veltrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const auto lines = splitLines(bytes);
    std::size_t kept = 0;
    for (const auto &line : lines) {
        fuzz::expect(line.find_first_of("\r\n") == std::string::npos,
                     "a split line holds no line end", line);
        kept += line.size();
    }
    std::size_t breaks = 0;
    for (const char c : bytes)
        breaks += c == '\r' || c == '\n';
    fuzz::expect(kept + breaks == size, "splitting drops only line ends");
    fuzz::expect(splitLines(veltrane::testing::fileText(lines)) == lines,
                 "written lines split into the same lines");
    return 0;
}
