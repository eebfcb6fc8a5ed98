// The window grows to fit its texts: a control whose text needs more room
// grows and pushes what stands beside it, and the window grows with it, in
// every language and at every scale (ctest runs this on a screen of 1280 x
// 1024 at a scale factor of 1, 1.5 and 2), keeping the form's geometry where
// the texts fit it.
#include "growing_layout.h"
#include "pseudo_language.h"
#include "window_session.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

#include <memory>

using namespace veltrane;

namespace {

// The text as it shows: an access key's '&' is not drawn.
QString shownText(const QString &text)
{
    QString shown = text;
    shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return shown;
}

// What of a caption, label or button's text does not show, measured with its
// font's metrics against where its style draws it; empty when all of it shows.
QString cutText(QWidget *widget)
{
    const QFontMetricsF metrics(widget->font());
    const auto tooSmall = [](QSizeF needed, QRectF room) {
        return needed.width() > room.width() + 0.01 || needed.height() > room.height() + 0.01
                   ? QStringLiteral("needs %1 x %2 in %3 x %4")
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(room.width())
                         .arg(room.height())
                   : QString();
    };
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const int margin = label->margin();
        const QRectF room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return tooSmall(metrics.boundingRect(room, flags, label->text()).size(), room);
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        QStyle::SubElement room = QStyle::SE_PushButtonContents;
        if (qobject_cast<QRadioButton *>(button))
            room = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<QCheckBox *>(button))
            room = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QPushButton *>(button)->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        const QString text = shownText(button->text());
        return tooSmall({metrics.horizontalAdvance(text), metrics.height()},
                        button->style()->subElementRect(room, &option, button));
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        return group->rect().contains(title) ? QString() : QStringLiteral("the title sticks out");
    }
    return {};
}

// The controls Tab stops at after Back, up to NEXT.
QStringList tabOrderOfThePage(testing::Session &s)
{
    QStringList names;
    QWidget *stop = s.control("Command3");
    stop->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(stop, Qt::Key_Tab);
        stop = QApplication::focusWidget();
        if (!stop || stop == s.control("Command1"))
            break;
        names << stop->objectName();
    }
    return names;
}

} // namespace

class GrowingLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void aControlGrowsToItsTextAndPushesWhatStandsBesideIt();
    void aRowMovesDownTogether();
    void pseudoLanguageKeepsAccessKeysAndArguments_data();
    void pseudoLanguageKeepsAccessKeysAndArguments();
    void everyTextShowsWholeAndTheWindowFitsTheScreen_data();
    void everyTextShowsWholeAndTheWindowFitsTheScreen();
    void theWindowMayBeMadeLargerButNotSmallerThanItsTexts();
};

// A small form: a label with a button beside it, a label under the button at
// its left edge, and a box under the label as wide as label and button.
void GrowingLayoutTest::aControlGrowsToItsTextAndPushesWhatStandsBesideIt()
{
    QWidget form;
    form.resize(200, 100);
    auto *label = new QLabel(QStringLiteral("Name"), &form);
    label->setWordWrap(true);
    label->setGeometry(10, 10, 40, 16);
    auto *button = new QPushButton(QStringLiteral("Go"), &form);
    button->setGeometry(60, 8, 60, 21);
    auto *under = new QLabel(QStringLiteral("Under"), &form);
    under->setGeometry(60, 40, 60, 16);
    auto *box = new QLineEdit(&form);
    box->setGeometry(10, 60, 110, 20);
    const std::vector<std::pair<QWidget *, QRect>> design{{label, label->geometry()},
                                                          {button, button->geometry()},
                                                          {under, under->geometry()},
                                                          {box, box->geometry()}};
    auto *layout = new GrowingLayout(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.size(), QSize(200, 100));

    // One word longer than the label: it grows into the room before the
    // button, then pushes the button, and what lines up with the button
    // follows it.
    label->setText(QStringLiteral("Namelessnesses"));
    QTRY_VERIFY(cutText(label).isEmpty());
    QVERIFY(button->x() > 60);
    QCOMPARE(button->x(), label->geometry().right() + 2);
    QCOMPARE(button->size(), QSize(60, 21));
    QCOMPARE(under->x(), button->x());
    QCOMPARE(box->geometry().right(), button->geometry().right());
    QVERIFY(form.width() >= button->geometry().right() + 1 + 4);
    QCOMPARE(form.minimumSize(), layout->minimumSize());

    // Words that wrap: the label grows down and pushes the box below it.
    label->setText(QStringLiteral("A name of many words that wrap"));
    QTRY_VERIFY(cutText(label).isEmpty());
    QVERIFY(label->height() > 16);
    QCOMPARE(label->width(), 40);
    QCOMPARE(box->y(), std::max(60, label->geometry().bottom() + 2));
    QCOMPARE(button->geometry(), QRect(60, 8, 60, 21));

    // A button's caption grows it too.
    button->setText(QStringLiteral("Go on to the next one"));
    QTRY_VERIFY(cutText(button).isEmpty());

    // Short texts again: everything stands where the form put it.
    label->setText(QStringLiteral("Name"));
    button->setText(QStringLiteral("Go"));
    QTRY_COMPARE(label->geometry(), design[0].second);
    for (const auto &[widget, rect] : design)
        QCOMPARE(widget->geometry(), rect);

    // A bar above the children, made room for with the contents margins:
    // they move down by its height, and so does the least size.
    const QSize least = layout->minimumSize();
    form.setContentsMargins(0, 20, 0, 0);
    QTRY_COMPARE(label->geometry(), design[0].second.translated(0, 20));
    for (const auto &[widget, rect] : design)
        QCOMPARE(widget->geometry(), rect.translated(0, 20));
    QCOMPARE(form.minimumSize(), least + QSize(0, 20));
}

// A count and its caption side by side, a wrapped label above the caption
// alone: when the label grows down, the count goes down with its caption.
void GrowingLayoutTest::aRowMovesDownTogether()
{
    QWidget form;
    form.resize(160, 60);
    auto *above = new QLabel(QStringLiteral("Above"), &form);
    above->setWordWrap(true);
    above->setGeometry(40, 10, 100, 16);
    auto *count = new QLabel(QStringLiteral("0"), &form);
    count->setGeometry(10, 26, 20, 20);
    auto *caption = new QLabel(QStringLiteral("Entries"), &form);
    caption->setGeometry(36, 32, 100, 16);
    new GrowingLayout(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    above->setText(QStringLiteral("Above it, a text of many words that wraps"));
    QTRY_VERIFY(caption->y() > 32);
    QCOMPARE(caption->y(), above->geometry().bottom() + 1 + 4); // two labels keep 4 pixels apart
    QCOMPARE(count->y(), caption->y() - 6);
    QCOMPARE(count->x(), 10);
    QCOMPARE(caption->x(), 36);
}

void GrowingLayoutTest::pseudoLanguageKeepsAccessKeysAndArguments_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("kept"); // what the pseudo text holds as it is

    QTest::newRow("access key") << "&Open result folder"
                                << "&O";
    QTest::newRow("argument") << "Files to move: %1"
                              << "%1";
    QTest::newRow("plural") << "%n files"
                            << "%n";
}

// The pseudo-language the test below is run in: about 40% longer, with
// accents, and the keys and arguments the program relies on.
void GrowingLayoutTest::pseudoLanguageKeepsAccessKeysAndArguments()
{
    QFETCH(QString, source);
    QFETCH(QString, kept);
    const QString pseudo = testing::pseudoText(source);
    QVERIFY2(pseudo.contains(kept), qPrintable(pseudo));
    QVERIFY2(pseudo.size() >= source.size() * 1.35, qPrintable(pseudo));
    QVERIFY(pseudo != source);
    QCOMPARE(QKeySequence::mnemonic(pseudo), QKeySequence::mnemonic(source));
}

void GrowingLayoutTest::everyTextShowsWholeAndTheWindowFitsTheScreen_data()
{
    // A language: empty for English, "pseudo" for the pseudo-language, or
    // the path of a translation's .qm file.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("Italian") << QStringLiteral(VELTRANE_QM_DIR "/veltrane_it.qm");
    QTest::newRow("German") << QStringLiteral(VELTRANE_QM_DIR "/veltrane_de.qm");
    QTest::newRow("pseudo-language") << QStringLiteral("pseudo");
}

// On every page, in both language choices of page 0 and with the runtime's
// list shown on page 2: each caption, label and button shows its whole text,
// each control stands inside the window, Tab goes through the page in the
// form's order, and the window fits the screen. In a language other than
// English the pages are built before the window shows, as the program does,
// and the window keeps its size from page to page.
void GrowingLayoutTest::everyTextShowsWholeAndTheWindowFitsTheScreen()
{
    QFETCH(QString, language);
    const testing::LanguageInUse inUse(language);
    if (!language.isEmpty())
        QVERIFY2(inUse.translator, qPrintable("cannot load " + language));
    testing::Session s;
    QVERIFY(s.ready);
    QVERIFY(s.active);
    if (!language.isEmpty())
        s.form.buildEveryPage();
    const QSize opened = s.form.size();

    const std::vector<QStringList> tabOrders{
        {"Combo1", "Text1", "Option1", "Check1", "Combo5"},
        {"Text2"},
        {"Combo2", "Command4", "BrowseLibraries", "Command5", "List6"},
        {"Command6", "Combo3", "Command8", "Combo4", "BrowseFiles"},
        {"Command7", "PreviewButton"}};
    const auto checkPageOnView = [&](const QString &what) {
        for (QWidget *widget : s.form.findChildren<QWidget *>()) {
            if (!widget->isVisible() || widget->objectName() == QLatin1String("StatusLine"))
                continue;
            const QString name = widget->objectName() + " " + what;
            const QString cut = cutText(widget);
            QVERIFY2(cut.isEmpty(), qPrintable(name + ": " + cut));
            if (!widget->objectName().isEmpty())
                QVERIFY2(
                    s.form.rect().contains(QRect(widget->mapTo(&s.form, QPoint()), widget->size())),
                    qPrintable(name + " stands outside the window"));
        }
    };

    s.control<QAbstractButton>("Check1")->click(); // the list of page 2 shows
    for (int page = 0; page < PageCount; ++page) {
        s.goToPage(page);
        QApplication::processEvents();
        const QString what = QStringLiteral("on page %1").arg(page);
        checkPageOnView(what);
        QCOMPARE(tabOrderOfThePage(s), tabOrders[static_cast<std::size_t>(page)]);
        if (!language.isEmpty())
            QCOMPARE(s.form.size(), opened);
    }
    s.goToPage(0);
    s.control<QAbstractButton>("Option2")->click(); // the extension box shows
    QApplication::processEvents();
    checkPageOnView(QStringLiteral("on page 0, other language"));

    const QScreen *screen = s.form.screen();
    if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile"))) {
        // The screen is the one asked for, at its scale.
        const double scale =
            qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QVERIFY(qAbs(screen->geometry().width() * scale - 1280) <= 1);
        QVERIFY(qAbs(screen->geometry().height() * scale - 1024) <= 1);
    }
    QVERIFY2(screen->availableGeometry().contains(s.form.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4 on a screen of %5 x %6")
                            .arg(s.form.frameGeometry().width())
                            .arg(s.form.frameGeometry().height())
                            .arg(s.form.frameGeometry().x())
                            .arg(s.form.frameGeometry().y())
                            .arg(screen->availableGeometry().width())
                            .arg(screen->availableGeometry().height())));
}

// Made larger, the licence box, the lists and the boxes of file names take
// the room, and the navigation bar and the status line stay at the window's
// foot; made smaller than the form, it keeps the form's size; back at that
// size, every control stands where the form put it.
void GrowingLayoutTest::theWindowMayBeMadeLargerButNotSmallerThanItsTexts()
{
    testing::Session s;
    QVERIFY(s.active);
    testing::chooseFromList(s.control<QComboBox>("Combo1"), QStringLiteral("PocketPC"));
    testing::chooseFromList(s.control<QComboBox>("Combo5"), QStringLiteral("Arm"));
    s.control<QAbstractButton>("Check1")->click();
    s.type("Text1", QStringLiteral("Demo"));
    for (int page = 1; page < PageCount; ++page)
        s.goToPage(page);
    // Once the files are written, the button that opens their folder shows
    // at the right end of the status line.
    s.control<QPushButton>("Command7")->click();
    auto *status = s.control("StatusLine");
    auto *open = s.control("OpenResultFolder");
    auto *area = s.control("ClientArea"); // the form, below the menu bar
    const auto statusStrip = [&] {
        QVERIFY(open->isVisible());
        QCOMPARE(open->geometry().right(), area->width() - 5);
        QCOMPARE(status->geometry().right() + 5, open->x());
        QCOMPARE(status->y(), open->y());
        QCOMPARE(status->geometry().bottom(), area->height() - 2);
    };
    statusStrip();
    QCOMPARE(area->size(), QSize(535, 377));
    const QSize form = s.form.size();
    const QStringList names{"Text2",  "List6",    "Combo2", "Combo3",
                            "Combo4", "Command1", "Label5", "Label18"};
    std::map<QString, QRect> design;
    for (const QString &name : names)
        design[name] = s.control(qPrintable(name))->geometry();

    const QSize larger(365, 323);
    s.form.resize(form + larger);
    QTRY_COMPARE(area->size(), QSize(535, 377) + larger);
    const auto grown = [&](const char *name) {
        return s.control(name)->size() - design[QString::fromLatin1(name)].size();
    };
    QCOMPARE(grown("Text2"), larger);
    QCOMPARE(grown("List6"), larger);
    QCOMPARE(grown("Combo2"), QSize(larger.width(), 0));
    QCOMPARE(grown("Combo4"), QSize(larger.width(), 0));
    QCOMPARE(grown("Combo3"), QSize(larger.width(), 0));
    auto *next = s.control("Command1");
    QCOMPARE(next->geometry(), design["Command1"].translated(0, larger.height()));
    statusStrip();

    s.form.resize(400, 300);
    QTRY_COMPARE(area->size(), QSize(535, 377));
    QCOMPARE(s.form.size(), form);
    for (const QString &name : names)
        QCOMPARE(s.control(qPrintable(name))->geometry(), design[name]);
    statusStrip();
}

QTEST_MAIN(GrowingLayoutTest)
#include "growing_layout_test.moc"
