// Drives the real window the way a user does: clicks, keys, choices from the
// combo boxes' lists. The platform is the POSIX one over a temporary home whose
// desktop records what it is asked to open; messages are recorded, not shown.
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "form1.h"
#include "generate_command.h"
#include "memory_system.h"
#include "message_boxes.h"
#include "posix_system.h"
#include "preview_dialog.h"
#include "recording_messages.h"
#include "status_line.h"
#include "test_files.h"
#include "window_session.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace veltrane;
using veltrane::testing::chooseFromList;
using veltrane::testing::dropFile;
using veltrane::testing::FakeDesktopSystem;
using veltrane::testing::fileBytes;
using veltrane::testing::RecordingMessages;
using veltrane::testing::Session;
using veltrane::testing::shownTexts;

namespace {

QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The split is on "\r\n" only, so a lone "\n" stays inside a line; a file written with bare
    // line feeds would come back as one long line and fail the comparisons.
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    // split never returns an empty list, so last() is always valid. A file ending in CRLF leaves
    // one empty piece: "A\r\nB\r\n" splits into "A", "B", "" and becomes "A", "B". An empty file
    // gives one empty piece and so an empty list.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

// Each private slot is one test function, and QtTest runs them in the order they are declared.
// Each test builds its own Session. A slot whose name ends in _data supplies rows that the slot of
// the same name without the suffix reads with QFETCH, once per row.
class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void startsOnPageZeroWithTheFocusOnNextAndNoMessage();
    void typicalRunWritesTheResultAndOpensIt();
    void nextAndBackStayWithinThePagesShowingOnePage();
    void nextAndBackReachEveryPageFromTheKeyboard();
    void tabVisitsThePageInItsOrder_data();
    void tabVisitsThePageInItsOrder();
    void programNameBoxWarnsEachTimeTheFocusEnters();
    void closingTheNameMessageDoesNotAskAgain();
    void extensionBoxEmptiesOnAFourthCharacter();
    void languageChoiceSwapsExtensionAndRuntimeBoxes();
    void refusals_data();
    void refusals();
    void typingIntoAComboBoxRunsNoChoice();
    void cancelTakesBackTheEntryChosenFromTheList();
    void fileNameBoxRefusesKeysWithoutADeviceFolder();
    void addRuntimeFillsAndEmptiesTheEntries();
    void entryListsShowTheStateAfterEveryStep();
    void platformChoiceReshapesAndFillsTheLicenceBox();
    void textOutsideTheCodePageIsRefusedAndTheBoxKeepsItsText();
    void failedWriteLeavesTheWayBackOpen();
    void failedLaunchIsReported();
    void exitClosesTheWindow();
    void answersFileFillsThePagesAndWritesTheSameFiles();
    void answersFileThatCannotBeUsedLeavesTheWizardEmpty();
    void handEditedResultIsReplacedOnlyOnYes();
    void previewShowsWhatCreateCodeThenWrites();
    void templatesAreReadAsTheyStandWhenTheFilesAreMade();
    void statusLineShortensALongFolderInTheMiddle();
    void filesChosenOrDroppedAreEnteredByName();
    void projectDroppedOnPageZeroIsReadBack();
    void aChoiceTheProjectLeavesOpenIsAskedForOnPageZero();
};

// Checks the window as it comes up, before any input: only page 0 on view, focus on NEXT, no
// message, pages 1 to 4 not yet built, and the platform and processor boxes unchosen.
void Form1Test::startsOnPageZeroWithTheFocusOnNextAndNoMessage()
{
    Session s;
    QVERIFY(s.ready);
    QVERIFY(s.active);
    // visiblePages lists the numbers of the pages whose panels are shown; exactly {0} means no
    // other page is visible at the start.
    QCOMPARE(s.visiblePages(), std::vector<int>{0});
    QCOMPARE(QApplication::focusWidget(), s.control("Command1"));
    QVERIFY(s.messages.shown.empty());

    QCOMPARE(s.form.windowTitle(), QStringLiteral("Veltrane-Vers.2.1   by Dunmarrow"));
    // The form's client area below the menu bar; the window grows by the bar.
    // In English the texts fit the form: its size is also the least the window takes.
    QCOMPARE(s.control("ClientArea")->geometry(),
             QRect(0, s.control("MenuBar")->height(), 535, 377));
    // The window is the client area plus the menu bar. With a bar of height h the form is 535 by
    // 377 + h, and the next line pins that as its minimum size.
    QCOMPARE(s.form.size(), QSize(535, 377 + s.control("MenuBar")->height()));
    QCOMPARE(s.form.minimumSize(), s.form.size());
    QVERIFY(!s.form.windowIcon().isNull());
    // The other pages are built when first shown.
    for (int page = 1; page < PageCount; ++page)
        QVERIFY(!s.form.findChild<QWidget *>(QStringLiteral("Picture1_%1").arg(page)));
    QCOMPARE(s.control<QComboBox>("Combo1")->currentText(), QString());
    // There are four platforms in the first combo, the same four that the unknown-platform message
    // lists, and three processors in Combo5.
    QCOMPARE(s.control<QComboBox>("Combo1")->count(), 4);
    QCOMPARE(s.control<QComboBox>("Combo5")->count(), 3);
    QVERIFY(s.control<QRadioButton>("Option1")->isChecked());
    QVERIFY(!s.control<QCheckBox>("Check1")->isChecked());
    QVERIFY(s.control("Check1")->isVisibleTo(&s.form));
    // The extension box and its label stay hidden while the first language option is checked.
    // Choosing Option2 swaps them for Check1, as languageChoiceSwapsExtensionAndRuntimeBoxes
    // shows.
    QVERIFY(!s.control("Text3")->isVisibleTo(&s.form));
    QVERIFY(!s.control("Label23")->isVisibleTo(&s.form));
    // The label font is Arial at 8.25 points; the ADD button further on is checked at 9.75.
    QCOMPARE(s.control("Label2")->font().family(), QStringLiteral("Arial"));
    QCOMPARE(s.control("Label2")->font().pointSizeF(), 8.25);

    // Tab leads from NEXT through the navigation bar to the first box of page 0.
    for (const char *name : {"Command2", "Command3", "Combo1"}) {
        // Each Tab press goes to whatever has focus now, so the loop follows the chain from NEXT
        // to EXIT, to Back, and then to the platform box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.control(name));
    }

    // Pages 0 to 3 carry the side panel; each page starts empty.
    for (int i = 0; i < 4; ++i) {
        // goToPage builds a page on its first visit. Each of the four pages then carries its own
        // disclaimer label and 64 by 64 image, with the label at (40, 36) from the client area's
        // corner, so the side panel sits in the same spot on every page.
        s.goToPage(i);
        const QString index = QString::number(i);
        QCOMPARE(s.control<QLabel>(qPrintable("Label4_" + index))->text(),
                 QString::fromUtf8(texts::Disclaimer.english));
        QCOMPARE(s.control<QLabel>(qPrintable("Image2_" + index))->pixmap().size(), QSize(64, 64));
        QCOMPARE(s.control(qPrintable("Label4_" + index))->mapTo(s.control("ClientArea"), QPoint()),
                 QPoint(40, 36));
    }
    // Before a platform is chosen, the licence box still holds the text "Text2" and both count
    // labels read "0". Only a choice from the platform list puts a template licence in it.
    QCOMPARE(s.control<QPlainTextEdit>("Text2")->toPlainText(), QStringLiteral("Text2"));
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("0"));
    QCOMPARE(s.control("Command4")->font().pointSizeF(), 9.75);
    QCOMPARE(s.control<QLabel>("Label16")->text(), QStringLiteral("0"));
    // The device folder box offers five folders; "\Temp\", which later tests choose, is one of
    // them.
    QCOMPARE(s.control<QComboBox>("Combo3")->count(), 5);
    QVERIFY(s.messages.shown.empty());
}

// Makes one full pass as a user would: platform and processor, program name, an edited licence,
// two libraries and one file to move, then CREATE CODE. The three result files are then checked
// line by line, and the desktop must have been asked to open the project.
void Form1Test::typicalRunWritesTheResultAndOpensIt()
{
    Session s;
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    // The processor by the keyboard: the arrow key chooses the first item.
    QComboBox *processor = s.control<QComboBox>("Combo5");
    // The click gives the box focus. With nothing chosen, the current index is -1, so Down moves
    // to index 0, and the state takes that processor.
    QTest::mouseClick(processor, Qt::LeftButton, {}, QPoint(5, processor->height() / 2));
    QTest::keyClick(processor, Qt::Key_Down);
    QCOMPARE(processor->currentText(), QStringLiteral("Arm"));
    s.type("Text1", QStringLiteral("Demo"));
    QCOMPARE(s.form.state().processorName, "Arm");
    // Choosing "PocketPC" from the list sets the platform code "PPC", the same code that names the
    // runtime folder in the runtime tests.
    QCOMPARE(s.form.state().platformCode, "PPC");

    // NEXT to page 1 brings the PocketPC template's licence into the box. The steps below select
    // all of it and type two lines over it.
    s.click("Command1");
    auto *licence = s.control<QPlainTextEdit>("Text2");
    QVERIFY(licence->toPlainText().startsWith(QStringLiteral("This program is provided as is")));
    QVERIFY(licence->toPlainText().contains(QStringLiteral("Copyright \u00a9 the author")));
    licence->setFocus();
    licence->selectAll();
    QTest::keyClicks(licence, QStringLiteral("Free to use."));
    // Return puts a line break in the box; in the form file that break appears as " & vbCrLf & "
    // between the two quoted lines.
    QTest::keyClick(licence, Qt::Key_Return);
    QTest::keyClicks(licence, QStringLiteral("\u00a9 Demo"));

    s.click("Command1");
    // Each name is typed into the library box and entered with ADD, which empties the box. After
    // two rounds the count label reads "2" and the box is blank.
    for (const QString &name : {QStringLiteral("mylib.dll"), QStringLiteral("other.dll")}) {
        s.type("Combo2", name);
        s.click("Command4");
    }
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("2"));
    QCOMPARE(s.control<QComboBox>("Combo2")->currentText(), QString());

    s.click("Command1");
    // The device folder is chosen from the list. Only with a folder present does the file name box
    // accept the typed "data.txt"; Apply then enters it and sets the count to "1".
    chooseFromList(s.control<QComboBox>("Combo3"), QStringLiteral("\\Temp\\"));
    s.type("Combo4", QStringLiteral("data.txt"));
    s.click("Command6");
    QCOMPARE(s.control<QLabel>("Label16")->text(), QStringLiteral("1"));
    // The entered name stands as the first item of the file name list.
    QCOMPARE(s.control<QComboBox>("Combo4")->itemText(0), QStringLiteral("data.txt"));

    // Page 4 is the last page, and Command7 on it is CREATE CODE.
    s.click("Command1");
    QCOMPARE(s.visiblePages(), std::vector<int>{4});
    s.click("Command7");

    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});
    // The result files are named after the program: Demo.ebp, Demo.ebf and Demo.vbw, all in the
    // results folder.
    const QStringList project = fileLines(s.resultFile("Demo.ebp"));
    QVERIFY(project.contains(QStringLiteral("Form=Demo.ebf")));
    QVERIFY(project.contains(QStringLiteral("Title=\"Demo\"")));
    QVERIFY(project.contains(QStringLiteral("ExeName32=\"Demo.vb\"")));

    const QStringList form = fileLines(s.resultFile("Demo.ebf"));
    QVERIFY(form.contains(QStringLiteral("Testo = \"Free to use.\" & vbCrLf & \"\u00a9 Demo\"")));
    QVERIFY(form.contains(QStringLiteral("File1.Open IntPath & \"Demo.lnk\", fsModeInput")));
    const QString registration = QStringLiteral(
        "Retval = CreateProcess(\"regsvrce.exe\", \"/s \\Windows\\%1\", 0, 0, 0, 0, 0, 0, 0, 0)");
    // indexOf gives -1 when the registration line is missing, and 0 would mean the form starts
    // with it. Requiring more than 0 proves the template's own lines come first.
    const int first = static_cast<int>(form.indexOf(registration.arg("mylib.dll")));
    QVERIFY(first > 0);
    // mid takes everything from the first registration to the end of the file, so the comparison
    // also proves that nothing follows End Sub. The expected order is the registrations as added,
    // the move guarded by a test that "\Temp" exists (the folder without its trailing backslash),
    // then App.End and End Sub.
    const QStringList generated = form.mid(first);
    QCOMPARE(generated, (QStringList{registration.arg("mylib.dll"), registration.arg("other.dll"),
                                     QStringLiteral("If Len(FileSystem1.Dir(\"\\Temp\",16)) Then "),
                                     QStringLiteral("FileSystem1.MoveFile "
                                                    "\"\\Windows\\data.txt\",\"\\Temp\\data.txt\""),
                                     QStringLiteral("End if"), QStringLiteral("App.End"),
                                     QStringLiteral("End Sub")}));
    // The workspace file must equal the template's workspace byte for byte, with nothing of the
    // program in it.
    QCOMPARE(fileBytes(s.resultFile("Demo.vbw")),
             fileBytes(s.system.under("Orrisk/CodeBase/SetInstalP.vbw")));

    // After a successful write, NEXT and Back are disabled, while EXIT and CREATE CODE stay
    // usable, so the files can be written again from page 4.
    QVERIFY(!s.control("Command1")->isEnabled());
    QVERIFY(!s.control("Command3")->isEnabled());
    QVERIFY(s.control("Command2")->isEnabled());
    QVERIFY(s.control("Command7")->isEnabled());
    // The desktop records exactly one open request: the project file, written with the platform's
    // native separators.
    QCOMPARE(s.system.opened, QStringList{QDir::toNativeSeparators(s.resultFile("Demo.ebp"))});
}

// Five NEXT clicks from page 0 reach page 4 and then stay there; five Back clicks come down to
// page 0 and stay there. At each step exactly one page is visible.
void Form1Test::nextAndBackStayWithinThePagesShowingOnePage()
{
    Session s;
    for (int expected : {1, 2, 3, 4, 4}) {
        s.click("Command1");
        QCOMPARE(pageNumber(s.form.state().currentPage), expected);
        QCOMPARE(s.visiblePages(), std::vector<int>{expected});
    }
    for (int expected : {3, 2, 1, 0, 0}) {
        s.click("Command3");
        QCOMPARE(pageNumber(s.form.state().currentPage), expected);
        QCOMPARE(s.visiblePages(), std::vector<int>{expected});
    }
    // Two NEXT clicks and one Back land on page 1, with only that page visible.
    s.click("Command1");
    s.click("Command1");
    s.click("Command3");
    QCOMPARE(s.visiblePages(), std::vector<int>{1});
    QVERIFY(s.messages.shown.empty());
}

// Space on the focused NEXT button acts as a click, so four presses reach page 4. Return on the
// focused Back button steps back to page 3.
void Form1Test::nextAndBackReachEveryPageFromTheKeyboard()
{
    Session s;
    QWidget *next = s.control("Command1");
    next->setFocus();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(next, Qt::Key_Space);
    QCOMPARE(s.visiblePages(), std::vector<int>{4});
    QWidget *back = s.control("Command3");
    back->setFocus();
    QTest::keyClick(back, Qt::Key_Return);
    QCOMPARE(s.visiblePages(), std::vector<int>{3});
}

void Form1Test::tabVisitsThePageInItsOrder_data()
{
    // Each row gives a page, an optional first action on it, and that page's own controls in Tab
    // order.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("first");     // a click, or "box=text" typed, on the page
    QTest::addColumn<QStringList>("order"); // after NEXT, EXIT and Back

    QTest::newRow("target") << 0 << QString()
                            << QStringList{"Combo1", "Text1", "Option1", "Check1", "Combo5"};
    // With Option2 clicked, the extension box Text3 takes the place of Check1 in the chain.
    QTest::newRow("target, other language")
        << 0 << "Option2" << QStringList{"Combo1", "Text1", "Option2", "Text3", "Combo5"};
    QTest::newRow("licence") << 1 << QString() << QStringList{"Text2"};
    // BrowseLibraries sits between ADD and the library Cancel in the Tab order.
    QTest::newRow("libraries") << 2 << QString()
                               << QStringList{"Combo2", "Command4", "BrowseLibraries", "Command5"};
    // Without a device folder the file name box refuses typing, but Tab
    // still leaves it.
    QTest::newRow("file moves") << 3 << "Combo3=\\Temp\\"
                                << QStringList{"Command6", "Combo3", "Command8", "Combo4",
                                               "BrowseFiles"};
    QTest::newRow("file moves, no device folder")
        << 3 << QString() << QStringList{"Command6", "Combo3", "Command8", "Combo4", "BrowseFiles"};
    // On page 4 the chain holds CREATE CODE and then the preview button.
    QTest::newRow("create") << 4 << QString() << QStringList{"Command7", "PreviewButton"};
}

// Tab from NEXT goes round the navigation bar and the controls on view of the
// page, and comes back to NEXT; Shift+Tab goes the same way back.
void Form1Test::tabVisitsThePageInItsOrder()
{
    QFETCH(int, page);
    QFETCH(QString, first);
    QFETCH(QStringList, order);
    Session s;
    s.goToPage(page);
    // An entry such as "Combo3=\\Temp\\" is split at the first '=' into a box name and the text
    // typed into it. Any other non-empty entry is the name of a control to click.
    if (first.contains('='))
        s.type(qPrintable(first.section('=', 0, 0)), first.section('=', 1));
    else if (!first.isEmpty())
        s.click(qPrintable(first));
    s.control("Command1")->setFocus();
    // Presses the key up to 30 times, noting the focused control's name after each press, and
    // stops once focus is back on NEXT. The cap turns a chain that never returns to NEXT into a
    // failed comparison instead of an endless loop.
    const auto round = [&](Qt::Key key) {
        QStringList visited;
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget()->objectName();
            if (visited.last() == QLatin1String("Command1"))
                break;
        }
        return visited;
    };
    // Going forward, the expected names are EXIT, Back, the page's controls, then NEXT. For the
    // licence page, Tab gives Command2, Command3, Text2, Command1, and after the reverse, Backtab
    // gives Text2, Command3, Command2, Command1.
    QStringList stops{"Command2", "Command3"};
    stops << order;
    QCOMPARE(round(Qt::Key_Tab), stops + QStringList{"Command1"});
    std::reverse(stops.begin(), stops.end());
    QCOMPARE(round(Qt::Key_Backtab), stops + QStringList{"Command1"});
}

// The program name box checks the earlier answers each time it gains focus, and warns without an
// icon: first about the platform, and with the second language option also about the extension,
// until both are given.
void Form1Test::programNameBoxWarnsEachTimeTheFocusEnters()
{
    Session s;
    auto *name = s.control<QLineEdit>("Text1");
    // Focus is put on NEXT first, so each click on the name box is a fresh entry of focus rather
    // than a click on a box that already has it.
    auto enterNameBox = [&] {
        s.control("Command1")->setFocus();
        QTest::mouseClick(name, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), name);
    };
    enterNameBox();
    enterNameBox();
    QCOMPARE(shownTexts(s.messages), (std::vector<std::string>{texts::OsNotSelected.english,
                                                               texts::OsNotSelected.english}));
    QCOMPARE(s.messages.shown.front().icon, MessageIcon::None);

    // With Others chosen and no extension, the platform still comes first.
    s.click("Option2");
    enterNameBox();
    QCOMPARE(shownTexts(s.messages, 2), std::vector<std::string>{texts::OsNotSelected.english});

    // A platform typed rather than chosen counts for this check.
    s.type("Combo1", QStringLiteral("anything"));
    enterNameBox();
    // With the platform text filled in, the check moves on to the next gap: the empty extension
    // box.
    QCOMPARE(shownTexts(s.messages, 3), std::vector<std::string>{texts::ExtensionMissing.english});

    s.type("Text3", QStringLiteral("nb"));
    enterNameBox();
    // With both the platform text and the extension present, the count stays at four, so this
    // entry is silent. Typing then reaches the state's program name.
    QCOMPARE(s.messages.shown.size(), 4u);
    QTest::keyClicks(name, QStringLiteral("Demo"));
    QCOMPARE(s.form.state().programName, "Demo");
}

// Uses the real message boxes. The warning raised on entering the name box is closed with Return,
// focus returns to the name box, and that return must not raise the warning again.
void Form1Test::closingTheNameMessageDoesNotAskAgain()
{
    MessageBoxes boxes;
    Session s(&boxes);
    int shown = 0;
    QString title;
    // The click blocks inside the message box's own event loop, so the box is closed from a
    // repeating 20 ms timer that looks for the active modal QMessageBox. The timer keeps running
    // afterwards, so a second box would also be closed and counted.
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++shown;
            title = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    closer.start(20);
    QTest::mouseClick(s.control("Text1"), Qt::LeftButton);
    QTRY_COMPARE(shown, 1);
    // The window manager hands the activation back to the window; the offscreen
    // platform has none, so the test does it.
    QTest::qWait(50);
    if (!s.form.isActiveWindow())
        s.form.activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), s.control("Text1"));
    // The 200 ms wait after focus is back gives a repeated warning time to appear. shown still
    // being 1 proves that focus coming back from the box is not taken as a new entry.
    QTest::qWait(200);
    QCOMPARE(shown, 1);
    // The box carries the application title taken from ApplicationTitle.
    QCOMPARE(title, QString::fromUtf8(ApplicationTitle.english));
}

// The extension box takes at most three characters. ".nb" stands, while a fourth key empties both
// the box and the state's extension and warns once, without an icon.
void Form1Test::extensionBoxEmptiesOnAFourthCharacter()
{
    Session s;
    s.click("Option2");
    auto *extension = s.control<QLineEdit>("Text3");
    s.type("Text3", QStringLiteral(".nb"));
    QCOMPARE(extension->text(), QStringLiteral(".nb"));
    QVERIFY(s.messages.shown.empty());
    QTest::keyClick(extension, Qt::Key_X);
    QCOMPARE(extension->text(), QString());
    QCOMPARE(s.form.state().extension, "");
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{texts::ThreeLettersOnly.english});
    QCOMPARE(s.messages.shown.front().icon, MessageIcon::None);

    // Pasting six characters is refused the same way: the box stays empty and a second warning is
    // shown.
    QApplication::clipboard()->setText(QStringLiteral("abcdef"));
    extension->paste();
    QCOMPARE(extension->text(), QString());
    QCOMPARE(s.messages.shown.size(), 2u);
}

void Form1Test::languageChoiceSwapsExtensionAndRuntimeBoxes()
{
    Session s;
    auto shown = [&](const char *name) { return s.control(name)->isVisible(); };
    // Check1 is ticked before the swap, so the test can see the tick survive being hidden.
    s.click("Check1");
    s.click("Option2");
    QVERIFY(shown("Text3") && shown("Label23") && !shown("Check1"));
    s.type("Text3", QStringLiteral("nb"));
    // The keyboard moves within the group, as it does between option buttons.
    s.control("Option2")->setFocus();
    // Moving the check back to Option1 undoes the swap. Check1 returns still ticked, Text3 hides
    // but keeps "nb", and the state's language is NSBasic.
    QTest::keyClick(s.control("Option2"), Qt::Key_Up);
    QVERIFY(s.control<QRadioButton>("Option1")->isChecked());
    QVERIFY(!shown("Text3") && !shown("Label23") && shown("Check1"));
    QVERIFY(s.control<QCheckBox>("Check1")->isChecked());
    QCOMPARE(s.control<QLineEdit>("Text3")->text(), QStringLiteral("nb"));
    QCOMPARE(s.form.state().language, Language::NSBasic);
}

// Each row leads to one refusal. It gives the page, what is typed first, the button pressed, the
// exact message expected, and one box with the text it must still hold afterwards.
void Form1Test::refusals_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("typed"); // "box=text"
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("boxAfter"); // "box=text" that must stand afterwards

    QTest::newRow("ADD with an empty box")
        << 2 << QStringList{} << "Command4"
        << "Type the Library name with the extension, then press ADD"
        << "Combo2=";
    // A name ending in .exe is refused by ADD and stays in the box, with a message pointing to the
    // file move page.
    QTest::newRow("ADD of a program")
        << 2 << QStringList{"Combo2=setup.exe"} << "Command4"
        << "\"setup.exe\" is a program, and programs are not registered. To put it in place "
           "on the device, move it on the next page"
        << "Combo2=setup.exe";
    QTest::newRow("Cancel a library with an empty box")
        << 2 << QStringList{} << "Command5" << texts::NoDllSelected.english << "Combo2=";
    QTest::newRow("Cancel a library that is not listed")
        << 2 << QStringList{"Combo2=x.dll"} << "Command5" << texts::NoDllSelected.english
        << "Combo2=x.dll";
    QTest::newRow("Apply without a file name")
        << 3 << QStringList{"Combo3=\\Temp\\"} << "Command6"
        << "Type or select the name of the file to move, with its extension, then press Apply"
        << "Combo3=\\Temp\\";
    QTest::newRow("Cancel a file with an empty box")
        << 3 << QStringList{} << "Command8" << texts::NoFileSelected.english << "Combo4=";
    // With no program name and no platform, the missing name is the one reported. With a name
    // typed, the next row gets the platform message.
    QTest::newRow("CREATE CODE without a program name")
        << 4 << QStringList{} << "Command7" << texts::ProgramNameMissing.english << "Text1=";
    QTest::newRow("CREATE CODE without a platform")
        << 4 << QStringList{"Text1=Demo"} << "Command7"
        << "No O.S. (Operative System) selected. Pls go back to the first page and choose one "
           "from the list"
        << "Text1=Demo";
}

// Runs one refusal row and checks that it left no trace: exactly one new Critical message with the
// row's text, the named box unchanged, the same statements, zero counts, NEXT enabled, an empty
// results folder and nothing opened.
void Form1Test::refusals()
{
    QFETCH(int, page);
    QFETCH(QStringList, typed);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, boxAfter);

    Session s;
    for (const QString &entry : typed) {
        const QString box = entry.section('=', 0, 0);
        // The program name box lives on page 0, so Text1 entries are typed there whatever the
        // row's page; every other box is on the row's page.
        s.goToPage(box == "Text1" ? 0 : page);
        s.type(qPrintable(box), entry.section('=', 1));
    }
    s.goToPage(page);
    // The state is copied before the click, so the statements afterwards can be compared with
    // those before.
    const WizardState before = s.form.state();
    // Messages raised while typing, such as the name box warning, are counted here, so only the
    // refusal's own message is compared.
    const std::size_t earlier = s.messages.shown.size();

    s.click(qPrintable(button));

    QCOMPARE(shownTexts(s.messages, earlier), std::vector<std::string>{message.toStdString()});
    QCOMPARE(s.messages.shown.back().icon, MessageIcon::Critical);
    const QString box = boxAfter.section('=', 0, 0);
    QWidget *control = s.control(qPrintable(box));
    // Combo boxes are read through currentText, and the program name through QLineEdit::text. The
    // static_cast relies on every boxAfter naming either a combo box or a line edit.
    const QString text = box.startsWith("Combo") ? static_cast<QComboBox *>(control)->currentText()
                                                 : static_cast<QLineEdit *>(control)->text();
    QCOMPARE(text, boxAfter.section('=', 1));
    QCOMPARE(s.form.state().installStatements(), before.installStatements());
    QCOMPARE(s.form.state().libraryCount(), "0");
    QCOMPARE(s.form.state().movedFileCount(), "0");
    QVERIFY(s.control("Command1")->isEnabled());
    QVERIFY(QDir(s.system.under("Orrisk/CodeResult")).isEmpty());
    QVERIFY(s.system.opened.empty());
}

// Typing an item's text and pressing Return or Enter must not run the reactions that choosing it
// from the list runs. The state keeps the typed platform text but gets no platform code or
// processor, and the licence box keeps "Text2".
void Form1Test::typingIntoAComboBoxRunsNoChoice()
{
    Session s;
    auto *system = s.control<QComboBox>("Combo1");
    s.type("Combo1", QStringLiteral("PocketPC"));
    QTest::keyClick(system, Qt::Key_Return);
    QTest::keyClick(system, Qt::Key_Tab);
    auto *processor = s.control<QComboBox>("Combo5");
    s.type("Combo5", QStringLiteral("Arm"));
    QTest::keyClick(processor, Qt::Key_Enter);
    s.click("Text1");

    QCOMPARE(s.form.state().platformText, "PocketPC");
    QCOMPARE(s.form.state().platformCode, "");
    QCOMPARE(s.form.state().processorName, "");
    s.goToPage(1);
    QCOMPARE(s.control<QPlainTextEdit>("Text2")->toPlainText(), QStringLiteral("Text2"));
    s.goToPage(0);

    // The same item chosen from the list does run the reactions.
    chooseFromList(system, QStringLiteral("PocketPC"));
    chooseFromList(processor, QStringLiteral("Arm"));
    // Only these list choices set the code "PPC" and the processor, and they raise no message.
    QCOMPARE(s.form.state().platformCode, "PPC");
    QCOMPARE(s.form.state().processorName, "Arm");
    QVERIFY(s.messages.shown.empty());
}

// Library and file entries may repeat. Three ADDs give a.dll, b.dll, a.dll. Choosing "a.dll" from
// the list selects index 0, and Cancel removes that one, leaving b.dll then a.dll, an empty box
// and the count "2".
void Form1Test::cancelTakesBackTheEntryChosenFromTheList()
{
    Session s;
    s.goToPage(2);
    for (const char *name : {"a.dll", "b.dll", "a.dll"}) {
        s.type("Combo2", QString::fromLatin1(name));
        s.click("Command4");
    }
    // Of two equal entries, the first one chosen is the first one cancelled.
    auto *libraries = s.control<QComboBox>("Combo2");
    chooseFromList(libraries, QStringLiteral("a.dll"));
    s.click("Command5");
    QCOMPARE(libraries->count(), 2);
    QCOMPARE(libraries->itemText(0), QStringLiteral("b.dll"));
    QCOMPARE(libraries->itemText(1), QStringLiteral("a.dll"));
    QCOMPARE(libraries->currentText(), QString());
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("2"));

    s.goToPage(3);
    // Two files are moved into "\Temp\", with the device folder typed again before each Apply.
    for (const char *name : {"x.txt", "y.txt"}) {
        s.type("Combo3", QStringLiteral("\\Temp\\"));
        s.type("Combo4", QString::fromLatin1(name));
        s.click("Command6");
    }
    // A choice from the list is no key: the empty device folder box does not matter.
    auto *files = s.control<QComboBox>("Combo4");
    chooseFromList(files, QStringLiteral("x.txt"));
    s.click("Command8");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->itemText(0), QStringLiteral("y.txt"));
    QCOMPARE(s.control<QLabel>("Label16")->text(), QStringLiteral("1"));
    // The statements left are two library registrations plus three lines for the one remaining
    // move (the folder test, MoveFile and End if): 2 + 3 = 5.
    QCOMPARE(s.form.state().installStatements().count(), 2u + 3u);
    QVERIFY(s.messages.shown.empty());
}

// While the device folder box is empty, the file name box refuses each key and warns once per key,
// without an icon. Typing "ab" gives two warnings and an empty box; once a folder is typed, the
// same keys go in silently.
void Form1Test::fileNameBoxRefusesKeysWithoutADeviceFolder()
{
    Session s;
    s.goToPage(3);
    auto *fileName = s.control<QComboBox>("Combo4");
    s.type("Combo4", QStringLiteral("ab"));
    QCOMPARE(fileName->currentText(), QString());
    QCOMPARE(shownTexts(s.messages), (std::vector<std::string>{texts::DevicePathMissing.english,
                                                               texts::DevicePathMissing.english}));
    QCOMPARE(s.messages.shown.front().icon, MessageIcon::None);

    s.type("Combo3", QStringLiteral("\\Temp\\"));
    s.type("Combo4", QStringLiteral("ab"));
    QCOMPARE(fileName->currentText(), QStringLiteral("ab"));
    QCOMPARE(s.messages.shown.size(), 2u);

    // With the folder emptied again even Backspace is refused.
    s.control<QComboBox>("Combo3")->lineEdit()->clear();
    // After the folder box is emptied directly, Backspace in the file name box is refused with a
    // third warning, and "ab" stays.
    QTest::keyClick(fileName, Qt::Key_Backspace);
    QCOMPARE(fileName->currentText(), QStringLiteral("ab"));
    QCOMPARE(s.messages.shown.size(), 3u);
}

void Form1Test::addRuntimeFillsAndEmptiesTheEntries()
{
    Session s;
    // The runtime folder is named after the platform code and the processor, "PPC/Arm", under the
    // session's home. Empty files are enough for these checks.
    QVERIFY(QDir().mkpath(s.system.under("Orrisk/PPC/Arm")));
    for (const char *name : {"a.dll", "Basic.exe", "Tool.exe"}) {
        QFile file(s.system.under(QStringLiteral("Orrisk/PPC/Arm/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    chooseFromList(s.control<QComboBox>("Combo5"), QStringLiteral("Arm"));
    auto *runtime = s.control<QCheckBox>("Check1");
    runtime->setFocus();
    // Space on the focused check box ticks it, as a user would.
    QTest::keyClick(runtime, Qt::Key_Space);
    QVERIFY(runtime->isChecked());

    s.goToPage(2);
    QVERIFY(s.control("List6")->isVisible());
    QVERIFY(s.control("Label25")->isVisible());
    auto *unregistered = s.control<QListWidget>("List6");
    QCOMPARE(unregistered->count(), 2);
    QCOMPARE(unregistered->item(0)->text(), QStringLiteral("Basic.exe"));
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("1"));
    QCOMPARE(s.control<QComboBox>("Combo2")->itemText(0), QStringLiteral("a.dll"));
    s.goToPage(3);
    QCOMPARE(s.control<QLabel>("Label16")->text(), QStringLiteral("1"));
    QCOMPARE(s.control<QComboBox>("Combo4")->itemText(0), QStringLiteral("Basic.exe"));

    s.goToPage(0);
    s.click("Check1");
    s.goToPage(2);
    QVERIFY(!s.control("List6")->isVisible());
    QVERIFY(!s.control("Label25")->isVisible());
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("0"));
    QCOMPARE(s.control<QComboBox>("Combo2")->count(), 0);
    s.goToPage(3);
    QCOMPARE(s.control<QLabel>("Label16")->text(), QStringLiteral("0"));
    QCOMPARE(s.control<QComboBox>("Combo4")->count(), 0);
    QVERIFY(s.messages.shown.empty());
}

// The lists are brought up to date piece by piece; after any mix of steps
// they hold exactly the state's entries, with none of them chosen.
void Form1Test::entryListsShowTheStateAfterEveryStep()
{
    Session s;
    // This runtime holds two libraries and two programs, so ticking appends b.dll and r.dll after
    // the user's libraries and Basic.exe after the user's files.
    QVERIFY(QDir().mkpath(s.system.under("Orrisk/PPC/Arm")));
    for (const char *name : {"b.dll", "r.dll", "Basic.exe", "Tool.exe"}) {
        QFile file(s.system.under(QStringLiteral("Orrisk/PPC/Arm/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    chooseFromList(s.control<QComboBox>("Combo5"), QStringLiteral("Arm"));

    // One lambda serves both kinds of list. if constexpr picks QListWidget::item for the
    // unregistered list and QComboBox::itemText for the combos, and the discarded branch is not
    // instantiated for a type that lacks it.
    const auto items = [](const auto *list) {
        std::vector<std::string> texts;
        for (int i = 0; i < list->count(); ++i) {
            if constexpr (std::is_same_v<decltype(list), const QListWidget *>)
                texts.push_back(list->item(i)->text().toStdString());
            else
                texts.push_back(list->itemText(i).toStdString());
        }
        return texts;
    };
    // Each step on its own page, as a user takes it; the lists of the pages
    // not on view follow too.
    const auto library = [&](const char *button, const char *name) {
        s.goToPage(2);
        s.type("Combo2", QString::fromLatin1(name));
        s.click(button);
    };
    const auto move = [&](const char *button, const char *name) {
        s.goToPage(3);
        s.type("Combo3", QStringLiteral("\\Temp\\"));
        s.type("Combo4", QString::fromLatin1(name));
        s.click(button);
    };
    const auto tick = [&] {
        s.goToPage(0);
        s.click("Check1");
    };
    // Traced: the first six steps leave a.dll, a.dll. The first tick appends b.dll and r.dll, and
    // d.dll goes in before them. Cancel of a.dll removes the first a.dll. The second tick removes
    // the runtime's entries, b.dll is added by hand, and the third tick appends b.dll and r.dll
    // again, giving a.dll, d.dll, b.dll, b.dll, r.dll before the last Cancel.
    const std::vector<std::function<void()>> steps{
        [&] { library("Command4", "a.dll"); },
        [&] { library("Command4", "b.dll"); },
        [&] { library("Command4", "c.dll"); },
        [&] { library("Command5", "b.dll"); },
        [&] { library("Command5", "c.dll"); },
        [&] { library("Command4", "a.dll"); },
        [&] { move("Command6", "x.txt"); },
        [&] { move("Command6", "y.txt"); },
        tick,
        [&] { library("Command4", "d.dll"); },
        [&] { library("Command5", "a.dll"); },
        [&] { move("Command8", "x.txt"); },
        tick,
        [&] { library("Command4", "b.dll"); },
        tick,
        [&] { library("Command5", "b.dll"); },
    };
    // Page 3 is visited before the lists are looked up, so the controls fetched next exist; the
    // test then returns to page 0.
    s.goToPage(3);
    s.goToPage(0);
    auto *libraries = s.control<QComboBox>("Combo2");
    auto *files = s.control<QComboBox>("Combo4");
    auto *unregistered = s.control<QListWidget>("List6");
    for (std::size_t step = 0; step < steps.size(); ++step) {
        steps[step]();
        const auto &state = s.form.state();
        // The step number goes into each failure message, so a mismatch names the step after which
        // the list and the state parted.
        const QByteArray at = "after step " + QByteArray::number(qulonglong(step));
        QVERIFY2(items(libraries) == state.libraryEntries().lines(), at);
        QVERIFY2(items(files) == state.movedFileEntries().lines(), at);
        QVERIFY2(items(unregistered) == state.unregisteredFiles().lines(), at);
        // After every step, no entry is left chosen in either combo.
        QCOMPARE(libraries->currentIndex(), -1);
        QCOMPARE(files->currentIndex(), -1);
    }
    // The runtime's entries follow the user's; the last Cancel took the runtime's b.dll.
    QCOMPARE(items(libraries), (std::vector<std::string>{"a.dll", "d.dll", "b.dll", "r.dll"}));
    QCOMPARE(items(files), (std::vector<std::string>{"y.txt", "Basic.exe"}));
    QCOMPARE(items(unregistered), (std::vector<std::string>{"Basic.exe", "Tool.exe"}));
    QVERIFY(s.messages.shown.empty());
}

// The licence box changes size with the platform: 193 by 173 at (204, 36) before any choice, and
// 347 by 117 at (120, 36) once CE HPC Pro is chosen, when the template's licence fills it.
void Form1Test::platformChoiceReshapesAndFillsTheLicenceBox()
{
    Session s;
    s.goToPage(1);
    auto *licence = s.control<QPlainTextEdit>("Text2");
    QCOMPARE(licence->geometry(), QRect(204, 36, 193, 173));
    s.goToPage(0);
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("CE HPC Pro"));
    QCOMPARE(licence->geometry(), QRect(120, 36, 347, 117));
    QVERIFY(licence->toPlainText().startsWith(QStringLiteral("This program is provided")));

    // An edit, then a platform again: the user is asked before the edit goes.
    s.goToPage(1);
    licence->setFocus();
    licence->selectAll();
    QTest::keyClicks(licence, QStringLiteral("Mine"));
    QTest::keyClick(licence, Qt::Key_Return);
    QTest::keyClicks(licence, QStringLiteral("too"));
    // The state keeps the licence with CRLF line ends, while the box shows "\n".
    QCOMPARE(s.form.state().licenceText, "Mine\r\ntoo");
    s.goToPage(0);
    const std::string question = "You changed the licence text on page 1. Replace it with the "
                                 "licence of the PocketPC template? No keeps your text.";
    // The recording messages answer the next question with No, so the box keeps the edit. With Yes
    // for WinCE 2.11, the template's licence replaces it and the box keeps the template's size.
    s.messages.replies = {false};
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{question});
    QCOMPARE(licence->toPlainText(), QStringLiteral("Mine\ntoo"));
    s.messages.replies = {true};
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("WinCE 2.11"));
    QCOMPARE(shownTexts(s.messages, 1),
             std::vector<std::string>{"You changed the licence text on page 1. Replace it with "
                                      "the licence of the WinCE 2.11 template? No keeps your "
                                      "text."});
    QVERIFY(licence->toPlainText().startsWith(QStringLiteral("This program is provided")));
    QCOMPARE(licence->geometry(), QRect(120, 36, 347, 117));
    // Nobody changed it since: the next template's licence comes without a word.
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    QCOMPARE(s.messages.shown.size(), 2u);
}

// The state stores the program name in a single-byte code page. "é" is kept as the byte 0xE9,
// while "ā", which has no such byte, is refused with a Critical message naming it, and both the
// box and the state keep "Démo".
void Form1Test::textOutsideTheCodePageIsRefusedAndTheBoxKeepsItsText()
{
    Session s;
    auto *name = s.control<QLineEdit>("Text1");
    s.type("Text1", QStringLiteral("D"));
    QCOMPARE(s.messages.shown.size(), 1u); // the platform is not chosen yet
    // sendKeyEvent with Qt::Key_unknown and the character as its text delivers a character that no
    // key code stands for.
    const auto typeCharacter = [&](QChar character) {
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    };
    typeCharacter(u'\u00e9');
    QTest::keyClicks(name, QStringLiteral("mo"));
    QCOMPARE(s.form.state().programName, "D\xe9mo");

    typeCharacter(u'\u0101');
    QCOMPARE(name->text(), QStringLiteral("D\u00e9mo"));
    QCOMPARE(s.form.state().programName, "D\xe9mo");
    QCOMPARE(s.messages.shown.size(), 2u);
    QCOMPARE(s.messages.shown.back().icon, MessageIcon::Critical);
    QVERIFY2(QString::fromStdString(s.messages.shown.back().text.english()).contains(u'\u0101'),
             s.messages.shown.back().text.english().c_str());
}

// Turning the results folder into a plain file makes the write fail. The result is one Critical
// message, NEXT and Back still enabled so the answers can be changed, and no open request.
void Form1Test::failedWriteLeavesTheWayBackOpen()
{
    Session s;
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    s.type("Text1", QStringLiteral("Demo"));
    const QString results = s.system.under("Orrisk/CodeResult");
    QVERIFY(QDir(results).removeRecursively());
    QFile blocker(results);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    s.goToPage(4);
    s.click("Command7");
    QCOMPARE(s.messages.shown.size(), 1u);
    QCOMPARE(s.messages.shown.back().icon, MessageIcon::Critical);
    QVERIFY(s.control("Command1")->isEnabled());
    QVERIFY(s.control("Command3")->isEnabled());
    QVERIFY(s.system.opened.empty());
}

void Form1Test::failedLaunchIsReported()
{
    Session s;
    // The fake desktop is told to fail the open. The files are still written, one open is
    // attempted and reported as a Critical message, and NEXT is disabled just as after a launch
    // that works.
    s.system.openingFails = true;
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    s.type("Text1", QStringLiteral("Demo"));
    s.goToPage(4);
    s.click("Command7");
    QVERIFY(QFile::exists(s.resultFile("Demo.ebp")));
    QCOMPARE(s.system.opened.size(), 1);
    QCOMPARE(s.messages.shown.size(), 1u);
    QCOMPARE(s.messages.shown.back().icon, MessageIcon::Critical);
    QVERIFY(!s.control("Command1")->isEnabled());
}

// EXIT closes the window from page 2 without asking anything.
void Form1Test::exitClosesTheWindow()
{
    Session s;
    s.goToPage(2);
    s.click("Command2");
    QVERIFY(!s.form.isVisible());
    QVERIFY(s.messages.shown.empty());
}

// The answers a run writes, opened in a new window or given to `generate`,
// make the same files again.
void Form1Test::answersFileFillsThePagesAndWritesTheSameFiles()
{
    QByteArray project, form, workspace, answers;
    {
        // The first session sits in its own block, so its window is gone before the second session
        // starts on a home of its own.
        Session first;
        chooseFromList(first.control<QComboBox>("Combo1"), QStringLiteral("CE HPC Pro"));
        chooseFromList(first.control<QComboBox>("Combo5"), QStringLiteral("Mips"));
        first.type("Text1", QStringLiteral("Demo"));
        first.click("Command1");
        // Ctrl+End puts the cursor after the template's licence, so the signed line, quotes
        // included, is added at the end rather than replacing it.
        QTest::keyClick(first.control("Text2"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(first.control("Text2"), Qt::Key_Return);
        QTest::keyClicks(first.control("Text2"), QStringLiteral("Signed: \"me\""));
        first.click("Command1");
        first.type("Combo2", QStringLiteral("mylib.dll"));
        first.click("Command4");
        first.click("Command1");
        chooseFromList(first.control<QComboBox>("Combo3"), QStringLiteral("\\Temp\\"));
        first.type("Combo4", QStringLiteral("data.txt"));
        first.click("Command6");
        first.goToPage(4);
        first.click("Command7");
        QCOMPARE(shownTexts(first.messages), std::vector<std::string>{});
        project = fileBytes(first.resultFile("Demo.ebp"));
        form = fileBytes(first.resultFile("Demo.ebf"));
        workspace = fileBytes(first.resultFile("Demo.vbw"));
        // CREATE CODE also writes a fourth file, the answers, as JSON next to the three results.
        answers = fileBytes(first.resultFile("Demo.veltrane.json"));
        QVERIFY(answers.contains("\"programName\": \"Demo\""));

        // Headless, from the same answers, into a folder of its own.
        PosixSystem headless(first.system.homeFolder());
        const QString preview = first.system.under("preview");
        // runGenerateCommand gets its arguments as a program would, plus a POSIX system on the
        // same home. Exit code 0 and four identical files show that the command and the window
        // produce the same bytes.
        QCOMPARE(runGenerateCommand({"veltrane", "generate", first.resultFile("Demo.veltrane.json"),
                                     "--output", preview},
                                    headless),
                 0);
        QCOMPARE(fileBytes(preview + "/Demo.ebp"), project);
        QCOMPARE(fileBytes(preview + "/Demo.ebf"), form);
        QCOMPARE(fileBytes(preview + "/Demo.vbw"), workspace);
        QCOMPARE(fileBytes(preview + "/Demo.veltrane.json"), answers);
    }

    // Another start, on another machine's home.
    Session second;
    const QString saved = second.system.under("saved.veltrane.json");
    QFile file(saved);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(answers);
    file.close();
    // openAnswers fills the pages from the saved file without a message and leaves page 0 on view.
    // Each later page then shows the answer it holds, and CREATE CODE writes the same four files
    // byte for byte.
    second.form.openAnswers(saved);
    QCOMPARE(shownTexts(second.messages), std::vector<std::string>{});
    QCOMPARE(second.visiblePages(), std::vector<int>{0});
    QCOMPARE(second.control<QComboBox>("Combo1")->currentText(), QStringLiteral("CE HPC Pro"));
    QCOMPARE(second.control<QComboBox>("Combo5")->currentText(), QStringLiteral("Mips"));
    QCOMPARE(second.control<QLineEdit>("Text1")->text(), QStringLiteral("Demo"));
    second.goToPage(1);
    QVERIFY(second.control<QPlainTextEdit>("Text2")->toPlainText().endsWith("\nSigned: \"me\""));
    second.goToPage(2);
    QCOMPARE(second.control<QLabel>("Label6")->text(), QStringLiteral("1"));
    second.goToPage(3);
    QCOMPARE(second.control<QLabel>("Label16")->text(), QStringLiteral("1"));
    second.goToPage(4);
    second.click("Command7");
    QCOMPARE(shownTexts(second.messages), std::vector<std::string>{});
    QCOMPARE(fileBytes(second.resultFile("Demo.ebp")), project);
    QCOMPARE(fileBytes(second.resultFile("Demo.ebf")), form);
    QCOMPARE(fileBytes(second.resultFile("Demo.vbw")), workspace);
    QCOMPARE(fileBytes(second.resultFile("Demo.veltrane.json")), answers);
}

// An answers file naming an unknown platform is refused as a whole: one Critical message with the
// path, the reason and the known platforms, while the boxes keep their empty start.
void Form1Test::answersFileThatCannotBeUsedLeavesTheWizardEmpty()
{
    Session s;
    const QString path = s.system.under("bad.veltrane.json");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": 1, \"platform\": \"Palm\", \"programName\": \"Demo\"}");
    file.close();

    s.form.openAnswers(path);
    QCOMPARE(shownTexts(s.messages),
             std::vector<std::string>{"The answers file \"" +
                                      QDir::toNativeSeparators(path).toStdString() +
                                      "\" cannot be used: the platform \"Palm\" is unknown: it "
                                      "must be one of PocketPC, WinCE 2.11, CE HPC Pro, PC "
                                      "2000. Nothing of it was taken over."});
    QCOMPARE(s.messages.shown.back().icon, MessageIcon::Critical);
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QString());
    QCOMPARE(s.control<QComboBox>("Combo1")->currentText(), QString());
}

// A result file changed by hand after it was written is replaced only when the user answers Yes to
// the question about it.
void Form1Test::handEditedResultIsReplacedOnlyOnYes()
{
    Session s;
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    s.type("Text1", QStringLiteral("Demo"));
    s.goToPage(4);
    s.click("Command7");
    const QString form = s.resultFile("Demo.ebf");
    const QByteArray edited = fileBytes(form) + "' mine\r\n";
    QFile file(form);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(edited);
    file.close();

    const std::string question =
        "Demo.ebf was changed after Veltrane wrote it. Replace it and lose those changes?";
    // With No, the question is shown with the Question icon, its details hold the diff of what
    // would be lost, and nothing is written, so the open count stays at the one from the first
    // write.
    s.messages.replies = {false};
    s.click("Command7");
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{question});
    QCOMPARE(s.messages.shown.back().icon, MessageIcon::Question);
    // Behind "Show Details": the edit that would be lost.
    QVERIFY2(s.messages.details.back().find("These changes made by hand would be lost:\n--- as "
                                            "Veltrane wrote it\n+++ as it is now\n") == 0,
             s.messages.details.back().c_str());
    QVERIFY(s.messages.details.back().find("\n+' mine\n") != std::string::npos);
    // No keeps the set as it was: nothing is written, so nothing opens.
    QCOMPARE(s.system.opened.size(), 1);
    auto *status = s.control<QLabel>("StatusLine");
    // resultFile("") ends in a separator, and chopped(1) drops it to give the folder as the status
    // line names it.
    const QString folder = QDir::toNativeSeparators(s.resultFile("").chopped(1));
    QCOMPARE(status->text(),
             "Nothing written in \"" + folder +
                 "\": Demo.ebf kept as it was, so that the files there still belong "
                 "together.");

    // With Yes, the changed form file and the answers file are written, the other two stay as they
    // were, and the project is opened a second time.
    s.messages.replies = {true};
    s.click("Command7");
    QCOMPARE(shownTexts(s.messages), (std::vector<std::string>{question, question}));
    QCOMPARE(s.system.opened.size(), 2);
    QCOMPARE(status->text(), "Written in \"" + folder +
                                 "\": Demo.ebf and Demo.veltrane.json. Kept as they were: Demo.ebp "
                                 "and Demo.vbw.");
}

// The preview writes nothing and shows the very bytes CREATE CODE then writes.
void Form1Test::previewShowsWhatCreateCodeThenWrites()
{
    Session again;
    chooseFromList(again.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    again.type("Text1", QStringLiteral("Demo"));
    again.goToPage(2);
    again.type("Combo2", QStringLiteral("other.dll"));
    again.click("Command4");
    again.goToPage(4);
    // The folder's entries, hidden ones included, are listed before the preview, so the test can
    // prove afterwards that the preview added or removed nothing.
    const QStringList before = QDir(again.resultFile(""))
                                   .entryList(QDir::AllEntries | QDir::Hidden |
                                              QDir::NoDotAndDotDot);
    std::vector<PreviewFile> shown;
    QString status;
    QString legend;
    // The preview dialog is modal, so the click below blocks. The zero-delay timer runs inside the
    // dialog's event loop, copies what it shows (four tabs, with the form on tab 1 and 120 lines
    // for the new form), and rejects it to end the click.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shown = dialog->files();
        QCOMPARE(dialog->tabs()->count(), 4);
        QCOMPARE(dialog->tabs()->tabText(1), QStringLiteral("Demo.ebf"));
        status = dialog->page(1).status;
        legend = dialog->findChild<QLabel *>(QStringLiteral("Legend"))->text();
        dialog->reject();
    });
    again.click("PreviewButton");
    QCOMPARE(status, QStringLiteral("New file: CREATE CODE would write it, 120 lines."));
    // It names the folder CREATE CODE writes in.
    const QString folder = QDir::toNativeSeparators(again.resultFile("").chopped(1));
    QVERIFY2(legend.startsWith("What CREATE CODE would write now in \"" + folder + "\","),
             qPrintable(legend));
    QCOMPARE(QDir(again.resultFile(""))
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             before);
    QVERIFY(again.messages.shown.empty());

    // CREATE CODE then writes each previewed file with exactly the bytes the dialog held.
    again.click("Command7");
    QCOMPARE(shown.size(), std::size_t{4});
    for (const auto &file : shown)
        QCOMPARE(fileBytes(file.path.qt()), file.bytes);
}

// Files chosen in the file dialog or dropped on the window: their names are
// entered on the page on view, and the refused are named in one message.
// A template edited while the window is open, and put back: what the window
// writes is what `generate` makes from the same answers, and the status line
// says what the templates lacked, and that they changed.
void Form1Test::templatesAreReadAsTheyStandWhenTheFilesAreMade()
{
    Session s;
    // The trailing underscore keeps the variable apart from the C++ keyword template.
    const QString template_ = s.system.under("Orrisk/CodeBase/SetInstalP.ebf");
    const QByteArray shipped = fileBytes(template_);
    // The licence line is cut out of the template together with its leading CRLF. For "A\r\nTesto
    // = x\r\nB", the found index is 1, the next CRLF is searched from 3 and found at 12, and 11
    // characters go, leaving "A\r\nB".
    const qsizetype licence = shipped.indexOf("\r\nTesto = ");
    QVERIFY(licence > 0);
    QByteArray broken = shipped;
    broken.remove(licence, shipped.indexOf("\r\n", licence + 2) - licence);
    testing::writeFile(template_, broken);

    // Choosing the platform reads the broken template, and the status line ends by naming what it
    // lacks. The template is put back before CREATE CODE.
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    auto *status = s.control<QLabel>("StatusLine");
    const QString lacks = QStringLiteral("SetInstalP.ebf has no line that begins with \"Testo =\", "
                                         "where the wizard writes the licence text.");
    QVERIFY2(status->text().endsWith(lacks), qPrintable(status->text()));
    s.type("Text1", QStringLiteral("Demo"));
    testing::writeFile(template_, shipped);
    s.goToPage(4);
    s.click("Command7");
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});
    const QString said = status->text();
    // At CREATE CODE the templates are read again. The status line lists the four files, says the
    // templates changed, no longer reports the missing line, and the written form has its licence
    // line.
    QVERIFY2(said.startsWith("Written in \"" +
                             QDir::toNativeSeparators(s.resultFile("").chopped(1)) +
                             "\": Demo.ebp, Demo.ebf, Demo.vbw and Demo.veltrane.json."),
             qPrintable(said));
    QVERIFY2(said.contains("The templates of PocketPC changed since the platform was chosen: the "
                           "files are made from them as they are now, and the licence box took "
                           "the template's new licence."),
             qPrintable(said));
    QVERIFY2(!said.contains(lacks), qPrintable(said));
    QVERIFY(fileBytes(s.resultFile("Demo.ebf")).contains("\r\nTesto = \"This program is provided"));

    PosixSystem headless(s.system.homeFolder());
    // generate with --check must exit 0 on the answers the window wrote.
    QCOMPARE(runGenerateCommand(
                 {"veltrane", "generate", s.resultFile("Demo.veltrane.json"), "--check"}, headless),
             0);
}

// The status line shortens a long folder in the middle and keeps its end,
// then cuts what follows it.
void Form1Test::statusLineShortensALongFolderInTheMiddle()
{
    // StatusLine::fitted is called directly with the label's own font metrics, so the widths match
    // what the line would show.
    Session s;
    const QFontMetrics metrics = s.control<QLabel>("StatusLine")->fontMetrics();
    const QString folder = "/home/someone/" + QStringLiteral("a-long-folder-name/").repeated(8) +
                           "Orrisk/CodeResult";
    const QString before = QStringLiteral("Written in \"");
    const QString after = QStringLiteral("\": Demo.ebf and Demo.veltrane.json. Kept as they were: "
                                         "Demo.ebp and Demo.vbw.");
    const QString text = before + folder + after;

    // Room for all but half the folder: its start and its end stay, and the rest.
    int width = metrics.horizontalAdvance(text) - metrics.horizontalAdvance(folder) / 2;
    // The width is the whole text's advance less half the folder's. The checks want the fitted
    // text within that width, the folder's first names and last two names intact, and one
    // ellipsis, U+2026, in place of its middle.
    QString fitted = StatusLine::fitted(text, folder, metrics, width);
    QVERIFY2(metrics.horizontalAdvance(fitted) <= width, qPrintable(fitted));
    QVERIFY2(fitted.startsWith(before + "/home/someone/a-long"), qPrintable(fitted));
    QVERIFY2(fitted.endsWith("/Orrisk/CodeResult" + after), qPrintable(fitted));
    QVERIFY2(fitted.contains(QChar(0x2026)), qPrintable(fitted));

    // As little room as the status line has beside its button: the folder
    // keeps half of it, its last name whole, and what follows it is cut.
    width = 400;
    // At 400 pixels, the start "/home/", the end of the folder with the first words after it, and
    // a trailing ellipsis are what the checks require.
    fitted = StatusLine::fitted(text, folder, metrics, width);
    QVERIFY2(metrics.horizontalAdvance(fitted) <= width, qPrintable(fitted));
    QVERIFY2(fitted.startsWith(before + "/home/"), qPrintable(fitted));
    QVERIFY2(fitted.contains("/Orrisk/CodeResult\": Demo.ebf"), qPrintable(fitted));
    QVERIFY2(fitted.endsWith(QChar(0x2026)), qPrintable(fitted));

    // A long text before the folder leaves it the rest of the line.
    const QString late = QStringLiteral("Add Runtime is ticked, but the runtime folder \"") +
                         folder + QStringLiteral("\" does not exist.");
    fitted = StatusLine::fitted(late, folder, metrics, width);
    QVERIFY2(metrics.horizontalAdvance(fitted) <= width, qPrintable(fitted));
    // Even after the long text, the end of the folder, "/CodeResult", stays on the line.
    QVERIFY2(fitted.contains("/CodeResult"), qPrintable(fitted));

    // A text that already fits is returned unchanged.
    QCOMPARE(StatusLine::fitted(QStringLiteral("Short."), folder, metrics, width),
             QStringLiteral("Short."));
}

// Four files and a folder in a temporary directory stand for what a user drags onto the window.
void Form1Test::filesChosenOrDroppedAreEnteredByName()
{
    QTemporaryDir files;
    for (const char *name : {"a.dll", "setup.exe", "b.dll", "data.txt"})
        veltrane::testing::writeFile(files.filePath(name), "x");
    QDir(files.path()).mkdir("docs");
    // Sends a drag-enter and then a drop to the form at its centre. If the enter is not accepted,
    // QVERIFY returns from the lambda before the drop is sent.
    const auto drop = [&](Session &s, const QStringList &names) {
        QList<QUrl> urls;
        for (const QString &name : names)
            urls << QUrl::fromLocalFile(files.filePath(name));
        QMimeData data;
        data.setUrls(urls);
        const QPoint at(s.form.width() / 2, s.form.height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&s.form, &dropped);
    };

    Session s;
    // On page 0 nothing is entered, and one message points to pages 2 and 3.
    drop(s, {"a.dll"});
    QCOMPARE(shownTexts(s.messages),
             std::vector<std::string>{"Files are entered on page 2, the libraries to register, "
                                      "and on page 3, the files to move: go to one of them and "
                                      "drop the files there."});
    s.goToPage(2);
    s.messages.shown.clear();
    // On page 2 the two .dll files are entered by name. The folder and the program are refused and
    // named in a single message that begins with the count, 2 of the 4.
    drop(s, {"a.dll", "docs", "setup.exe", "b.dll"});
    QCOMPARE(s.control<QComboBox>("Combo2")->count(), 2);
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("2"));
    QCOMPARE(s.messages.shown.size(), std::size_t{1});
    QVERIFY2(
        s.messages.shown[0].text.english().find("2 of the 4 files were entered. These were not:\n- "
                                                "\"docs\" is a folder") == 0,
        s.messages.shown[0].text.english().c_str());
    QVERIFY(s.control<QComboBox>("Combo2")->currentText().isEmpty());

    // The file dialog: only names go in, and it opens where it was left.
    QStringList openedIn;
    // The file chooser is replaced by a lambda that records the folder it is opened in and returns
    // data.txt, so no dialog appears.
    s.form.setFileChooser([&](QWidget *, const QString &, const QString &folder) {
        openedIn << folder;
        return QStringList{files.filePath("data.txt")};
    });
    s.goToPage(3);
    s.messages.shown.clear();
    // Without a device folder, Browse warns and the chooser is never called.
    s.click("BrowseFiles");
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{texts::DevicePathMissing.english});
    QVERIFY(openedIn.isEmpty());
    chooseFromList(s.control<QComboBox>("Combo3"), QStringLiteral("\\Temp\\"));
    s.click("BrowseFiles");
    s.click("BrowseFiles");
    // The first Browse opens with an empty folder, and the second opens where the first pick was
    // made. Both picks enter data.txt, giving two entries.
    QCOMPARE(openedIn, (QStringList{QString(), files.path()}));
    QCOMPARE(s.control<QComboBox>("Combo4")->count(), 2);
    // The two dropped libraries give statements 0 and 1, and the first move adds its folder test
    // at 2, so its MoveFile is at 3, from the "\Windows\" folder to the chosen one.
    QCOMPARE(s.form.state().installStatements().at(3),
             std::string("FileSystem1.MoveFile \"\\Windows\\data.txt\",\"\\Temp\\data.txt\""));
    QCOMPARE(s.control<QComboBox>("Combo3")->currentText(), QStringLiteral("\\Temp\\"));

    // No box of any page takes a dropped path as text.
    s.goToPage(4);
    // After visiting page 4, every child widget of the form found so far must refuse drops, so
    // dropped files reach only the form's own handling.
    for (const QWidget *widget : s.form.findChildren<QWidget *>())
        QVERIFY2(!widget->acceptDrops(), qPrintable(widget->objectName()));
}

// A project written before, dropped on page 0, fills the pages with the
// answers read back from it, which make the same files; one that cannot be
// read back is named, and the pages keep what they showed.
void Form1Test::projectDroppedOnPageZeroIsReadBack()
{
    // A first session writes the project, which is then copied into a temporary directory, as a
    // project from an earlier run would be found.
    QTemporaryDir old;
    {
        Session first;
        chooseFromList(first.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
        first.type("Text1", QStringLiteral("Demo"));
        first.goToPage(2);
        first.type("Combo2", QStringLiteral("mylib.dll"));
        first.click("Command4");
        first.goToPage(4);
        first.click("Command7");
        for (const char *name : {"Demo.ebp", "Demo.ebf", "Demo.vbw"})
            QVERIFY(QFile::copy(first.resultFile(name), old.filePath(name)));
    }
    // A project file holding only a type line has no Form= line, so it is refused with a message.
    veltrane::testing::writeFile(old.filePath("Other.ebp"), "Type=Exe\r\n");
    const auto drop = [&](Session &s, const QString &name) { dropFile(s, old.filePath(name)); };

    Session s;
    drop(s, QStringLiteral("Other.ebp"));
    QCOMPARE(shownTexts(s.messages),
             std::vector<std::string>{"Other.ebp names no form file: none of its lines reads "
                                      "Form=<name>.ebf, as in every project file Veltrane "
                                      "writes. It is no such project file. Nothing of the "
                                      "project was taken over."});
    s.messages.shown.clear();

    // The written project is read back with one message, with no icon, that explains what decided
    // the answers. The pages then hold the platform, the name and the library, and CREATE CODE
    // writes the same project and form bytes.
    drop(s, QStringLiteral("Demo.ebp"));
    // What decided the answers, as `veltrane import` says it.
    QCOMPARE(s.messages.shown.size(), 1u);
    QCOMPARE(s.messages.shown[0].icon, MessageIcon::None);
    const QString said = QString::fromStdString(s.messages.shown[0].text.english());
    QVERIFY2(said.startsWith("The pages show the answers read back from \"" +
                             QDir::toNativeSeparators(old.filePath("Demo.ebp")) +
                             "\".\nThe platform is PocketPC: Demo.ebp and Demo.ebf match its "
                             "template set SetInstalP in every line"),
             qPrintable(said));
    s.messages.shown.clear();
    QCOMPARE(s.control<QComboBox>("Combo1")->currentText(), QStringLiteral("PocketPC"));
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QStringLiteral("Demo"));
    s.goToPage(2);
    QCOMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("1"));
    s.goToPage(4);
    s.click("Command7");
    QCOMPARE(shownTexts(s.messages), std::vector<std::string>{});
    QCOMPARE(fileBytes(s.resultFile("Demo.ebp")), fileBytes(old.filePath("Demo.ebp")));
    QCOMPARE(fileBytes(s.resultFile("Demo.ebf")), fileBytes(old.filePath("Demo.ebf")));

    // A line added among the statements is left out of the answers: the
    // window says so, rather than lose it without a word.
    QByteArray form = fileBytes(old.filePath("Demo.ebf"));
    // A MsgBox line placed before App.End is not among the statements the wizard writes. Reading
    // the project back in a new session reports that line as left out, with its line number
    // matched by \d+.
    form.replace("App.End\r\n", "MsgBox \"Done\"\r\nApp.End\r\n");
    veltrane::testing::writeFile(old.filePath("Demo.ebf"), form);
    Session added;
    drop(added, QStringLiteral("Demo.ebp"));
    const auto texts = shownTexts(added.messages);
    QCOMPARE(texts.size(), 1u);
    QVERIFY2(QString::fromStdString(texts[0]).contains(
                 QRegularExpression("\nDemo\\.ebf, line \\d+ is no statement Veltrane writes: it "
                                    "is left out of the answers\\.")),
             texts[0].c_str());
}

// A project whose runtime block no runtime folder here makes: the window
// asks for the processor on the first page and takes nothing over.
void Form1Test::aChoiceTheProjectLeavesOpenIsAskedForOnPageZero()
{
    // The project is written with the runtime box ticked and a runtime folder present in the first
    // home. The new session's home has no such folder, so dropping the project asks for the
    // processor and takes nothing over.
    QTemporaryDir old;
    {
        Session first;
        QVERIFY(QDir().mkpath(first.system.under("Orrisk/PPC/Arm")));
        for (const char *name : {"a.dll", "Basic.exe"})
            veltrane::testing::writeFile(
                first.system.under(QStringLiteral("Orrisk/PPC/Arm/") + name), "x");
        chooseFromList(first.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
        chooseFromList(first.control<QComboBox>("Combo5"), QStringLiteral("Arm"));
        first.type("Text1", QStringLiteral("Demo"));
        first.click("Check1");
        first.goToPage(4);
        first.click("Command7");
        for (const char *name : {"Demo.ebp", "Demo.ebf", "Demo.vbw"})
            QVERIFY(QFile::copy(first.resultFile(name), old.filePath(name)));
    }

    Session s;
    dropFile(s, old.filePath("Demo.ebp"));
    const auto shown = shownTexts(s.messages);
    QCOMPARE(shown.size(), 1u);
    QVERIFY2(QString::fromStdString(shown[0]).endsWith(
                 "Choose the processor whose runtime it is. Pls choose it on the first page and "
                 "open the project again. Nothing of the project was taken over."),
             shown[0].c_str());
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QString());

    // Chosen there, it settles what the files leave open, as --processor does.
    s.messages.shown.clear();
    // With PocketPC and Arm chosen on page 0, the drop is tried again. Of the two messages, the
    // second names Arm's runtime, and the name box then reads "Demo".
    chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    chooseFromList(s.control<QComboBox>("Combo5"), QStringLiteral("Arm"));
    s.messages.choices = {1}; // the pages' choices need not be saved first
    dropFile(s, old.filePath("Demo.ebp"));
    const auto taken = shownTexts(s.messages);
    QCOMPARE(taken.size(), 2u);
    QVERIFY2(QString::fromStdString(taken[1]).contains("\nThe runtime is Arm's ("),
             taken[1].c_str());
    QCOMPARE(s.control<QLineEdit>("Text1")->text(), QStringLiteral("Demo"));
}

// QTEST_MAIN creates the QApplication and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
