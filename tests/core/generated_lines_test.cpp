#include "generated_lines.h"
#include "names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace veltrane;

namespace {

// Each kind of line reads back what its writing put there, whatever the text
// holds that the generated code must quote or spell out.
TEST(GeneratedLines, ReadBackWhatIsWritten)
{
    const std::vector<std::string> texts{
        "",          "Demo",     "He said \"hi\"", "\"\"",       "two\r\nlines", "lone\rcr",
        "tab\there", "bell\x07", "caf\xE9",        "ends in \"", "a.b.c.ebf",    "Form=x.ebf",
    };
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        const auto licence = readLicenceLine(licenceLine(text));
        ASSERT_TRUE(licence.has_value());
        // Line breaks come back as CR LF, as the licence box holds them.
        EXPECT_EQ(*licence, licenceTextOf(licenceLine(text)));
        EXPECT_EQ(licenceLine(*licence), licenceLine(text));
        // The rest name files, which the wizard takes only as a file name may be.
        if (text.empty() || badNameCharacter(text, NameUse::FileName))
            continue;
        EXPECT_EQ(readExtensionLine(extensionLine(text)), text);
        EXPECT_EQ(readRegistrationLine(registrationLine(text)), text);
        EXPECT_EQ(programOfFormEntryLine(formEntryLine(text)), text);
        EXPECT_TRUE(isFormEntryLine(formEntryLine(text)));
        for (const std::string folder : {"\\", "\\Temp\\", "\\Program Files\\NS Basic\\"}) {
            const LineList block = moveBlock(text, folder);
            EXPECT_TRUE(opensMoveBlock(block.at(0)));
            const auto move = readMoveLine(block.at(1));
            ASSERT_TRUE(move.has_value());
            EXPECT_EQ(move->file, text);
            EXPECT_EQ(move->folder(), folder);
        }
    }
    EXPECT_EQ(moveBlock(RuntimeProgram, RuntimeProgramFolder).count(), 7u);
    EXPECT_EQ(readMoveLine(moveBlock(RuntimeProgram, RuntimeProgramFolder).at(5))->file,
              RuntimeProgram);
}

// A line changed by hand is no line of the wizard's: it reads back as nothing,
// or, for the licence, as the fault the import names.
TEST(GeneratedLines, LinesNotWrittenSoAreNotRead)
{
    EXPECT_EQ(readLicenceLine("Testo = x").error(), LicenceLineFault::Shape);
    EXPECT_EQ(readLicenceLine("Testo = \"").error(), LicenceLineFault::Shape);
    EXPECT_EQ(readLicenceLine("Testo =\"a\"").error(), LicenceLineFault::Shape);
    EXPECT_EQ(readLicenceLine("Testo = \"a\"b\"").error(), LicenceLineFault::Quoting);
    EXPECT_EQ(readExtensionLine("Ext = abc"), std::nullopt);
    EXPECT_EQ(readExtensionLine("Ext = \""), std::nullopt);
    EXPECT_EQ(readExtensionLine("Ext = \"\""), "");
    EXPECT_EQ(programOfFormEntryLine("Form=.ebf"), std::nullopt);
    EXPECT_EQ(programOfFormEntryLine("Form=Demo.frm"), std::nullopt);
    EXPECT_EQ(readRegistrationLine(registrationLine("")), std::nullopt);
    EXPECT_EQ(readRegistrationLine("Retval = CreateProcess(\"regsvr.exe\", \"/s "
                                   "\\Windows\\a.dll\", 0, 0, 0, 0, 0, 0, 0, 0)"),
              std::nullopt);
    EXPECT_FALSE(opensMoveBlock("If Len(x) Then"));
    EXPECT_EQ(readMoveLine("FileSystem1.MoveFile \"\\Temp\\a\",\"\\b\\a\""), std::nullopt);
    EXPECT_EQ(readMoveLine("FileSystem1.MoveFile \"\\Windows\\a\" , \"\\b\\a\""), std::nullopt);
    // A move line whose target is not a folder and the file's name.
    EXPECT_EQ(readMoveLine("FileSystem1.MoveFile \"\\Windows\\a\",\"\\b\\c\"")->folder(),
              std::nullopt);
    EXPECT_EQ(readMoveLine("FileSystem1.MoveFile \"\\Windows\\a\",\"a\"")->folder(), std::nullopt);
    EXPECT_EQ(readMoveLine("FileSystem1.MoveFile \"\\Windows\\a\",\"\\ba\"")->folder(),
              std::nullopt);
}

TEST(GeneratedLines, TellsProgramsByTheirEnding)
{
    EXPECT_TRUE(isProgram(RuntimeProgram));
    EXPECT_TRUE(isProgram("setup.exe"));
    EXPECT_FALSE(isProgram("setup.exe.dll"));
    EXPECT_FALSE(isProgram("exe"));
}

} // namespace
