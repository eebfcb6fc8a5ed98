// What assistive technology and the keyboard alone get from the window:
// every control's role, name and description as a screen reader reads them,
// the keys that stand in for the mouse, notices that no box swallows, and text
// that stays readable in dark and high-contrast palettes.
#include "contrast.h"
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "form1.h"
#include "message_boxes.h"
#include "messages.h"
#include "page_pictures.h"
#include "pseudo_language.h"
#include "recording_messages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>
#include <set>

using namespace veltrane;
using veltrane::testing::FakeDesktopSystem;
using veltrane::testing::RecordingMessages;

namespace {

// One wizard window on view, as a user meets it: a fake desktop system, recorded messages in place
// of boxes, and the form shown and made active. The members are made in their declared order, so
// `ready` is worked out from `system` before `form` is built on `system` and `messages`; the
// initialiser list relies on that order.
struct Session {
    Session() : ready(ensureDataFolders(system.dataLocations())), form(system, messages)
    {
        form.show();
        form.activateWindow();
        // Whether the window got the focus in time; only focusIsVisibleOnEveryControl checks it,
        // before it moves the focus by keys.
        active = QTest::qWaitForWindowActive(&form);
    }

    // Finds a control by object name among all the form's descendants, cast to T. A missing name,
    // or one on a control of another type, ends the whole run with qFatal, so no null pointer ever
    // reaches a later step.
    template <class T = QWidget> T *control(const QString &name)
    {
        auto *widget = form.findChild<T *>(name);
        if (!widget)
            qFatal("no control %s on the pages shown so far", qPrintable(name));
        return widget;
    }

    // Walks one page at a time, reading the current page again after each click of NEXT (Command1)
    // or Back (Command3); from page 1 to page 4 that is three clicks of Command1, and at the right
    // page neither loop runs.
    void goToPage(int page)
    {
        while (pageNumber(form.state().currentPage) < page)
            control<QPushButton>("Command1")->click();
        while (pageNumber(form.state().currentPage) > page)
            control<QPushButton>("Command3")->click();
    }

    // Moving the focus into the box can itself draw a reaction from the window, as
    // noticesGoToTheStatusLineAndAreAnnounced shows, so the typing happens as it does on screen.
    void type(const QString &name, const QString &text)
    {
        QWidget *box = control(name);
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    FakeDesktopSystem system;
    RecordingMessages messages;
    // The result of ensureDataFolders on the fake system's data locations, worked out before the
    // form exists.
    Expected<void, Failure> ready;
    Form1 form;
    bool active = false;
};

// The application's palette for as long as it lives: one of testing::themePalette's.
class PaletteInUse {
public:
    // Installs the named theme palette for the application while this object lives; the destructor
    // puts back the palette saved in `before_`.
    explicit PaletteInUse(const QString &name)
    {
        QApplication::setPalette(testing::themePalette(name));
    }
    ~PaletteInUse() { QApplication::setPalette(before_); }
    // A copy would put the old palette back twice, the second time possibly over a later palette.
    PaletteInUse(const PaletteInUse &) = delete;
    PaletteInUse &operator=(const PaletteInUse &) = delete;

private:
    // Set by its default initialiser before the constructor's body runs, so it holds the palette
    // from before the change.
    QPalette before_ = QApplication::palette();
};

// The controls of the page on view, and the navigation bar, that Tab stops
// at (or that take the focus by `way`).
QList<QWidget *> tabStopsOnView(QWidget *form, Qt::FocusPolicy way = Qt::TabFocus)
{
    // findChildren returns every descendant, those of pages not on view too; isVisible is false
    // for those, so only the current page and the navigation bar remain.
    QList<QWidget *> stops;
    for (QWidget *widget : form->findChildren<QWidget *>()) {
        // A control counts if the mask TabFocus|`way` meets its policy: with the default only Tab
        // stops, with Qt::ClickFocus also click-only ones. A control with a focus proxy hands its
        // focus on and is left out, as is a widget whose parent is a line edit, so the line edit
        // stands for it.
        if (widget->isVisible() && widget->isEnabled() &&
            (widget->focusPolicy() & (Qt::TabFocus | way)) && !widget->focusProxy() &&
            !qobject_cast<QLineEdit *>(widget->parentWidget()))
            stops << widget;
    }
    return stops;
}

} // namespace

// Each private slot is a test, and a `_data` slot gives its namesake one run per row; QTEST_MAIN
// runs initTestCase first, then the tests in the order declared.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsAreNamedAndDescribed_data();
    void controlsAreNamedAndDescribed();
    void menusAreNamedAndOpenByKeys();
    void everyTabStopHasAName();
    void returnInABoxPressesItsButton_data();
    void returnInABoxPressesItsButton();
    void accessKeysAreUniqueOnEachPageAndPressTheirButton_data();
    void accessKeysAreUniqueOnEachPageAndPressTheirButton();
    void noticesGoToTheStatusLineAndAreAnnounced();
    void createCodeSaysWhatItWroteAndOpensTheFolder();
    void contrastIsMeasuredAsWcagDoes_data();
    void contrastIsMeasuredAsWcagDoes();
    void textStaysReadableInEveryPalette_data();
    void textStaysReadableInEveryPalette();
    void detailsOfAQuestionAreReachedByTab();
    void optionMarksStandOutInDarkPalettes_data();
    void optionMarksStandOutInDarkPalettes();
    void focusIsVisibleOnEveryControl_data();
    void focusIsVisibleOnEveryControl();
};

// Runs once before any test, so every Session below is made with accessibility on.
void AccessibilityTest::initTestCase()
{
    // Offscreen, Qt answers queries only once accessibility is on.
    QAccessible::setActive(true);
}

// One row per control, named like "2 Combo2"; the role is kept and compared as an int.
void AccessibilityTest::controlsAreNamedAndDescribed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description"); // its start, when the control has one

    // A row without a description checks only the role and the name.
    const auto row = [](int page, const char *control, QAccessible::Role role, const char *name,
                        const char *description = "") {
        QTest::addRow("%d %s", page, control)
            << page << QString::fromLatin1(control) << int(role) << QString::fromUtf8(name)
            << QString::fromUtf8(description);
    };
    row(0, "Command1", QAccessible::Button, "NEXT", "Go to the next page");
    row(0, "Command3", QAccessible::Button, "Back", "Go to the page before");
    row(0, "Command2", QAccessible::Button, "EXIT", "End Veltrane");
    row(0, "Combo1", QAccessible::ComboBox, "Select O.S. ", "The operating system");
    row(0, "Combo5", QAccessible::ComboBox, "CPU", "The processor");
    row(0, "Text1", QAccessible::EditableText, "Insert here  program's name", "Without extension");
    row(0, "Option1", QAccessible::RadioButton, "NSBasic");
    row(0, "Option2", QAccessible::RadioButton, "Others");
    row(0, "Check1", QAccessible::CheckBox, "Add Runtime", "Put the language runtime");
    row(0, "Text3", QAccessible::EditableText, "Type ext", "Extension of the program");
    row(1, "Text2", QAccessible::EditableText, "Licence text", "You may ADD herein or modify");
    row(2, "Combo2", QAccessible::ComboBox, "Library name",
        "Type the Library name with the extension, then press ADD The Libraries");
    row(2, "Command4", QAccessible::Button, "ADD", "Add the library");
    row(2, "Command5", QAccessible::Button, "Cancel", "Cancel the library chosen");
    row(2, "BrowseLibraries", QAccessible::Button, "Choose library files", "Choose library files");
    // The count in the name is 0 because each row starts a fresh Session with nothing added.
    row(2, "Label6", QAccessible::StaticText, "DLL added to the installation program: 0");
    row(2, "List6", QAccessible::List, "Files not registered");
    row(3, "Combo3", QAccessible::ComboBox, "New path on the device", "Type or select new path");
    row(3, "Combo4", QAccessible::ComboBox, "File name to move",
        "Type here the program name to move with its extension REMEMBER:");
    row(3, "BrowseFiles", QAccessible::Button, "Choose files to move", "Choose files to move");
    row(3, "Command6", QAccessible::Button, "Apply", "Add the file to the files to move");
    row(3, "Command8", QAccessible::Button, "Cancel", "Cancel the file chosen");
    row(3, "Label16", QAccessible::StaticText, "Files to move: 0");
    row(4, "Command7", QAccessible::Button, "CREATE CODE", "Write the result files");
    row(4, "PreviewButton", QAccessible::Button, "PREVIEW", "Shows the files as CREATE CODE");
}

// As a screen reader reads them: the role, the name (a label's words, or
// what a control without one does) and what the page says more of it.
void AccessibilityTest::controlsAreNamedAndDescribed()
{
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    // A fresh window for each row, so earlier rows leave no state behind.
    Session s;
    s.goToPage(page);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(s.control(control));
    QVERIFY(accessible);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    const QString described = accessible->text(QAccessible::Description);
    // Only the start is compared: Combo4's description goes on past "REMEMBER:", and an empty
    // expected text passes whatever is read.
    QVERIFY2(description.isEmpty() ? true : described.startsWith(description),
             qPrintable(described));
}

// The menus as a screen reader reads them: each entry named by its words,
// with its shortcut, in a menu the keyboard opens.
void AccessibilityTest::menusAreNamedAndOpenByKeys()
{
    Session s;
    QStringList read;
    // Entries are read File menu first, then Help, each as "name|accelerator", such as
    // "New|Ctrl+N"; separators have no name and are skipped.
    for (auto *menu : {s.control<QMenu>("FileMenu"), s.control<QMenu>("HelpMenu")}) {
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(interface);
        for (int i = 0; i < interface->childCount(); ++i) {
            const QAccessibleInterface *entry = interface->child(i);
            if (entry->role() == QAccessible::Separator)
                continue;
            read << entry->text(QAccessible::Name) + u'|' + entry->text(QAccessible::Accelerator);
        }
    }
    QCOMPARE(read, (QStringList{"New|Ctrl+N", "Open answers...|Ctrl+O", "Open Recent|Alt+R",
                                "Save answers|Ctrl+S", "Save answers as...|Ctrl+Shift+S",
                                "Exit|Ctrl+Q", "Veltrane manual|F1", "About Veltrane|Alt+A"}));
    // Alt+F on the window opens FileMenu; QTRY_ waits because it opens only once events have run,
    // and Escape closes it the same way.
    QTest::keyClick(s.form.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(s.control<QMenu>("FileMenu")->isVisible());
    QTest::keyClick(s.control<QMenu>("FileMenu"), Qt::Key_Escape);
    QTRY_VERIFY(!s.control<QMenu>("FileMenu")->isVisible());
}

// No control the keyboard or a click reaches is left for a screen reader to
// call "combo box" or "..." and nothing else, on any page and in either
// language.
void AccessibilityTest::everyTabStopHasAName()
{
    Session s;
    for (int page = 0; page < PageCount; ++page) {
        s.goToPage(page);
        // Page 0 is seen twice, the second time after Option2 is clicked, so its controls are
        // checked with either option chosen; later pages are seen once, after that click.
        for (int language = 0; language < (page == 0 ? 2 : 1); ++language) {
            if (language == 1)
                s.control<QAbstractButton>("Option2")->click();
            // Qt::ClickFocus widens the set to controls a click reaches but Tab passes over.
            for (QWidget *stop : tabStopsOnView(&s.form, Qt::ClickFocus)) {
                QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(stop);
                // No accessible interface counts as no name; trimming makes a name of spaces fail
                // too.
                const QString name = accessible ? accessible->text(QAccessible::Name).trimmed()
                                                : QString();
                const QString what = stop->objectName() + " on page " + QString::number(page);
                QVERIFY2(!name.isEmpty(), qPrintable(what + " has no name"));
                QVERIFY2(name != QLatin1String("..."), qPrintable(what + " is called \"...\""));
            }
        }
    }
}

void AccessibilityTest::returnInABoxPressesItsButton_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("counter");

    // Each row gives the page, the box where Return is pressed, and the label counting what was
    // added.
    QTest::newRow("library box: ADD") << 2 << "Combo2"
                                      << "Label6";
    QTest::newRow("file name box: Apply") << 3 << "Combo4"
                                          << "Label16";
}

void AccessibilityTest::returnInABoxPressesItsButton()
{
    QFETCH(int, page);
    QFETCH(QString, box);
    QFETCH(QString, counter);
    Session s;
    s.goToPage(page);
    // Apply takes a device folder as well as a file name (UserActions::applyMove sets both), so
    // page 3 gets one in Combo3 first.
    if (page == 3)
        s.type(QStringLiteral("Combo3"), QStringLiteral("\\Temp\\"));
    s.type(box, QStringLiteral("one.dll"));
    // Return must add the name as the button would: the counter goes to 1, the entry heads the
    // list with the whole name as its tooltip, the box empties and keeps the focus for the next
    // name.
    QTest::keyClick(s.control(box), Qt::Key_Return);
    QCOMPARE(s.control<QLabel>(counter)->text(), QStringLiteral("1"));
    QCOMPARE(s.control<QComboBox>(box)->itemText(0), QStringLiteral("one.dll"));
    // Shown whole where the list is narrower than the name.
    QCOMPARE(s.control<QComboBox>(box)->itemData(0, Qt::ToolTipRole).toString(),
             QStringLiteral("one.dll"));
    QCOMPARE(s.control<QComboBox>(box)->currentText(), QString());
    QCOMPARE(QApplication::focusWidget(), s.control(box));
    // An empty box says why nothing was added, as the button does.
    QTest::keyClick(s.control(box), Qt::Key_Return);
    QCOMPARE(s.control<QLabel>(counter)->text(), QStringLiteral("1"));
    // One message in all: the first Return showed none, the second, in the empty box, showed its
    // refusal.
    QCOMPARE(s.messages.shown.size(), 1u);
}

void AccessibilityTest::accessKeysAreUniqueOnEachPageAndPressTheirButton_data()
{
    // The language (as growing_layout_test names it), and the access keys of
    // NEXT, ADD and Back in it.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("add");
    QTest::addColumn<int>("back");
    QTest::newRow("English") << QString() << int(Qt::Key_N) << int(Qt::Key_A) << int(Qt::Key_B);
    QTest::newRow("Italian") << QStringLiteral(VELTRANE_QM_DIR "/veltrane_it.qm") << int(Qt::Key_A)
                             << int(Qt::Key_U) << int(Qt::Key_I);
    QTest::newRow("German") << QStringLiteral(VELTRANE_QM_DIR "/veltrane_de.qm") << int(Qt::Key_W)
                            << int(Qt::Key_F) << int(Qt::Key_Z);
}

void AccessibilityTest::accessKeysAreUniqueOnEachPageAndPressTheirButton()
{
    QFETCH(QString, language);
    QFETCH(int, next);
    QFETCH(int, add);
    QFETCH(int, back);
    // A named translation that fails to load fails the row, rather than checking English keys
    // under another name.
    const testing::LanguageInUse inUse(language);
    if (!language.isEmpty())
        QVERIFY2(inUse.translator, qPrintable("cannot load " + language));
    // The window is built only now, while the translation is in use.
    Session s;
    // The menu bar's titles are on view on every page; each menu's entries
    // have keys of their own.
    std::set<QString> menuKeys;
    // Each menu title needs an access key of its own in the bar; each entry's key need only differ
    // from the others in its menu, so entryKeys starts empty for each menu and is not merged into
    // menuKeys.
    for (const QAction *menu : s.control<QMenuBar>("MenuBar")->actions()) {
        const QString key = QKeySequence::mnemonic(menu->text()).toString();
        QVERIFY2(!key.isEmpty(), qPrintable(menu->text() + " has no access key"));
        QVERIFY2(menuKeys.insert(key).second, qPrintable(key + " twice in the menu bar"));
        std::set<QString> entryKeys;
        for (const QAction *entry : menu->menu()->actions()) {
            if (entry->isSeparator())
                continue;
            const QString entryKey = QKeySequence::mnemonic(entry->text()).toString();
            QVERIFY2(!entryKey.isEmpty(), qPrintable(entry->text() + " has no access key"));
            QVERIFY2(entryKeys.insert(entryKey).second,
                     qPrintable(entryKey + " twice in the menu " + menu->text()));
        }
    }
    for (int page = 0; page < PageCount; ++page) {
        s.goToPage(page);
        // Each page starts from the bar's keys, so a button may not take a menu title's key
        // either.
        std::set<QString> keys = menuKeys;
        for (QWidget *stop : tabStopsOnView(&s.form)) {
            const auto *button = qobject_cast<QPushButton *>(stop);
            // Only push buttons are checked; one labelled "..." has no words to carry a key and is
            // skipped.
            if (!button || button->text() == QLatin1String("..."))
                continue;
            const QString key = QKeySequence::mnemonic(button->text()).toString();
            QVERIFY2(!key.isEmpty(), qPrintable(button->objectName() + " has no access key"));
            QVERIFY2(keys.insert(key).second,
                     qPrintable(key + " twice on page " + QString::number(page)));
        }
    }
    // A button's access key clicks it a moment later, as a click is drawn.
    s.goToPage(0);
    // From page 0 NEXT's key twice reaches Libraries; with a name typed, ADD's key brings Label6
    // to 1, and Back's key returns to Licence.
    QTest::keyClick(s.form.windowHandle(), Qt::Key(next), Qt::AltModifier);
    QTRY_COMPARE(s.form.state().currentPage, Page::Licence);
    QTest::keyClick(s.form.windowHandle(), Qt::Key(next), Qt::AltModifier);
    QTRY_COMPARE(s.form.state().currentPage, Page::Libraries);
    s.type(QStringLiteral("Combo2"), QStringLiteral("one.dll"));
    QTest::keyClick(s.form.windowHandle(), Qt::Key(add), Qt::AltModifier);
    QTRY_COMPARE(s.control<QLabel>("Label6")->text(), QStringLiteral("1"));
    QTest::keyClick(s.form.windowHandle(), Qt::Key(back), Qt::AltModifier);
    QTRY_COMPARE(s.form.state().currentPage, Page::Licence);
}

// What the wizard does on its own is told in the status line, which a
// screen reader hears, not in a box that takes the next key typed.
void AccessibilityTest::noticesGoToTheStatusLineAndAreAnnounced()
{
    Session s;
    auto *runtime = s.control<QCheckBox>("Check1");
    runtime->setFocus();
    // Check1 starts unticked, so three presses of Space leave it ticked, which 852 checks; the
    // notice comes from that tick.
    QTest::keyClick(runtime, Qt::Key_Space);
    QTest::keyClick(runtime, Qt::Key_Space);
    QTest::keyClick(runtime, Qt::Key_Space);

    QVERIFY(s.messages.shown.empty());
    auto *status = s.control<QLabel>("StatusLine");
    QCOMPARE(status->text(), QString::fromUtf8(texts::RuntimeReadLater.english));
    QCOMPARE(status->toolTip(), status->text());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(status);
    QCOMPARE(accessible->text(QAccessible::Name), status->text());
    QCOMPARE(accessible->text(QAccessible::Description), status->text());
    QVERIFY(runtime->isChecked());
    QCOMPARE(QApplication::focusWidget(), runtime);
    // It goes once it is no longer true.
    QTest::keyClick(runtime, Qt::Key_Space);
    QCOMPARE(status->text(), QString());

    // The window's own messages stay boxes.
    s.control("Text1")->setFocus(Qt::TabFocusReason);
    QCOMPARE(s.messages.shown.size(), 1u);
    QCOMPARE(s.messages.shown[0].text, texts::OsNotSelected.english);
}

void AccessibilityTest::createCodeSaysWhatItWroteAndOpensTheFolder()
{
    Session s;
    // The platform by the arrow keys, as a keyboard user chooses it.
    auto *system = s.control<QComboBox>("Combo1");
    system->setFocus();
    // Down is pressed at most once per entry, so a missing "PocketPC" ends the loop instead of
    // pressing forever.
    for (int i = 0; i < system->count() && system->currentText() != "PocketPC"; ++i)
        QTest::keyClick(system, Qt::Key_Down);
    QCOMPARE(s.form.state().platformCode, "PPC");
    s.type(QStringLiteral("Text1"), QStringLiteral("Demo"));
    // Whatever the steps so far showed is dropped, so that the count after CREATE CODE holds only
    // its own boxes.
    s.messages.shown.clear();
    s.goToPage(4);
    auto *open = s.control<QPushButton>("OpenResultFolder");
    // The button to open the result folder stays hidden until something has been written.
    QVERIFY(!open->isVisible());
    s.control<QPushButton>("Command7")->click();
    QCOMPARE(s.messages.shown.size(), 0u);

    // The status line names the folder with the platform's own separators, so the expected text is
    // built the same way.
    const QString folder = QDir::toNativeSeparators(s.system.under("Orrisk/CodeResult"));
    auto *status = s.control<QLabel>("StatusLine");
    const QString said = status->text();
    QVERIFY2(said == "Written in \"" + folder +
                         "\": Demo.ebp, Demo.ebf, Demo.vbw and Demo.veltrane.json.",
             qPrintable(said));
    QCOMPARE(status->toolTip(), said);
    QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Description), said);
    QVERIFY(open->isVisible());
    s.system.opened.clear();
    // Alt+O presses the now visible button; the fake system records the folder in `opened` instead
    // of opening it.
    QTest::keyClick(s.form.windowHandle(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(s.system.opened, QStringList{folder});

    // Again, with nothing changed: the files stand as they are.
    s.control<QPushButton>("Command7")->click();
    const QString again = s.control<QLabel>("StatusLine")->text();
    QVERIFY2(again == "Nothing written in \"" + folder +
                          "\": Demo.ebp, Demo.ebf, Demo.vbw and Demo.veltrane.json are already as "
                          "CREATE CODE writes them.",
             qPrintable(again));

    // With opening made to fail, the click must show one box, and it has to name the folder.
    s.system.openingFails = true;
    s.messages.shown.clear();
    open->click();
    QCOMPARE(s.messages.shown.size(), 1u);
    QVERIFY(s.messages.shown[0].text.english().find(folder.toStdString()) != std::string::npos);
}

void AccessibilityTest::contrastIsMeasuredAsWcagDoes_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");

    // Worked by hand: black on white is the widest ratio, 21, and any colour on itself gives 1.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(192, 192, 192) << QColor(192, 192, 192) << 1.0;
    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.00;
    QTest::newRow("blue on light grey") << QColor(0, 0, 255) << QColor(192, 192, 192) << 4.72;
    QTest::newRow("red on light grey") << QColor(255, 0, 0) << QColor(192, 192, 192) << 2.20;
}

// The measure the page test relies on, against values worked out by hand;
// and a colour made readable keeps its hue.
void AccessibilityTest::contrastIsMeasuredAsWcagDoes()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    // Within 0.01, the precision of the hand-worked values, and the same either way round.
    QVERIFY2(std::abs(contrastRatio(text, background) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(text, background))));
    QCOMPARE(contrastRatio(background, text), contrastRatio(text, background));
    // A colour already readable must come back unchanged; any other must reach ReadableContrast.
    // Its hue must be kept only where it has one: QColor::hue() is -1 for greys, so the grey row
    // on itself only has to reach the contrast.
    const QColor readable = readableOn(text, background);
    QVERIFY(contrastRatio(readable, background) >= ReadableContrast);
    if (ratio >= ReadableContrast)
        QCOMPARE(readable, text);
    else if (text.hue() >= 0 && text != background)
        QCOMPARE(readable.hue(), text.hue());
}

void AccessibilityTest::textStaysReadableInEveryPalette_data()
{
    QTest::addColumn<QString>("palette");
    // An empty name leaves the application's own palette in place.
    QTest::newRow("default") << QString();
    QTest::newRow("dark") << QStringLiteral("dark");
    QTest::newRow("high contrast") << QStringLiteral("contrast");
}

// Each text drawn straight on a page or frame keeps 4.5:1 against what lies
// behind it; the form's blue stays as it is where it reads well.
void AccessibilityTest::textStaysReadableInEveryPalette()
{
    QFETCH(QString, palette);
    // Made before the Session's block, so the window is gone before the palette is put back.
    const PaletteInUse inUse(palette);
    {
        Session s;
        // Option2 is clicked first so that page 0 is seen with that choice.
        s.control<QAbstractButton>("Option2")->click();
        for (int page = 0; page < PageCount; ++page) {
            s.goToPage(page);
            for (QWidget *widget : s.form.findChildren<QWidget *>()) {
                // Labels, group boxes, check boxes and option buttons draw their words straight on
                // the page; other controls are skipped.
                const bool text = qobject_cast<QLabel *>(widget) ||
                                  qobject_cast<QGroupBox *>(widget) ||
                                  qobject_cast<QCheckBox *>(widget) ||
                                  qobject_cast<QRadioButton *>(widget);
                if (!text || !widget->isVisible())
                    continue;
                const double contrast = contrastRatio(widget->palette().color(QPalette::WindowText),
                                                      backgroundBehind(widget));
                QVERIFY2(
                    contrast >= ReadableContrast,
                    qPrintable(QStringLiteral("%1: %2").arg(widget->objectName()).arg(contrast)));
            }
        }
        // Only in the default palette must Label2 keep its pure blue.
        if (palette.isEmpty())
            QCOMPARE(s.control("Label2")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }
}

// The keyboard alone opens the details behind a question's "Show Details..."
// and reaches them with Tab, where a screen reader names and reads them.
void AccessibilityTest::detailsOfAQuestionAreReachedByTab()
{
    MessageBoxes boxes;
    QStringList visited; // what Tab went through after the details opened
    QString name;
    QString read;
    // ask blocks in the box's own event loop, so a timer firing every 20 ms drives the keys from
    // inside it, waiting until a modal message box holds the focus and then stopping itself.
    QTimer keys;
    connect(&keys, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !QApplication::focusWidget())
            return;
        keys.stop();
        QWidget *focus = QApplication::focusWidget();
        // At most six Tabs to reach "Show Details...", and six more to reach the details, so a box
        // without them ends the search rather than tabbing on forever.
        for (int i = 0; i < 6; ++i) {
            auto *button = qobject_cast<QPushButton *>(focus);
            if (button && button->text().startsWith(QLatin1String("Show Details")))
                break;
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
        }
        // Space presses the button Tab stopped on, opening the details.
        QTest::keyClick(focus, Qt::Key_Space);
        for (int i = 0; i < 6 && !qobject_cast<QTextEdit *>(focus); ++i) {
            QTest::keyClick(focus, Qt::Key_Tab);
            focus = QApplication::focusWidget();
            visited << focus->metaObject()->className();
        }
        if (auto *details = qobject_cast<QTextEdit *>(focus)) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(details);
            name = accessible->text(QAccessible::Name);
            read = accessible->textInterface()->text(0,
                                                     accessible->textInterface()->characterCount());
        }
        // Escape closes the box, which answers No, hence the negated check of ask below.
        QTest::keyClick(focus, Qt::Key_Escape);
    });
    keys.start(20);
    QVERIFY(
        !boxes.ask(UserText::verbatim("Demo.ebf was changed after Veltrane wrote it. Replace it?"),
                   UserText::verbatim("These changes made by hand would be lost:\n+' mine")));
    // An empty reading means the details were never reached; the failure lists the classes Tab
    // went through.
    QVERIFY2(!read.isEmpty(), qPrintable("Tab went through " + visited.join(", ")));
    QCOMPARE(name, QStringLiteral("Details"));
    QVERIFY2(read.contains(QStringLiteral("+' mine")), qPrintable(read));
}

void AccessibilityTest::optionMarksStandOutInDarkPalettes_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("dark") << QStringLiteral("dark");
    QTest::newRow("high contrast") << QStringLiteral("contrast");
}

// The round and square marks of the option buttons and the check box, chosen
// or not, stand 3:1 out from what lies behind them, as drawn.
void AccessibilityTest::optionMarksStandOutInDarkPalettes()
{
    QFETCH(QString, palette);
    const PaletteInUse inUse(palette);
    Session s;
    // Option buttons and the check box are checked in the state the fresh window gives them; the
    // failure says whether each was chosen.
    for (const char *name : {"Option1", "Option2", "Check1"}) {
        auto *button = s.control<QAbstractButton>(name);
        QStyleOptionButton option;
        option.initFrom(button);
        // The style's own rectangle for the mark, round or square by the control's type, is
        // grabbed as drawn.
        const QRect mark = button->style()->subElementRect(qobject_cast<QCheckBox *>(button)
                                                               ? QStyle::SE_CheckBoxIndicator
                                                               : QStyle::SE_RadioButtonIndicator,
                                                           &option, button);
        const QImage drawn = button->grab(mark).toImage();
        const QColor background = backgroundBehind(button);
        // Starts at 1, the lowest ratio there is, and keeps the best pixel, so a mark passes if
        // any part of it stands out enough.
        double strongest = 1;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                strongest = std::max(strongest, contrastRatio(drawn.pixelColor(x, y), background));
        }
        QVERIFY2(strongest >= MarkContrast,
                 qPrintable(QStringLiteral("%1 (%2): %3")
                                .arg(name)
                                .arg(button->isChecked() ? "chosen" : "not chosen")
                                .arg(strongest)));
    }
}

void AccessibilityTest::focusIsVisibleOnEveryControl_data()
{
    QTest::addColumn<QString>("style");
    QTest::newRow("Fusion") << QStringLiteral("Fusion");
    QTest::newRow("Windows") << QStringLiteral("Windows");
}

// A control with the focus is drawn otherwise than without it, once the
// keyboard has moved the focus (the styles draw no focus frame for a click).
void AccessibilityTest::focusIsVisibleOnEveryControl()
{
    QFETCH(QString, style);
    QStyle *before = QApplication::style();
    const QString beforeName = before->name();
    // setStyle deletes the style it replaces, so its name is saved first and the style is made
    // anew from that name at the end.
    QApplication::setStyle(QStyleFactory::create(style));
    {
        // The Session lives in its own block, so the window is gone before the style is put back.
        Session s;
        QVERIFY(s.active);
        s.control<QAbstractButton>("Option2")->click();
        // One Tab moves the focus by the keyboard, after which the styles draw focus frames.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (int page = 0; page < PageCount; ++page) {
            s.goToPage(page);
            for (QWidget *stop : tabStopsOnView(&s.form)) {
                // Each control is grabbed first without the focus, then with it; processEvents
                // lets pending events run before each grab.
                s.form.setFocus();
                QApplication::processEvents();
                const QImage without = stop->grab().toImage();
                stop->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                QVERIFY2(stop->grab().toImage() != without,
                         qPrintable(stop->objectName() + " looks the same with the focus"));
            }
        }
    }
    QApplication::setStyle(QStyleFactory::create(beforeName));
}

// Makes the QApplication and runs the slots; the .moc include supplies the Q_OBJECT code of this
// class, which is declared in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
