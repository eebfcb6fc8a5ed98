// The real program, killed (SIGKILL) while it holds answers it never saved:
// the draft it kept is offered at the next start and restores those answers.
#include "answers_builder.h"
#include "answers_file.h"
#include "data_folder.h"
#include "drafts.h"
#include "fake_desktop_system.h"
#include "form1.h"
#include "generate_command.h"
#include "recording_messages.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace veltrane;

class DraftTest : public QObject {
    Q_OBJECT

private slots:
    void aKilledWindowLeavesADraftTheNextStartRestores();
};

void DraftTest::aKilledWindowLeavesADraftTheNextStartRestores()
{
    testing::FakeDesktopSystem home;
    QVERIFY(ensureDataFolders(home.dataLocations()));
    // A project written before: its answers are read back when it opens,
    // and nobody has saved them. (Without the runtime the project says
    // nothing of the processor.)
    const Answers answers = testing::AnswersBuilder()
                                .processor("")
                                .licence("Mine,\r\nall of it.")
                                .library("mylib.dll")
                                .file("data.txt", "\\Temp\\");
    const QString old = home.under("old");
    testing::writeFile(old + "/Demo.veltrane.json", answersJson(answers));
    PosixSystem generating(home.homeFolder());
    QCOMPARE(
        runGenerateCommand({"veltrane", "generate", old + "/Demo.veltrane.json", "--output", old},
                           generating),
        0);
    QVERIFY(QFile::remove(old + "/Demo.veltrane.json"));

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.homeFolder());
    environment.remove("XDG_STATE_HOME");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.start(VELTRANE_EXECUTABLE, {old + "/Demo.ebp"});
    const QString draft = home.under(".local/state/veltrane/draft-1.veltrane.json");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(draft), 30000);
    program.kill();
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    // The killed window's lock stays behind, to be taken over.
    QVERIFY(QFile::exists(home.under(".local/state/veltrane/draft-1.lock")));
    QCOMPARE(parseDraft(testing::contents(draft))->answers, answers);

    testing::RecordingMessages messages;
    messages.choices = {0}; // Restore
    Form1 next(home, messages);
    next.show();
    next.offerDraft();
    QCOMPARE(messages.shown.size(), 1u);
    Answers restored = answersOf(next.state(), home);
    QCOMPARE(restored, answers);
}

QTEST_MAIN(DraftTest)
#include "draft_test.moc"
