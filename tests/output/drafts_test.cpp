// The drafts a window keeps of answers not saved: one slot per window, held
// by a lock, and the drafts that windows left, offered newest first.
#include "drafts.h"

#include "desktop_system.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace veltrane {
namespace {

class Drafts : public ::testing::Test {
protected:
    FilePath folder() const { return FilePath(home.filePath("state")); }
    QString file(const QString &name) const { return (folder() / name).qt(); }

    static Answers named(const std::string &programName)
    {
        Answers answers;
        answers.platform = "PocketPC";
        answers.programName = programName;
        answers.licence = "Mine\r\ntoo";
        answers.entries = {{Answers::Entry::Kind::Library, "a.dll", {}, {}},
                           {Answers::Entry::Kind::Runtime, {}, {}, {"b.dll"}}};
        return answers;
    }

    QTemporaryDir home;
};

TEST_F(Drafts, EachWindowHoldsASlotOfItsOwn)
{
    auto claimed = DraftSlot::claimFree(folder());
    auto second = DraftSlot::claimFree(folder());
    ASSERT_TRUE(claimed) << claimed.error();
    ASSERT_TRUE(second) << second.error();
    std::optional<DraftSlot> first(std::move(*claimed));
    EXPECT_EQ(first->file(), folder() / "draft-1.veltrane.json");
    EXPECT_EQ(second->file(), folder() / "draft-2.veltrane.json");
    ASSERT_TRUE(first->keep(named("One"), std::nullopt));
    ASSERT_TRUE(second->keep(named("Two"), FilePath("/work/two.veltrane.json")));

    // Held by their windows: no start is offered either.
    EXPECT_FALSE(DraftSlot::claimLeft(folder()));

    // A window that ends leaves its draft, which no new window writes over.
    first.reset();
    const auto third = DraftSlot::claimFree(folder());
    EXPECT_EQ(third->file(), folder() / "draft-3.veltrane.json");
    auto left = DraftSlot::claimLeft(folder());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->slot.file(), folder() / "draft-1.veltrane.json");
    EXPECT_EQ(left->draft.answers, named("One"));
    EXPECT_FALSE(left->draft.document);
    // Once it is claimed, nobody else is offered it.
    EXPECT_FALSE(DraftSlot::claimLeft(folder()));
}

TEST_F(Drafts, TheNewestLeftIsOfferedFirstAndAnUnreadableOneIsPassedOver)
{
    {
        auto older = DraftSlot::claimFree(folder());
        auto newer = DraftSlot::claimFree(folder());
        ASSERT_TRUE(older->keep(named("Older"), std::nullopt));
        ASSERT_TRUE(newer->keep(named("Newer"), FilePath("/work/newer.veltrane.json")));
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto &[slot, age] : {std::pair{&*older, 60}, std::pair{&*newer, 30}}) {
            QFile draft(slot->file().qt());
            ASSERT_TRUE(draft.open(QIODevice::ReadWrite));
            draft.setFileTime(now.addSecs(-age), QFileDevice::FileModificationTime);
        }
    }
    veltrane::testing::writeFile(file("draft-7.veltrane.json"), "{ cut short");

    auto newest = DraftSlot::claimLeft(folder());
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->draft.answers.programName, "Newer");
    EXPECT_EQ(newest->draft.document, FilePath("/work/newer.veltrane.json"));
    EXPECT_LT(newest->draft.written.secsTo(QDateTime::currentDateTime()), 40);
    auto next = DraftSlot::claimLeft(folder());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->draft.answers.programName, "Older");
    EXPECT_FALSE(DraftSlot::claimLeft(folder()));

    // Discarded: the file goes, and the slot is free for a new draft.
    next->slot.remove();
    EXPECT_FALSE(QFile::exists(file("draft-1.veltrane.json")));
    EXPECT_TRUE(QFile::exists(file("draft-7.veltrane.json")));
}

// A window killed leaves its lock behind: the lock of a process that is gone
// is taken over, and its draft offered.
TEST_F(Drafts, TheLockOfAWindowThatIsGoneIsTakenOver)
{
    QByteArray lock;
    {
        auto slot = DraftSlot::claimFree(folder());
        ASSERT_TRUE(slot->keep(named("Killed"), std::nullopt));
        lock = veltrane::testing::contents(file("draft-1.lock"));
    }
    // The lock as the window wrote it, but of a process number beyond any
    // the system gives.
    veltrane::testing::writeFile(file("draft-1.lock"), "4194305" + lock.mid(lock.indexOf('\n')));
    auto left = DraftSlot::claimLeft(folder());
    ASSERT_TRUE(left);
    EXPECT_EQ(left->draft.answers.programName, "Killed");
}

// A draft is an answers file: `generate` reads it; the document it changes
// goes beside the answers.
TEST_F(Drafts, ADraftIsAnAnswersFileThatNamesItsDocument)
{
    Answers recorded = named("Demo");
    recorded.written["ebp"] = {"00"};
    const QByteArray json = draftJson(recorded, FilePath("/work/Demo.veltrane.json"));
    EXPECT_FALSE(json.contains("\"written\""));
    EXPECT_TRUE(json.contains("\"document\": \"/work/Demo.veltrane.json\""));
    const auto draft = parseDraft(json);
    ASSERT_TRUE(draft) << draft.error();
    EXPECT_EQ(draft->answers, named("Demo"));
    EXPECT_EQ(draft->document, FilePath("/work/Demo.veltrane.json"));
    EXPECT_FALSE(parseDraft("{\"format\": 9}"));
}

TEST_F(Drafts, AFolderThatCannotBeMadeIsNamed)
{
    veltrane::testing::writeFile(home.filePath("state"), "a file in the way");
    const auto slot = DraftSlot::claimFree(folder());
    ASSERT_FALSE(slot);
    EXPECT_EQ(slot.error(), "the folder \"" + folder().native().toStdString() +
                                "\" could not be created: a file of that name is in the way");
}

#ifndef _WIN32
// The state folder of the XDG base directories, as Qt before 6.7 does not know it.
TEST(StateFolder, IsXdgStateHomeOrTheDefaultBesideTheHome)
{
    const QByteArray home = qgetenv("HOME");
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", "/home/me");
    const auto folder = [] { return createDesktopSystem()->stateFolder(); };
    const QString app = QCoreApplication::applicationName();
    qputenv("XDG_STATE_HOME", "/var/state");
    EXPECT_EQ(folder(), FilePath("/var/state") / app);
    qputenv("XDG_STATE_HOME", "relative/state"); // not a base directory: passed over
    EXPECT_EQ(folder(), FilePath("/home/me/.local/state") / app);
    qunsetenv("XDG_STATE_HOME");
    EXPECT_EQ(folder(), FilePath("/home/me/.local/state") / app);
    qputenv("HOME", home);
    if (!state.isNull())
        qputenv("XDG_STATE_HOME", state);
}
#endif

} // namespace
} // namespace veltrane
