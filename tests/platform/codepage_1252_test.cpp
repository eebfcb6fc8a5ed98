/*
 * Tests the Windows-1252 conversion in cp1252. Every single byte, and all 256 in one string, must
 * decode to UTF-8 and encode back unchanged. Chosen bytes must decode to the characters shown.
 * encode must fail on a character the code page lacks, with an error that names it and its U+
 * number.
 */
#include "codepage_1252.h"

#include <gtest/gtest.h>

namespace veltrane {
namespace {

TEST(Codepage1252, EveryByteSurvivesTheWayToUnicodeAndBack)
{
    std::string all;
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        // decode gives a string directly, but encode gives a result that can fail, so it is tested
        // and its error printed before the bytes are compared.
        const auto back = cp1252::encode(cp1252::decode(one));
        ASSERT_TRUE(back) << "byte " << byte << ": " << back.error();
        EXPECT_EQ(*back, one) << "byte " << byte;
        all += one;
    }
    // The bytes in order, 0 to 255, in one string must convert as they do alone; value() throws
    // here if encode failed.
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)).value(), all);
}

TEST(Codepage1252, BytesStandForTheirCharacters)
{
    EXPECT_EQ(cp1252::decode("\x80"), "€");
    EXPECT_EQ(cp1252::decode("\x9f"), "Ÿ");
    EXPECT_EQ(cp1252::decode("Caf\xe9 \xa0"), "Café \u00a0");
    // Undefined in the code page: kept as the control character of that number.
    EXPECT_EQ(cp1252::decode("\x81\x8d\x8f\x90\x9d"), "\u0081\u008d\u008f\u0090\u009d");
    EXPECT_EQ(cp1252::encode("“quoted” – ok…").value(), "\x93quoted\x94 \x96 ok\x85");
}

TEST(Codepage1252, RefusesACharacterItCannotHoldAndNamesIt)
{
    struct Case {
        const char *text;
        const char *named;
    };
    // U+0080 is refused although decode yields U+0081 from byte 0x81: only the undefined bytes
    // come back as control characters. Input that is not UTF-8 is named as U+FFFD.
    const Case cases[] = {
        {"Done ✓", "The character \"✓\" (U+2713)"},
        {"Café ā", "The character \"ā\" (U+0101)"}, // é passes, ā does not
        {"Smile 😀", "The character \"😀\" (U+1F600)"},
        {"\u0080", "(U+0080)"},        // 0x80 is the euro sign
        {"bad \xff byte", "(U+FFFD)"}, // not UTF-8 at all
    };
    for (const auto &c : cases) {
        const auto result = cp1252::encode(c.text);
        ASSERT_FALSE(result) << c.text;
        EXPECT_NE(result.error().english().find(c.named), std::string::npos) << result.error();
    }
    EXPECT_EQ(cp1252::encode("✓").error(),
              "The character \"✓\" (U+2713) cannot be written in the Windows code page "
              "(Windows-1252). Pls replace it.");
}

} // namespace
} // namespace veltrane
