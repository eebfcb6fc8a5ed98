// Whole generated files of typical runs, compared byte for byte with files
// checked in under tests/data/golden/ and read by a human once. Set
// VELTRANE_UPDATE_GOLDEN=1 to rewrite them after an intended change, then read
// the difference before committing it.

#include "memory_system.h"
#include "recording_messages.h"
#include "text.h"
#include "user_actions.h"
#include "vb_lines.h"
#include "wizard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace veltrane {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool updating()
{
    const char *value = std::getenv("VELTRANE_UPDATE_GOLDEN");
    return value && std::string(value) == "1";
}

// A line as it can be read in a failure message: bytes outside printable
// ASCII shown as \xNN, so a changed code page byte is visible.
std::string shown(const std::string &line)
{
    static const char *hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127) {
            out += c;
        } else {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        }
    }
    return out;
}

// Passes when the bytes equal the golden file; otherwise names the first line
// that differs.
::testing::AssertionResult matchesGolden(const std::string &actual, const std::string &relative)
{
    const fs::path path = fs::path(VELTRANE_TEST_DATA_DIR) / "golden" / relative;
    if (updating()) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << actual;
    }
    if (!fs::exists(path)) {
        return ::testing::AssertionFailure()
               << "no golden file " << path << "; run with VELTRANE_UPDATE_GOLDEN=1 to make it";
    }
    const std::string expected = readBytes(path);
    if (expected == actual)
        return ::testing::AssertionSuccess();

    const auto want = splitLines(expected);
    const auto got = splitLines(actual);
    std::size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i])
        ++i;
    std::ostringstream why;
    why << relative << " differs from " << path << "\n";
    if (i < want.size() || i < got.size()) {
        why << "first difference at line " << i + 1 << "\n"
            << "  expected: " << (i < want.size() ? "[" + shown(want[i]) + "]" : "(end of file)")
            << "\n"
            << "  actual:   " << (i < got.size() ? "[" + shown(got[i]) + "]" : "(end of file)")
            << "\n";
    } else {
        why << "the lines are equal; the line ends differ (every line must end in CR LF)\n";
    }
    why << "lines: expected " << want.size() << ", actual " << got.size();
    return ::testing::AssertionFailure() << why.str();
}

struct TemplateSet {
    const char *system;
    const char *stem;
};

void PrintTo(const TemplateSet &set, std::ostream *os)
{
    *os << set.system;
}

const TemplateSet TemplateSets[] = {
    {"PocketPC", "SetInstalP"},
    {"WinCE 2.11", "SetInstalC"},
    {"CE HPC Pro", "SetInstalH"},
    {"PC 2000", "SetInstalP2"},
};

// The licence as the user left it on page 1: two lines, quotation marks and
// a code page character that is not ASCII ("\xA9" is the copyright sign).
const std::string EditedLicence =
    "Demo is free for private use. It comes \"as is\", without warranty: you use it at your "
    "own risk.\r\n\xA9 2024 Demo Works";

class GoldenRun : public ::testing::Test, public testing::UserActions {
protected:
    GoldenRun() : UserActions(wizard, messages), wizard(system, messages) {}

    // Every shipped template set in the data folder, as the first run puts it there.
    void SetUp() override
    {
        for (const auto &set : TemplateSets) {
            for (const char *extension : {".ebp", ".ebf", ".vbw"}) {
                const std::string file = std::string(set.stem) + extension;
                const std::string bytes = readBytes(fs::path(VELTRANE_TEMPLATES_DIR) / file);
                ASSERT_FALSE(bytes.empty()) << "template " << file << " missing";
                system.files["~\\Orrisk\\CodeBase\\" + file] = bytes;
            }
        }
        wizard.start();
    }

    WizardState &state() { return wizard.state(); }

    // Page 0: platform, processor and program name; page 1: the licence.
    void answerFirstPages(const std::string &platformName)
    {
        choosePlatform(platformName);
        chooseProcessor("Arm");
        state().programName = "Demo";
    }

    void editLicence() { state().licenceText = EditedLicence; }

    // Pages 2 and 3: two libraries and one file move.
    void answerInstallPages()
    {
        for (const char *library : {"mylib.dll", "Demo Tools.dll"})
            addLibrary(library);
        applyMove("readme.txt", "\\Temp\\");
    }

    GeneratedFiles assembleResultFiles()
    {
        auto files = wizard.assembleResultFiles();
        EXPECT_TRUE(files.has_value()) << "CREATE CODE refused: " << files.error().text;
        EXPECT_TRUE(messages.shown.empty()) << messages.shown.front().text;
        return files ? *files : GeneratedFiles{};
    }

    testing::MemorySystem system;
    testing::RecordingMessages messages;
    Wizard wizard;
};

class TemplateSetGolden : public GoldenRun, public ::testing::WithParamInterface<TemplateSet> {};

TEST_P(TemplateSetGolden, TypicalRunGivesTheGoldenProjectAndFormFiles)
{
    const TemplateSet set = GetParam();
    answerFirstPages(set.system);
    // The template's licence lies between the quotation marks of its "Testo"
    // line: neither of them may reach the licence box.
    EXPECT_TRUE(startsWith(state().licenceText, "This program is provided"));
    EXPECT_EQ(state().licenceText.find('"'), std::string::npos);
    editLicence();
    answerInstallPages();

    const auto files = assembleResultFiles();
    const std::string folder = std::string(set.stem) + "/";
    EXPECT_TRUE(
        matchesGolden(veltrane::testing::fileText(files.files[FileRole::Project].lines.lines()),
                      folder + "Demo.ebp"));
    EXPECT_TRUE(
        matchesGolden(veltrane::testing::fileText(files.files[FileRole::Form].lines.lines()),
                      folder + "Demo.ebf"));
    EXPECT_EQ(files.files[FileRole::Workspace].copiedFrom,
              "~\\Orrisk\\CodeBase\\" + std::string(set.stem) + ".vbw");
}

INSTANTIATE_TEST_SUITE_P(Platforms, TemplateSetGolden, ::testing::ValuesIn(TemplateSets),
                         [](const auto &info) { return std::string(info.param.stem); });

TEST_F(GoldenRun, RuntimeTickedGivesTheGoldenFormFile)
{
    // Listed as the file system sorts by bytes: capitals first.
    system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"Basic.exe", "Tool.exe", "a.dll", "b.dll"};
    answerFirstPages("PocketPC");
    // Add Runtime sits on page 0, so a user ticks it before pages 2 and 3.
    tickRuntime();
    editLicence();
    answerInstallPages();

    const auto files = assembleResultFiles();
    EXPECT_TRUE(
        matchesGolden(veltrane::testing::fileText(files.files[FileRole::Form].lines.lines()),
                      "runtime/Demo.ebf"));
}

} // namespace
} // namespace veltrane
