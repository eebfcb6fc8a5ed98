// The code page both ways: every byte read from a file survives the way to
// UTF-8 and back, and user text is either refused with a message or comes
// back unchanged.

#include "codepage_1252.h"
#include "fuzz_support.h"

using namespace veltrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    const auto back = cp1252::encode(cp1252::decode(bytes));
    fuzz::expect(back && *back == bytes, "code page bytes survive UTF-8 and back",
                 back ? std::string() : back.error().english());

    const auto encoded = cp1252::encode(bytes);
    if (encoded) {
        fuzz::expect(cp1252::decode(*encoded) == bytes, "accepted user text comes back unchanged");
    } else {
        fuzz::expect(encoded.error().english().find("cannot be written in the Windows code page") !=
                         std::string::npos,
                     "a refusal says what cannot be written", encoded.error().english());
    }
    return 0;
}
