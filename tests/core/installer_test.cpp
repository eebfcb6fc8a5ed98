/*
 * Checks the installer statements the wizard generates and the lists it keeps beside them. The
 * free functions registrationLine, moveBlock and associationLines are pinned to exact text. The
 * fixture tests then drive the wizard through helpers such as addLibrary, applyMove,
 * cancelLibrary, cancelFile, tickRuntime and the platform and processor choices, and compare the
 * statement list with the entry lists after each step. The Runtime fixture supplies folder
 * listings through system.folders, plus templates, and shows how a tick reads, re-reads and takes
 * back runtime files while the user's own entries keep their place.
 */
#include "generated_lines.h"
#include "messages.h"
#include "wizard_fixture.h"

using namespace veltrane;

namespace {

// Expected registration statement for a name, built by hand so tests can compare whole lists; the
// name is pasted unchanged between the folder prefix and the closing quote.
std::string reg(const std::string &name)
{
    return "Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\" + name +
           "\", 0, 0, 0, 0, 0, 0, 0, 0)";
}

TEST(Statements, RegistrationLine)
{
    // registrationLine neither trims nor checks its argument: a name of two blanks comes back
    // inside the quotes as two blanks.
    EXPECT_EQ(registrationLine("mylib.dll"),
              "Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\mylib.dll\", "
              "0, 0, 0, 0, 0, 0, 0, 0)");
    EXPECT_EQ(registrationLine("  "),
              "Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\  \", "
              "0, 0, 0, 0, 0, 0, 0, 0)");
}

// One row of the moveBlock table; block is the exact list of generated lines expected for file and
// folder.
struct MoveCase {
    const char *name;
    // Makes gtest print only the row's name when a row fails, instead of dumping the struct's
    // bytes.
    friend void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
    const char *file;
    const char *folder;
    LineList block;
};

class MoveBlock : public ::testing::TestWithParam<MoveCase> {};

TEST_P(MoveBlock, IsExactToTheCharacter)
{
    EXPECT_EQ(moveBlock(GetParam().file, GetParam().folder), GetParam().block);
}

// The Runtime row needs this MoveFile line twice: once in the Then branch and once after the MkDir
// lines in the Else branch.
const std::string MoveOfBasic = std::string("FileSystem1.MoveFile \"\\Windows\\Basic.exe\",") +
                                "\"\\Program Files\\NS Basic\\Basic.exe\"";

// The Dir argument is the folder with its last character dropped, whatever that character is:
// "\Temp\" gives "\Temp", "\" gives "" and "\Temp" gives "\Tem". The target is folder and file
// pasted together, so "\Temp" with "a.txt" gives "\Tempa.txt". Only the exact pair "Basic.exe" and
// "\Program Files\NS Basic\" gets an Else branch that makes both folders before moving;
// "basic.exe" in small letters gets the plain three lines. The lambda names each instance after
// its row.
INSTANTIATE_TEST_SUITE_P(
    Table, MoveBlock,
    ::testing::Values(
        MoveCase{"Ordinary",
                 "mylib.dll",
                 "\\Temp\\",
                 {"If Len(FileSystem1.Dir(\"\\Temp\",16)) Then ",
                  "FileSystem1.MoveFile \"\\Windows\\mylib.dll\",\"\\Temp\\mylib.dll\"", "End if"}},
        MoveCase{"RootFolder",
                 "a.txt",
                 "\\",
                 {"If Len(FileSystem1.Dir(\"\",16)) Then ",
                  "FileSystem1.MoveFile \"\\Windows\\a.txt\",\"\\a.txt\"", "End if"}},
        MoveCase{"FolderWithoutBackslash",
                 "a.txt",
                 "\\Temp",
                 {"If Len(FileSystem1.Dir(\"\\Tem\",16)) Then ",
                  "FileSystem1.MoveFile \"\\Windows\\a.txt\",\"\\Tempa.txt\"", "End if"}},
        MoveCase{"BasicInSmallLetters",
                 "basic.exe",
                 "\\X\\",
                 {"If Len(FileSystem1.Dir(\"\\X\",16)) Then ",
                  "FileSystem1.MoveFile \"\\Windows\\basic.exe\",\"\\X\\basic.exe\"", "End if"}},
        MoveCase{"Runtime",
                 "Basic.exe",
                 "\\Program Files\\NS Basic\\",
                 {"If Len(FileSystem1.Dir(\"\\Program Files\\NS Basic\",16)) Then ", MoveOfBasic,
                  "Else", "FileSystem1.MkDir \"\\Program Files\"",
                  "FileSystem1.MkDir \"\\Program Files\\NS Basic\"", MoveOfBasic, "End if"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Six keys are created before any value is set, and the last value is ComPath without quotes,
// unlike the other values, which are quoted strings.
TEST(Statements, AssociationLines)
{
    // Shared prefix of three of the four SetKeyValue lines.
    const std::string Set = "SetKeyValue HKEY_CLASSES_ROOT, ";
    EXPECT_EQ(associationLines(),
              (LineList{
                  "CreateNewKey HKEY_CLASSES_ROOT, \".nsb\"",
                  "CreateNewKey HKEY_CLASSES_ROOT, \"nsbfile\"",
                  "CreateNewKey HKEY_CLASSES_ROOT, \"nsbfile\\DefaultIcon\"",
                  "CreateNewKey HKEY_CLASSES_ROOT, \"nsbfile\\Shell\"",
                  "CreateNewKey HKEY_CLASSES_ROOT, \"nsbfile\\Shell\\Open\"",
                  "CreateNewKey HKEY_CLASSES_ROOT, \"nsbfile\\Shell\\Open\\Command\"",
                  "SetKeyValue HKEY_CLASSES_ROOT, \".nsb\",\"default\",\"nsbfile\",REG_SZ",
                  Set + "\"nsbfile\",\"default\",\"NS Basic/CE Program\",REG_SZ",
                  Set + "\"nsbfile\\DefaultIcon\",\"default\"," +
                      "\"\\Program Files\\NS Basic\\Basic.exe,0\",REG_SZ",
                  Set + "\"nsbfile\\Shell\\Open\\Command\",\"default\",ComPath,REG_SZ",
              }));
}

// Adds one check of the wizard's lists to the wizard fixture, which provides state(), messages,
// system and the helpers the tests call.
class Installer : public veltrane::testing::WizardTest {
protected:
    // Checks the statement list, the library and moved-file entry lists, and the two counts
    // together, so a test cannot pass with an entry whose lines are missing or the reverse.
    void expectLists(const LineList &statements, const LineList &libraries, const LineList &files)
    {
        EXPECT_EQ(state().installStatements(), statements);
        EXPECT_EQ(state().libraryEntries(), libraries);
        EXPECT_EQ(state().movedFileEntries(), files);
        // The counts are held as decimal text, so they must equal the list lengths written out,
        // e.g. "2" for two entries.
        EXPECT_EQ(state().libraryCount(), std::to_string(libraries.count()));
        EXPECT_EQ(state().movedFileCount(), std::to_string(files.count()));
    }
};

struct AddCase {
    const char *name;
    friend void PrintTo(const AddCase &c, std::ostream *os) { *os << c.name; }
    std::string text;
    const char *refusal; // a piece of the message; nullptr: accepted
};

// Runs the AddCase table on the Installer fixture, so each row starts from empty lists.
class Add : public Installer, public ::testing::WithParamInterface<AddCase> {};

// An accepted name adds one registration line and one entry and empties the box; a refused one
// adds nothing, keeps the box text and shows one critical message containing the row's piece.
TEST_P(Add, RegistersTheNameOrRefusesItWithAMessage)
{
    const auto &c = GetParam();
    addLibrary(c.text);
    if (!c.refusal) {
        expectLists({reg(c.text)}, {c.text}, {});
        EXPECT_TRUE(state().libraryText.empty());
        EXPECT_TRUE(messages.shown.empty());
    } else {
        expectLists({}, {}, {});
        EXPECT_EQ(state().libraryText, c.text) << "a refused name stays in the box";
        // ASSERT ends the test here if the count is wrong, so shown[0] is never read from an empty
        // vector.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
        EXPECT_NE(messages.shown[0].text.english().find(c.refusal), std::string::npos)
            << messages.shown[0].text;
    }
}

// Only the empty name is refused for being empty: blanks, "&" and "'" pass. A program is
// recognised by ".exe" in small letters at the end: "setup.exe" and ".exe" are refused, while
// "SETUP.EXE" and "exe" without a dot are accepted. A quote, "|", "\", ":", a line break or a
// control character is refused, with the character or its code in the message.
INSTANTIATE_TEST_SUITE_P(
    Table, Add,
    ::testing::Values(AddCase{"Library", "mylib.dll", nullptr},
                      AddCase{"CapitalExe", "SETUP.EXE", nullptr},
                      AddCase{"ThreeLetters", "exe", nullptr}, AddCase{"Blanks", "   ", nullptr},
                      AddCase{"AmpersandAndApostrophe", "R&D's.dll", nullptr},
                      AddCase{"Program", "setup.exe", "is a program"},
                      AddCase{"ExeAlone", ".exe", "is a program"},
                      AddCase{"Empty", "", "Type the Library name"},
                      AddCase{"Quote", "my\"lib.dll", "holds a quotation mark"},
                      AddCase{"Pipe", "a|b.dll", "holds the character \"|\""},
                      AddCase{"Backslash", "sub\\a.dll", "holds the character \"\\\""},
                      AddCase{"Colon", "c:a.dll", "holds the character \":\""},
                      AddCase{"LineBreak", "a\r\nb.dll", "holds a line break"},
                      AddCase{"Tab", "a\tb.dll", "control character (code 9)"}),
    [](const auto &info) { return std::string(info.param.name); });

// Duplicates are entered, not refused, and the index given to cancelLibrary is a position in the
// library entry list, not in the statement list.
TEST_F(Installer, AddsDuplicatesAndCancelsTheChosenOne)
{
    addLibrary("a.dll");
    addLibrary("b.dll");
    addLibrary("a.dll");
    applyMove("x.dat", "\\Temp\\");
    addLibrary("c.dll");
    // Built with the same function the wizard uses, so the expectation follows moveBlock's text.
    const LineList move = moveBlock("x.dat", "\\Temp\\");

    // b.dll is entry 1; the statements before were reg a, reg b, reg a, three move lines, reg c,
    // and only reg b goes.
    cancelLibrary("b.dll", 1);
    LineList expected{reg("a.dll"), reg("a.dll")};
    expected.append(move);
    expected.add(reg("c.dll"));
    expectLists(expected, {"a.dll", "a.dll", "c.dll"}, {"x.dat"});

    // Behind a move block: the library's own line goes, not whatever stands at its index.
    cancelLibrary("c.dll", 2);
    expected = LineList{reg("a.dll"), reg("a.dll")};
    expected.append(move);
    expectLists(expected, {"a.dll", "a.dll"}, {"x.dat"});
    EXPECT_TRUE(messages.shown.empty());
}

// A list may hold a name twice, as it always could; the status line names it,
// until the lists change again.
TEST_F(Installer, AnEntryAddedAgainIsNamedAndEnteredAllTheSame)
{
    // A name seen for the first time leaves the entries notice empty.
    addLibrary("mylib.dll");
    EXPECT_EQ(notice(NoticeSubject::Entries), "");
    addLibrary("mylib.dll");
    EXPECT_EQ(notice(NoticeSubject::Entries), "mylib.dll is already on the list: added again.");
    expectLists({reg("mylib.dll"), reg("mylib.dll")}, {"mylib.dll", "mylib.dll"}, {});
    // Any further change to the lists clears the notice, even a new name.
    addLibrary("other.dll");
    EXPECT_EQ(notice(NoticeSubject::Entries), "");

    // Many at once: each name once.
    EXPECT_TRUE(wizard.enterLibraries({"mylib.dll", "other.dll", "new.dll", "other.dll"}));
    // The names already on the list are joined with "and"; new.dll is entered without mention.
    EXPECT_EQ(notice(NoticeSubject::Entries),
              "mylib.dll and other.dll are already on the list: added again.");
    // A cancel is a change to the lists too, so the notice goes.
    cancelLibrary("new.dll");
    EXPECT_EQ(notice(NoticeSubject::Entries), "");

    // The same file moved to another folder still counts as a repeat.
    applyMove("data.txt", "\\Temp\\");
    applyMove("data.txt", "\\My Documents\\");
    EXPECT_EQ(notice(NoticeSubject::Entries), "data.txt is already on the list: added again.");
    EXPECT_EQ(state().movedFileEntries(), (LineList{"data.txt", "data.txt"}));
    // cancelFile with a name alone removes every move of that name, which is why the next
    // applyMove of data.txt below raises no notice.
    cancelFile("data.txt");
    EXPECT_EQ(notice(NoticeSubject::Entries), "");

    // A name cancelled as often as it was entered is not on the list any more.
    applyMove("data.txt", "\\Temp\\");
    EXPECT_EQ(notice(NoticeSubject::Entries), "");
    // mylib.dll was entered three times (twice above and once in the batch); cancelLibrary with a
    // name alone removes one entry per call, so one stays and the next add is named.
    cancelLibrary("mylib.dll");
    cancelLibrary("mylib.dll");
    addLibrary("mylib.dll");
    EXPECT_EQ(notice(NoticeSubject::Entries), "mylib.dll is already on the list: added again.");
    // This leaves no mylib.dll entry, so the following add is not a repeat.
    for (int i = 0; i < 2; ++i)
        cancelLibrary("mylib.dll");
    addLibrary("mylib.dll");
    EXPECT_EQ(notice(NoticeSubject::Entries), "");
    EXPECT_TRUE(messages.shown.empty()) << "no box, and nothing for the commands to print";
}

// The k-th library entry of a name maps to the k-th registration line of that name: index 0 takes
// the a.dll line before the move block, and the one after it stays.
TEST_F(Installer, CancelOfADuplicateTakesTheKthLineOfThatName)
{
    addLibrary("a.dll");
    applyMove("x.dat", "\\Temp\\");
    addLibrary("a.dll");
    cancelLibrary("a.dll", 0);
    LineList expected = moveBlock("x.dat", "\\Temp\\");
    expected.add(reg("a.dll"));
    expectLists(expected, {"a.dll"}, {"x.dat"});
}

// Without an index, a typed name that matches an entry is cancelled as if that entry had been
// chosen.
TEST_F(Installer, CancelOfATypedNameOrNothing)
{
    addLibrary("a.dll");
    addLibrary("b.dll");
    cancelLibrary("a.dll"); // typed, not chosen: that entry all the same
    expectLists({reg("b.dll")}, {"b.dll"}, {});

    // The match is exact: an empty text, an unknown name and a prefix ("b.dl" for "b.dll") each
    // change nothing and show NoDllSelected.
    for (const std::string text : {"", "zzz.dll", "b.dl"}) {
        messages.shown.clear();
        cancelLibrary(text);
        expectLists({reg("b.dll")}, {"b.dll"}, {});
        EXPECT_EQ(messages.texts(), std::vector<std::string>{texts::NoDllSelected.english}) << text;
    }
}

// Choosing the platform again re-reads the runtime in place, and index 1 in the entry list still
// means mine.dll afterwards, so the cancel leaves the runtime's lines alone.
TEST_F(Installer, CancelAfterRuntimeAndANewPlatformFindsTheRightLine)
{
    // Stands in for the device runtime folder's listing: a read of that path returns these names.
    system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"Basic.exe", "rt.dll"};
    putTemplates("SetInstalP", veltrane::testing::ProjectTemplate, veltrane::testing::FormTemplate);
    choosePlatform("PocketPC");
    chooseProcessor("Arm");
    tickRuntime(true);
    addLibrary("mine.dll");
    choosePlatform("PocketPC");
    cancelLibrary("mine.dll", 1);

    LineList expected{reg("rt.dll")};
    expected.append(moveBlock("Basic.exe", "\\Program Files\\NS Basic\\"));
    expectLists(expected, {"rt.dll"}, {"Basic.exe"});
    // While the runtime tick stands, the runtime statements are the association lines.
    EXPECT_EQ(state().runtimeStatements(), associationLines());
}

// A move with a valid file and folder adds its block and a file entry, but no library entry.
TEST_F(Installer, ApplyAppendsAMoveBlockAndEmptiesBothBoxes)
{
    applyMove("mylib.dll", "\\Temp\\");
    expectLists(moveBlock("mylib.dll", "\\Temp\\"), {}, {"mylib.dll"});
    EXPECT_TRUE(state().fileNameText.empty());
    EXPECT_TRUE(state().deviceFolderText.empty());
    EXPECT_TRUE(messages.shown.empty());
}

// One refused move: the file and folder typed, and a piece of the message expected.
struct ApplyCase {
    const char *name;
    friend void PrintTo(const ApplyCase &c, std::ostream *os) { *os << c.name; }
    std::string file;
    std::string folder;
    const char *refusal; // a piece of the message
};

class ApplyRefusal : public Installer, public ::testing::WithParamInterface<ApplyCase> {};

// A refused move adds nothing, leaves both boxes as typed and shows one critical message
// containing the row's piece.
TEST_P(ApplyRefusal, TellsWhyAndKeepsBothBoxes)
{
    const auto &c = GetParam();
    applyMove(c.file, c.folder);
    expectLists({}, {}, {});
    EXPECT_EQ(state().fileNameText, c.file);
    EXPECT_EQ(state().deviceFolderText, c.folder);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Critical);
    EXPECT_NE(messages.shown[0].text.english().find(c.refusal), std::string::npos)
        << messages.shown[0].text;
}

// File and folder are checked with different rules: "\" and "/" are refused in a file name, but a
// folder may hold both (a folder with "/" is accepted in the next test). In a folder, a quote,
// "*", "<" or a control character is refused, the last named by its code.
INSTANTIATE_TEST_SUITE_P(
    Table, ApplyRefusal,
    ::testing::Values(ApplyCase{"NoFile", "", "\\Temp\\", "Type or select the name of the file"},
                      ApplyCase{"NoFolder", "a.dll", "", texts::DevicePathMissing.english},
                      ApplyCase{"FileWithQuote", "a\".txt", "\\Temp\\",
                                "file name \"a\".txt\" holds a quotation"},
                      ApplyCase{"FileWithBackslash", "x\\a.txt", "\\Temp\\", "character \"\\\""},
                      ApplyCase{"FileWithSlash", "x/a.txt", "\\Temp\\", "character \"/\""},
                      ApplyCase{"FileWithLineBreak", "a\nb.txt", "\\Temp\\", "line break"},
                      ApplyCase{"FolderWithQuote", "a.txt", "\\Te\"mp\\", "device folder"},
                      ApplyCase{"FolderWithStar", "a.txt", "\\*\\", "character \"*\""},
                      ApplyCase{"FolderWithLess", "a.txt", "\\a<b\\", "character \"<\""},
                      ApplyCase{"FolderWithControl", "a.txt", "\\Temp\x1F\\", "code 31"}),
    [](const auto &info) { return std::string(info.param.name); });

// "\Temp" becomes "\Temp\" before moveBlock is called, so the "\Tempa.txt" form from the moveBlock
// table never arises from a move entered here; "/" inside the folder is kept as typed.
TEST_F(Installer, ApplyGivesTheDeviceFolderItsClosingBackslash)
{
    applyMove("data.txt", "\\Temp");
    applyMove("b.txt", "\\Storage Card/Sub");
    LineList expected = moveBlock("data.txt", "\\Temp\\");
    expected.append(moveBlock("b.txt", "\\Storage Card/Sub\\"));
    expectLists(expected, {}, {"data.txt", "b.txt"});
    EXPECT_EQ(expected.at(1), "FileSystem1.MoveFile \"\\Windows\\data.txt\",\"\\Temp\\data.txt\"");
    EXPECT_TRUE(messages.shown.empty());
}

// The file list and the library list are separate: cancelling the file a.dll removes both of its
// moves and leaves its registration.
TEST_F(Installer, CancelOfAFileRemovesExactlyThatFile)
{
    addLibrary("a.dll");
    applyMove("a.dll", "\\Temp\\");
    applyMove("data.dll", "\\Temp\\");
    applyMove("a.dll", "\\My Documents\\");
    cancelFile("a.dll");

    LineList expected{reg("a.dll")};
    expected.append(moveBlock("data.dll", "\\Temp\\"));
    expectLists(expected, {"a.dll"}, {"data.dll"});
    EXPECT_TRUE(state().fileNameText.empty());

    // "a.dll" is no longer a moved file and "data" is only a prefix, so each of these shows
    // NoFileSelected and changes nothing.
    for (const std::string text : {"", "a.dll", "data"}) {
        messages.shown.clear();
        cancelFile(text);
        expectLists(expected, {"a.dll"}, {"data.dll"});
        EXPECT_EQ(messages.texts(), std::vector<std::string>{texts::NoFileSelected.english})
            << text;
    }
}

// Many files at once, chosen or dropped: each as if typed and entered, and
// one message for all that were refused. The boxes keep what they held.
TEST_F(Installer, ManyFilesAtOnceAreEnteredInOrderWithOneMessageForTheRefused)
{
    // The typed text must survive a batch entry, which fills the lists straight from the names.
    state().libraryText = "typed.dll";
    // The second argument carries refusals made before the call; they count towards the total, so
    // five names plus one refusal give "of the 6", and they come first in the message, before the
    // refused names in input order.
    const Outcome libraries = wizard.enterLibraries(
        {"a.dll", "setup.exe", "b.dll", "x|y.dll", "\xE2\x9C\x93.dll"},
        {UserText::verbatim("\"docs\" is a folder: only files can be entered")});
    expectLists({reg("a.dll"), reg("b.dll")}, {"a.dll", "b.dll"}, {});
    EXPECT_EQ(state().libraryText, "typed.dll");
    // The outcome is false and carries the critical message, rather than the message being shown:
    // messages.shown stays empty through the whole test.
    ASSERT_FALSE(libraries);
    EXPECT_EQ(libraries.error().icon, MessageIcon::Critical);
    EXPECT_EQ(libraries.error().text,
              "2 of the 6 files were entered. These were not:\n"
              "- \"docs\" is a folder: only files can be entered\n"
              "- \"setup.exe\" is a program, and programs are not registered. To put it in place "
              "on the device, move it on the next page\n"
              "- The library name \"x|y.dll\" holds the character \"|\", which cannot stand in a "
              "Windows file name. Pls correct it, then press ADD\n"
              "- \"\xE2\x9C\x93.dll\": \"\xE2\x9C\x93\" is not in the code page");

    // A single file is refused in the words of its own.
    const Outcome one = wizard.enterLibraries({"setup.exe"});
    ASSERT_FALSE(one);
    // rfind at position 0 tests that the text starts with the file's own refusal, with no "of the"
    // count before it.
    EXPECT_EQ(one.error().text.english().rfind("\"setup.exe\" is a program", 0), 0u);

    // Page 3 needs the device folder first, and keeps it for every file.
    const Outcome noFolder = wizard.enterMoves({"data.txt"});
    ASSERT_FALSE(noFolder);
    EXPECT_EQ(noFolder.error().text, texts::DevicePathMissing.english);
    state().deviceFolderText = "\\Temp\\";
    EXPECT_TRUE(wizard.enterMoves({"data.txt", "more.txt"}));
    LineList expected{reg("a.dll"), reg("b.dll")};
    expected.append(moveBlock("data.txt", "\\Temp\\"));
    expected.append(moveBlock("more.txt", "\\Temp\\"));
    expectLists(expected, {"a.dll", "b.dll"}, {"data.txt", "more.txt"});
    // Unlike applyMove, a batch of moves leaves the folder box filled, so every file takes the
    // same folder.
    EXPECT_EQ(state().deviceFolderText, "\\Temp\\");
    EXPECT_TRUE(messages.shown.empty());
}

// A key typed into the file name box, and Browse on page 3, both want the device folder first.
TEST_F(Installer, KeyGuardAndBrowseWantADeviceFolderFirst)
{
    // With no device folder, both checks return false and each shows DevicePathMissing with no
    // icon.
    EXPECT_FALSE(wizard.acceptFileNameKey());
    EXPECT_FALSE(wizard.mayChooseMoves());
    const Message missing{texts::DevicePathMissing, MessageIcon::None};
    EXPECT_EQ(messages.shown, (std::vector<Message>{missing, missing}));
    state().deviceFolderText = "\\Temp\\";
    EXPECT_TRUE(wizard.acceptFileNameKey());
    EXPECT_TRUE(wizard.mayChooseMoves());
    // Once a folder is set, both pass without showing anything, so the count stays at the two from
    // before.
    EXPECT_EQ(messages.shown.size(), 2u);
}

// Files entered at once go where the page on view takes them, and nowhere off pages 2 and 3.
TEST_F(Installer, FilesEnteredGoToThePageOnView)
{
    // enterFiles routes by currentPage: on Libraries names are registered, on Moves they are moved
    // to the folder in the box, and on any other page the call is refused.
    state().deviceFolderText = "\\Temp\\";
    for (const Page page : {Page::Target, Page::Licence, Page::Create}) {
        state().currentPage = page;
        const Outcome outcome = wizard.enterFiles({"a.dll"});
        // pageNumber is streamed so a failure names the page it happened on.
        ASSERT_FALSE(outcome) << pageNumber(page);
        EXPECT_EQ(outcome.error().text.english().rfind("Files are entered on page 2", 0), 0u);
    }
    expectLists({}, {}, {});
    state().currentPage = Page::Libraries;
    EXPECT_TRUE(wizard.enterFiles({"a.dll"}));
    state().currentPage = Page::Moves;
    EXPECT_TRUE(wizard.enterFiles({"data.txt"}));
    LineList expected{reg("a.dll")};
    expected.append(moveBlock("data.txt", "\\Temp\\"));
    expectLists(expected, {"a.dll"}, {"data.txt"});
}

// Puts templates for both "SetInstalP" and "SetInstalC" and a six-name listing for the PocketPC
// and Arm folder before each test.
class Runtime : public Installer {
protected:
    void SetUp() override
    {
        putTemplates("SetInstalP", veltrane::testing::ProjectTemplate,
                     veltrane::testing::FormTemplate);
        putTemplates("SetInstalC", veltrane::testing::ProjectTemplate,
                     veltrane::testing::FormTemplate);
        system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"Basic.exe", "SETUP.EXE", "Tool.exe",
                                                    "a.dll",     "b.dll",     "basic.exe"};
    }

    // What a tick on that listing yields: SETUP.EXE and the two .dll files registered in listing
    // order, then Basic.exe moved; "Tool.exe" and "basic.exe" get no line.
    LineList runtimeInstall() const
    {
        LineList lines{reg("SETUP.EXE"), reg("a.dll"), reg("b.dll")};
        lines.append(moveBlock("Basic.exe", "\\Program Files\\NS Basic\\"));
        return lines;
    }
};

TEST_F(Runtime, TickRegistersLibrariesMovesBasicAndListsPrograms)
{
    chooseTarget("PocketPC", "Arm");
    tickRuntime(true);
    // system.listed records each folder read, so its last entry is the folder the tick read.
    EXPECT_EQ(system.listed.back(), "C:\\Orrisk\\PPC\\Arm\\");
    expectLists(runtimeInstall(), {"SETUP.EXE", "a.dll", "b.dll"}, {"Basic.exe"});
    // The names ending in ".exe" in small letters show as unregistered, Basic.exe among them
    // although it is moved.
    EXPECT_EQ(state().unregisteredFiles(), (LineList{"Basic.exe", "Tool.exe", "basic.exe"}));
    EXPECT_TRUE(state().unregisteredVisible);
    EXPECT_EQ(state().runtimeStatements(), associationLines());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Runtime, FolderFollowsPlatformAndProcessor)
{
    // Ticks and unticks for each pair, so every pair starts from an unticked box and triggers one
    // read.
    const auto listedFor = [&](const std::string &platformName, const std::string &processor) {
        chooseTarget(platformName, processor);
        tickRuntime(true);
        tickRuntime(false);
        return system.listed.back();
    };
    // The folder is a prefix chosen by platform ("PocketPC" gives PPC, "WinCE 2.11" gives CE211)
    // followed by the processor and a backslash.
    EXPECT_EQ(listedFor("PocketPC", "SH3"), "C:\\Orrisk\\PPC\\SH3\\");
    EXPECT_EQ(listedFor("WinCE 2.11", "Mips"), "C:\\Orrisk\\CE211\\Mips\\");
}

// The folder to read is known once both are chosen: a tick before reads
// nothing, not the data folder itself, and says when it will.
TEST_F(Runtime, IsReadOncePlatformAndProcessorAreChosen)
{
    // With no platform or processor chosen, the tick reads nothing, yet the association lines are
    // added at once.
    tickRuntime(true);
    choosePlatform("PocketPC");
    EXPECT_EQ(system.listed, std::vector<std::string>{});
    expectLists({}, {}, {});
    EXPECT_EQ(state().runtimeStatements(), associationLines());
    EXPECT_EQ(messages.texts(), std::vector<std::string>{texts::RuntimeReadLater.english});
    // A notice kind, not a box, since this tells what the wizard does rather than asking the user
    // to act.
    EXPECT_EQ(messages.shown[0].kind, MessageKind::Notice) << "no box for what the wizard does";
    state().programName = "Demo";
    // Building the result files is refused while the tick stands without a processor chosen.
    const auto refused = wizard.assembleResultFiles();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().text, texts::NoProcessorForRuntime.english);

    // Choosing the processor triggers the read the tick put off, exactly once.
    chooseProcessor("Arm");
    EXPECT_EQ(system.listed, std::vector<std::string>{"C:\\Orrisk\\PPC\\Arm\\"});
    expectLists(runtimeInstall(), {"SETUP.EXE", "a.dll", "b.dll"}, {"Basic.exe"});
}

TEST_F(Runtime, FilesTheCodeCannotNameAreLeftOutAndNamed)
{
    // Names that cannot be written into the statements are mixed with acceptable ones; the name
    // that begins "caf" is given here as two escaped bytes and expected in the lists as one.
    system.folders["C:\\Orrisk\\PPC\\Arm\\"] = {"Basic.exe", "a\"b.dll",       "caf\xC3\xA9.dll",
                                                "ok.dll",    "two\nlines.dll", "\xE2\x9C\x93.dll",
                                                "what?.exe"};
    chooseTarget("PocketPC", "Arm");
    tickRuntime(true);

    LineList expected{reg("caf\xE9.dll"), reg("ok.dll")};
    expected.append(moveBlock("Basic.exe", "\\Program Files\\NS Basic\\"));
    expectLists(expected, {"caf\xE9.dll", "ok.dll"}, {"Basic.exe"});
    // "what?.exe" is left out, so Basic.exe alone shows as unregistered.
    EXPECT_EQ(state().unregisteredFiles(), LineList{"Basic.exe"});
    EXPECT_EQ(state().runtimeStatements(), associationLines());

    ASSERT_EQ(messages.shown.size(), 1u);
    const Message &told = messages.shown[0];
    EXPECT_EQ(told.icon, MessageIcon::None) << "the tick goes on: this informs";
    EXPECT_EQ(told.kind, MessageKind::Notice);
    // The one notice names the folder read, each left-out file with its reason, and how to read
    // the folder again.
    for (const char *piece :
         {"C:\\Orrisk\\PPC\\Arm\\", "\"a\"b.dll\": The name holds a quotation mark",
          "\"two\nlines.dll\": The name holds a line break",
          "\"\xE2\x9C\x93.dll\": \"\xE2\x9C\x93\" is not in the code page",
          "\"what?.exe\": The name holds the character \"?\"", "tick Add Runtime again"})
        EXPECT_NE(told.text.english().find(piece), std::string::npos) << piece << "\n" << told.text;
    // Accepted files are not mentioned in the notice.
    EXPECT_EQ(told.text.english().find("ok.dll"), std::string::npos);
}

TEST_F(Runtime, MissingFolderAddsOnlyTheAssociation)
{
    // No listing is set up for PocketPC with SH3, so the read finds no files.
    chooseTarget("PocketPC", "SH3");
    tickRuntime(true);
    // Nothing is entered from the folder, but the association lines and the unregistered view
    // still come with the tick.
    expectLists({}, {}, {});
    EXPECT_TRUE(state().unregisteredFiles().empty());
    EXPECT_TRUE(state().unregisteredVisible);
    EXPECT_EQ(state().runtimeStatements(), associationLines());
}

// Runtime lines are taken back by origin, not by position: the user's entries before, after and
// between them stay in order.
TEST_F(Runtime, UntickTakesBackOnlyWhatTheTickAdded)
{
    chooseTarget("PocketPC", "Arm");
    addLibrary("mine.dll");
    tickRuntime(true);
    applyMove("mine.dat", "\\Temp\\");
    addLibrary("late.dll");
    tickRuntime(false);

    LineList expected{reg("mine.dll")};
    expected.append(moveBlock("mine.dat", "\\Temp\\"));
    expected.add(reg("late.dll"));
    expectLists(expected, {"mine.dll", "late.dll"}, {"mine.dat"});
    EXPECT_TRUE(state().runtimeStatements().empty());
    EXPECT_TRUE(state().unregisteredFiles().empty());
    EXPECT_FALSE(state().unregisteredVisible);
    EXPECT_EQ(state().deviceFolders.count(), 5u);
}

// Untick removes everything the first tick added, so ticking again does not double any line.
TEST_F(Runtime, TickUntickTickIsOneTick)
{
    chooseTarget("PocketPC", "Arm");
    tickRuntime(true);
    tickRuntime(false);
    tickRuntime(true);
    expectLists(runtimeInstall(), {"SETUP.EXE", "a.dll", "b.dll"}, {"Basic.exe"});
    EXPECT_EQ(state().unregisteredFiles(), (LineList{"Basic.exe", "Tool.exe", "basic.exe"}));
    EXPECT_EQ(state().runtimeStatements(), associationLines());
}

// A new choice reads the runtime of the platform and processor now chosen
// into the old one's place; the user's entries stay, and so do the runtime
// files the user cancelled. A choice that fails changes nothing.
TEST_F(Runtime, ANewChoiceReadsItsRuntimeInTheOldOnesPlace)
{
    // The PocketPC Mips folder shares a.dll and Basic.exe with the Arm folder; the CE211 Mips
    // folder has a single library and no Basic.exe.
    system.folders["C:\\Orrisk\\PPC\\Mips\\"] = {"Basic.exe", "a.dll", "m.dll"};
    system.folders["C:\\Orrisk\\CE211\\Mips\\"] = {"ce.dll"};
    chooseTarget("PocketPC", "Arm");
    addLibrary("first.dll");
    tickRuntime(true);
    addLibrary("last.dll");
    // Entries are first.dll, SETUP.EXE, a.dll, b.dll, last.dll, so index 2 is the runtime's a.dll.
    cancelLibrary("a.dll", 2);

    // The Mips runtime's lines land between first.dll and last.dll, where the Arm runtime's stood,
    // and a.dll stays out because it was cancelled.
    chooseProcessor("Mips");
    LineList expected{reg("first.dll"), reg("m.dll")};
    expected.append(moveBlock("Basic.exe", "\\Program Files\\NS Basic\\"));
    expected.add(reg("last.dll"));
    expectLists(expected, {"first.dll", "m.dll", "last.dll"}, {"Basic.exe"});
    // The cancelled runtime name is kept in the plan, which is what keeps it out across re-reads.
    EXPECT_EQ(state().plan.runtime()->leftOut, std::vector<std::string>{"a.dll"});

    // The choice returns false, and the lists are checked to be exactly as before.
    EXPECT_FALSE(choosePlatform("CE HPC Pro"));
    expectLists(expected, {"first.dll", "m.dll", "last.dll"}, {"Basic.exe"});

    // With no Basic.exe in that folder there is no move and nothing shows as unregistered.
    choosePlatform("WinCE 2.11");
    expectLists({reg("first.dll"), reg("ce.dll"), reg("last.dll")},
                {"first.dll", "ce.dll", "last.dll"}, {});
    EXPECT_EQ(state().unregisteredFiles(), LineList{});
    EXPECT_EQ(state().runtimeStatements(), associationLines());
}

// The runtime's notice stands while it is true: it goes when the box is
// unticked or a choice of platform or processor finds runtime files.
TEST_F(Runtime, ItsNoticeStandsWhileItIsTrue)
{
    // Only CE211 with SH3 has runtime files; PocketPC with SH3 has no listing.
    system.folders["C:\\Orrisk\\CE211\\SH3\\"] = {"ce.dll"};
    tickRuntime(true);
    EXPECT_EQ(notice(NoticeSubject::Runtime), texts::RuntimeReadLater.english);
    tickRuntime(false);
    EXPECT_EQ(notice(NoticeSubject::Runtime), "");

    tickRuntime(true);
    chooseTarget("PocketPC", "SH3");
    // The notice for a missing folder names that folder, and the notice record keeps it too.
    const std::string missing = texts::noRuntimeFiles("C:\\Orrisk\\PPC\\SH3\\", true).english();
    EXPECT_EQ(notice(NoticeSubject::Runtime), missing);
    EXPECT_EQ(state().notices.find(NoticeSubject::Runtime)->folder, "C:\\Orrisk\\PPC\\SH3\\");
    // WinCE 2.11 with SH3 finds a file, so the notice goes; going back to PocketPC makes it true
    // again.
    choosePlatform("WinCE 2.11");
    EXPECT_EQ(notice(NoticeSubject::Runtime), "");
    choosePlatform("PocketPC");
    EXPECT_EQ(notice(NoticeSubject::Runtime), missing);
    chooseProcessor("Arm");
    EXPECT_EQ(notice(NoticeSubject::Runtime), "");
    chooseProcessor("SH3");
    tickRuntime(false);
    EXPECT_EQ(notice(NoticeSubject::Runtime), "");
    // Told each time it became true, for the commands that print it.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{texts::RuntimeReadLater.english,
                                                          texts::RuntimeReadLater.english, missing,
                                                          missing, missing}));
}

// Cancel of a runtime file leaves it out, by name, until the box is unticked.
TEST_F(Runtime, CancelledRuntimeFilesStayOut)
{
    // Entries are SETUP.EXE, a.dll, b.dll, so index 1 is a.dll; cancelFile then takes the
    // Basic.exe move.
    chooseTarget("PocketPC", "Arm");
    tickRuntime(true);
    cancelLibrary("a.dll", 1);
    cancelFile("Basic.exe");
    LineList expected{reg("SETUP.EXE"), reg("b.dll")};
    expectLists(expected, {"SETUP.EXE", "b.dll"}, {});
    // Choosing the same target again re-reads the folder, but the cancelled names stay out.
    chooseTarget("PocketPC", "Arm");
    expectLists(expected, {"SETUP.EXE", "b.dll"}, {});
    // Untick forgets the cancelled names, so the next tick brings every runtime file back.
    tickRuntime(false);
    tickRuntime(true);
    expectLists(runtimeInstall(), {"SETUP.EXE", "a.dll", "b.dll"}, {"Basic.exe"});
}

} // namespace
