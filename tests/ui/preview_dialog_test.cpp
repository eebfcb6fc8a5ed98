// The preview's code view driven the way a user does, offscreen: keys and
// the mouse select, copy and move the cursor; the marks are painted on
// their rows; the dialog finds text and wraps around. And as a screen
// reader finds it: every control named, the code read as text with its
// marks, the cursor, the selection and what the buttons found told.
#include "preview_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace veltrane;

using Actions = std::function<void(CodeView &)>;
// Registering the std::function type lets QTest use it as a data column, so each row can carry the
// keys and clicks it plays on the view; TextPosition is registered for the same reason.
Q_DECLARE_METATYPE(Actions)
Q_DECLARE_METATYPE(veltrane::TextPosition)

namespace {

using Change = PreviewLine::Change;

// Four lines: one added by the wizard, one the file loses with a tab in
// it, and the last without a line end.
PreviewPage smallPage()
{
    PreviewPage page;
    page.text = QStringLiteral("alpha beta\n\tx = 1\ngamma\nlast");
    // One entry per line of the text, in order: the first is added and carries true, the second is
    // removed, numbered 0 and carrying false, and the last two are plain with only their numbers,
    // which count from 1.
    page.lines = {{1, Change::Added, true}, {0, Change::Removed, false}, {2}, {3}};
    return page;
}

// Numbered lines, each "line <n>", with one long line among them.
PreviewPage longPage(int count, int longLine = -1)
{
    PreviewPage page;
    for (int line = 0; line < count; ++line) {
        if (line > 0)
            page.text += u'\n';
        page.text += line == longLine ? QString(500, u'w') : QStringLiteral("line %1").arg(line);
        page.lines.push_back({line + 1});
    }
    return page;
}

// Shows a view on a page with the keyboard focus in it, so that QTest's key clicks reach it; the
// page is displayed before the view is sized and shown.
struct ShownView {
    explicit ShownView(const PreviewPage &page, QSize size = {400, 200})
    {
        view.display(page);
        view.resize(size);
        view.show();
        view.setFocus();
        // QVERIFY can only return from a test function, not from a constructor, so whether the
        // window came up is kept for each test to check first.
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    CodeView view;
    bool exposed = false;
};

// The middle of the row at the boundary before a character.
QPoint pointAt(const CodeView &view, TextPosition position)
{
    // A click at the centre of the cursor rectangle is on that boundary, so it places the cursor
    // there rather than on a neighbouring one.
    return view.cursorRect(position).center();
}

void key(CodeView &view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&view, key, modifiers);
}

void click(CodeView &view, QPoint point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The viewport is the widget the text is drawn in, and the points from pointAt are in its
    // coordinates.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, modifiers, point);
}

QColor pixel(const QImage &image, QPoint point)
{
    return image.pixelColor(point);
}

// Copies the bytes unchanged, so no code page plays a part in these tests.
const Decoder Identity = [](std::string_view bytes) { return std::string(bytes); };

// Two files: the project file, new, and the form file, changed by hand, so
// that the dialog shows every control it has; it opens on the second.
std::vector<PreviewFile> twoFiles()
{
    PreviewFile project;
    // The long name is what the tabs rows check: cut short on its tab but read whole.
    project.path = FilePath(QStringLiteral("/results/A rather long program name.ebp"));
    project.bytes = "Type=Exe\r\n";
    PreviewFile form;
    form.role = FileRole::Form;
    form.path = FilePath(QStringLiteral("/results/Demo.ebf"));
    // Against what is on disk, "two, by hand" becomes "three" and "four" is new, which is the "1
    // line added, 1 changed" in the code view's description checked by controlsAreNamed.
    form.state = PreviewFile::State::ChangedByHand;
    form.lastWritten = QByteArray("one\r\ntwo\r\n");
    form.onDisk = "one\r\ntwo, by hand\r\n";
    form.bytes = "one\r\nthree\r\nfour\r\n";
    return {project, form};
}

QAccessibleInterface *accessible(QObject *object)
{
    // Can give null for an object with no accessible interface; only controlsAreNamed verifies the
    // result before use.
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// QtTest runs each private slot as a test in the order declared; for a slot with a matching _data
// slot it first builds the rows, then runs the test once per row.
class PreviewDialogTest : public QObject {
    Q_OBJECT

private slots:
    void keysAndMouseSelectAndCopy_data();
    void keysAndMouseSelectAndCopy();
    void contextMenuSelectsAllAndCopies();
    void marksArePaintedOnTheirRows();
    void goToLineCentresTheLine();
    void movingKeepsTheCursorInView_data();
    void movingKeepsTheCursorInView();
    void findWrapsAroundFromTheOtherEnd();
    void controlsAreNamed_data();
    void controlsAreNamed();
    void codeIsReadWithItsMarks();
    void cursorAndSelectionFollowKeysAndMouse_data();
    void cursorAndSelectionFollowKeysAndMouse();
    void changesAndFindResultsAreTold();
    void keysStayInTheDialog();
    void eachFileIsReadByItsRole();
    void coloursKeepTheirContrast_data();
    void coloursKeepTheirContrast();
};

void PreviewDialogTest::keysAndMouseSelectAndCopy_data()
{
    // Each row plays its actions on a freshly shown smallPage with the cursor at its start, then
    // checks the selection's anchor, its cursor and the text between them.
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<TextPosition>("anchor");
    QTest::addColumn<TextPosition>("cursor");
    QTest::addColumn<QString>("selected");

    const QString all = smallPage().text;
    QTest::newRow("shift+right twice") << Actions([](CodeView &v) {
        key(v, Qt::Key_Right, Qt::ShiftModifier);
        key(v, Qt::Key_Right, Qt::ShiftModifier);
    }) << TextPosition{0, 0} << TextPosition{0, 2}
                                       << QStringLiteral("al");
    // Down keeps the column as painted: the tab counts 8.
    QTest::newRow("end, shift+down onto a tab") << Actions([](CodeView &v) {
        key(v, Qt::Key_End);
        // End leaves the cursor at {0, 10}. On the next line the tab fills painted columns 0 to 7
        // and 'x' and the space take 8 and 9, so column 10 is before '=', {1, 3}. The selection
        // therefore holds the line end, the tab, 'x' and the space.
        key(v, Qt::Key_Down, Qt::ShiftModifier);
    }) << TextPosition{0, 10} << TextPosition{1, 3}
                                                << QStringLiteral("\n\tx ");
    QTest::newRow("left ends a selection at its start") << Actions([](CodeView &v) {
        for (int i = 0; i < 3; ++i)
            key(v, Qt::Key_Right, Qt::ShiftModifier);
        // Plain Left with a selection collapses it onto its start, {0, 0}, rather than moving one
        // left from the cursor at {0, 3}.
        key(v, Qt::Key_Left);
    }) << TextPosition{0, 0} << TextPosition{0, 0} << QString();
    QTest::newRow("right at a line's end") << Actions([](CodeView &v) {
        key(v, Qt::Key_End);
        // Right from the end of "alpha beta" crosses the line end to the start of the next line.
        key(v, Qt::Key_Right);
    }) << TextPosition{1, 0} << TextPosition{1, 0}
                                           << QString();
    QTest::newRow("down past the last line") << Actions([](CodeView &v) {
        // Three presses reach the last line. The fourth, with no line below, moves to its end, {3,
        // 4}, and the fifth stays there.
        for (int i = 0; i < 5; ++i)
            key(v, Qt::Key_Down);
    }) << TextPosition{3, 4} << TextPosition{3, 4}
                                             << QString();
    QTest::newRow("ctrl+end, shift+ctrl+home") << Actions([](CodeView &v) {
        key(v, Qt::Key_End, Qt::ControlModifier);
        // The selection runs backwards, its anchor after its cursor, yet its text is given in
        // reading order: the whole page.
        key(v, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    }) << TextPosition{3, 4} << TextPosition{0, 0}
                                               << all;
    QTest::newRow("ctrl+a") << Actions([](CodeView &v) { key(v, Qt::Key_A, Qt::ControlModifier); })
                            << TextPosition{0, 0} << TextPosition{3, 4} << all;
    QTest::newRow("ctrl+end, shift+up") << Actions([](CodeView &v) {
        key(v, Qt::Key_End, Qt::ControlModifier);
        // Up keeps column 4, which on "gamma" is before its last 'a'.
        key(v, Qt::Key_Up, Qt::ShiftModifier);
    }) << TextPosition{3, 4} << TextPosition{2, 4}
                                        << QStringLiteral("a\nlast");
    QTest::newRow("click, shift+click") << Actions([](CodeView &v) {
        click(v, pointAt(v, {0, 6}));
        click(v, pointAt(v, {2, 3}), Qt::ShiftModifier);
    }) << TextPosition{0, 6} << TextPosition{2, 3}
                                        << QStringLiteral("beta\n\tx = 1\ngam");
    // A click in a tab goes to the nearer of its ends.
    for (const int eighths : {3, 7}) {
        QTest::addRow("click %d/8 into a tab", eighths) << Actions([eighths](CodeView &v) {
            const int before = v.cursorRect({1, 0}).x();
            const int after = v.cursorRect({1, 1}).x();
            // The click falls at that fraction of the tab's painted width, at the row's middle
            // height. At 3/8 it is nearer the tab's start, giving {1, 0}; at 7/8 it is nearer its
            // end, giving {1, 1}.
            click(v, {before + (after - before) * eighths / 8, pointAt(v, {1, 0}).y()});
        }) << TextPosition{1, eighths > 4 ? 1 : 0} << TextPosition{1, eighths > 4 ? 1 : 0}
                                                        << QString();
    }
    QTest::newRow("click past a line's end") << Actions([](CodeView &v) {
        // Two pixels inside the viewport's right edge, far beyond "gamma", which ends at column 5.
        click(v, {v.viewport()->width() - 2, pointAt(v, {2, 0}).y()});
    }) << TextPosition{2, 5} << TextPosition{2, 5}
                                             << QString();
    QTest::newRow("click below the last line") << Actions([](CodeView &v) {
        // The view is 200 pixels tall and four lines leave room below them, so this point is under
        // the last row and goes to the end of the text.
        click(v, {pointAt(v, {0, 1}).x(), v.viewport()->height() - 2});
    }) << TextPosition{3, 4} << TextPosition{3, 4}
                                               << QString();
    QTest::newRow("drag up across lines") << Actions([](CodeView &v) {
        QTest::mousePress(v.viewport(), Qt::LeftButton, {}, pointAt(v, {3, 2}));
        QTest::mouseMove(v.viewport(), pointAt(v, {2, 1}));
        // A drag anchors where the press was, so the selection runs backwards from {3, 2} to {2,
        // 1}: "amma", the line end and "la".
        QTest::mouseRelease(v.viewport(), Qt::LeftButton, {}, pointAt(v, {2, 1}));
    }) << TextPosition{3, 2} << TextPosition{2, 1}
                                          << QStringLiteral("amma\nla");
    QTest::newRow("double click on a word") << Actions([](CodeView &v) {
        // The double click falls inside "beta", characters 6 to 10 of the first line, and selects
        // the whole word with the cursor after it.
        QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, pointAt(v, {0, 7}));
    }) << TextPosition{0, 6} << TextPosition{0, 10}
                                            << QStringLiteral("beta");
}

void PreviewDialogTest::keysAndMouseSelectAndCopy()
{
    QFETCH(Actions, actions);
    QFETCH(TextPosition, anchor);
    QFETCH(TextPosition, cursor);
    QFETCH(QString, selected);

    ShownView shown(smallPage());
    QVERIFY(shown.exposed);
    // A known text first, so that the last check can tell a copy from a Ctrl+C that left the
    // clipboard alone.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    actions(shown.view);
    QCOMPARE(shown.view.anchorPosition(), anchor);
    QCOMPARE(shown.view.cursorPosition(), cursor);
    QCOMPARE(shown.view.selectedText(), selected);
    key(shown.view, Qt::Key_C, Qt::ControlModifier);
    // Nothing selected copies nothing, rather than emptying the clipboard.
    QCOMPARE(QApplication::clipboard()->text(),
             selected.isEmpty() ? QStringLiteral("before") : selected);
}

void PreviewDialogTest::contextMenuSelectsAllAndCopies()
{
    ShownView shown(smallPage());
    QVERIFY(shown.exposed);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Chooses an entry of the menu as it opens and says which were enabled.
    const auto choose = [&](const QString &entry) {
        QStringList enabled;
        // The zero timer runs inside the event loop the menu keeps while sendEvent waits, so the
        // menu is open by then. This also means enabled is filled before sendEvent returns, and
        // choose can hand it back.
        QTimer::singleShot(0, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A failing QVERIFY here only leaves this lambda; the comparisons of what choose
            // returns then fail the test.
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (action->isEnabled())
                    enabled << action->text();
            }
            for (QAction *action : menu->actions()) {
                if (action->text() == entry)
                    action->trigger();
            }
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, pointAt(shown.view, {1, 1}),
                                shown.view.viewport()->mapToGlobal(pointAt(shown.view, {1, 1})));
        QApplication::sendEvent(shown.view.viewport(), &event);
        return enabled;
    };
    // With nothing selected only Select All is enabled. Once all is selected Copy is enabled too,
    // and it puts the whole page on the clipboard.
    QCOMPARE(choose(QStringLiteral("Select &All")), QStringList{QStringLiteral("Select &All")});
    QCOMPARE(shown.view.selectedText(), smallPage().text);
    QCOMPARE(choose(QStringLiteral("&Copy")),
             (QStringList{QStringLiteral("&Copy"), QStringLiteral("Select &All")}));
    QCOMPARE(QApplication::clipboard()->text(), smallPage().text);
}

void PreviewDialogTest::marksArePaintedOnTheirRows()
{
    PreviewPage page = longPage(40);
    // Rows 5 and 6 are marked, the added one with true and the removed one with false; the other
    // 38 rows are plain.
    page.lines[5] = {6, Change::Added, true};
    page.lines[6] = {0, Change::Removed, false};
    ShownView shown(page, {300, 150});
    QVERIFY(shown.exposed);
    CodeView &view = shown.view;
    // The exact colours expected with the palette these tests run in; coloursKeepTheirContrast
    // holds the colours derived from other palettes to contrast rules instead.
    const QColor added(214, 245, 214);
    const QColor removed(250, 214, 214);
    const QColor wizard(40, 90, 200);
    const QColor base = view.palette().color(QPalette::Base);

    // At the top and scrolled so that the marked rows come first.
    for (const int first : {0, 5}) {
        // The vertical scroll counts lines here: 5 puts row 5 at the top.
        view.verticalScrollBar()->setValue(first);
        view.select({7, 0}, {8, 0});
        // Setting the scroll again after select keeps the rows where the checks below expect them,
        // whatever select did to the scroll to show its cursor.
        view.verticalScrollBar()->setValue(first);
        const QImage image = view.viewport()->grab().toImage();
        const auto rowEnd = [&](int line) {
            const QRect row = view.lineRect(line);
            // One pixel inside the row's right edge, far past the text, so only the row's
            // background is there.
            return QPoint(row.right() - 1, row.center().y());
        };
        const auto bar = [&](int line) {
            const QRect row = view.lineRect(line);
            // Two pixels left of the row, in the gutter where the wizard's bar is drawn.
            return QPoint(row.left() - 2, row.center().y());
        };
        QCOMPARE(pixel(image, rowEnd(5)), added);
        QCOMPARE(pixel(image, rowEnd(6)), removed);
        // Row 4 is above the marks while the view is at the top. Scrolled to 5, it is out of view,
        // so row 8 stands for the plain rows instead.
        QCOMPARE(pixel(image, rowEnd(first == 0 ? 4 : 8)), base);
        // Row 7 is selected, yet past its line end its background stays plain.
        QCOMPARE(pixel(image, rowEnd(7)), base);
        QCOMPARE(pixel(image, bar(5)), wizard);
        QVERIFY(pixel(image, bar(6)) != wizard);
        // The line end of a selected line, where no letter is drawn.
        const QPoint lineEnd = view.cursorRect({7, 6}).center() + QPoint(2, 0);
        QCOMPARE(pixel(image, lineEnd), view.palette().color(QPalette::Highlight));
    }
}

void PreviewDialogTest::goToLineCentresTheLine()
{
    // As the dialog does it: sent to a line before it is laid out.
    CodeView view;
    // goToLine comes before the view has a size or is shown, and it must still take effect once
    // the view is laid out.
    view.display(longPage(1000));
    view.goToLine(500);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Centred means within one row's height of the viewport's middle, which allows for a row that
    // cannot sit exactly on it.
    const int middle = view.viewport()->height() / 2;
    QCOMPARE(view.currentLine(), 500);
    QCOMPARE(view.cursorPosition(), (TextPosition{500, 0}));
    QVERIFY(qAbs(view.cursorRect({500, 0}).center().y() - middle) <= view.lineRect(0).height());

    view.goToLine(100);
    QVERIFY(qAbs(view.cursorRect({100, 0}).center().y() - middle) <= view.lineRect(0).height());
    // The last line is only required to be in view, not centred.
    view.goToLine(999);
    QVERIFY(view.viewport()->rect().contains(view.cursorRect({999, 0})));
    view.goToLine(0);
    // The first line brings the scroll back to the top.
    QCOMPARE(view.verticalScrollBar()->value(), 0);
}

void PreviewDialogTest::movingKeepsTheCursorInView_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<int>("line");

    // -1 stands for any line after the first, since how far a page moves depends on the row
    // height.
    QTest::newRow("page down") << Actions([](CodeView &v) { key(v, Qt::Key_PageDown); }) << -1;
    QTest::newRow("page down twice, page up") << Actions([](CodeView &v) {
        key(v, Qt::Key_PageDown);
        key(v, Qt::Key_PageDown);
        key(v, Qt::Key_PageUp);
    }) << -1;
    QTest::newRow("down past the bottom row") << Actions([](CodeView &v) {
        for (int i = 0; i < 40; ++i)
            key(v, Qt::Key_Down);
    }) << 40;
    QTest::newRow("ctrl+end") << Actions([](CodeView &v) {
        key(v, Qt::Key_End, Qt::ControlModifier);
    }) << 999;
    QTest::newRow("ctrl+end, ctrl+home") << Actions([](CodeView &v) {
        key(v, Qt::Key_End, Qt::ControlModifier);
        key(v, Qt::Key_Home, Qt::ControlModifier);
    }) << 0;
    QTest::newRow("end of a long line") << Actions([](CodeView &v) {
        v.goToLine(300);
        key(v, Qt::Key_End);
    }) << 300;
    QTest::newRow("up from a long line's end") << Actions([](CodeView &v) {
        v.goToLine(301);
        key(v, Qt::Key_Up);
        key(v, Qt::Key_End);
        key(v, Qt::Key_Down);
        key(v, Qt::Key_Up);
    }) << 300;
}

void PreviewDialogTest::movingKeepsTheCursorInView()
{
    QFETCH(Actions, actions);
    QFETCH(int, line);

    ShownView shown(longPage(1000, 300), {400, 300});
    QVERIFY(shown.exposed);
    actions(shown.view);
    const TextPosition cursor = shown.view.cursorPosition();
    if (line >= 0)
        QCOMPARE(cursor.line, line);
    else
        QVERIFY(cursor.line > 0);
    QVERIFY(shown.view.viewport()->rect().contains(shown.view.cursorRect(cursor)));
}

void PreviewDialogTest::findWrapsAroundFromTheOtherEnd()
{
    PreviewFile file;
    file.path = FilePath(QStringLiteral("/results/Demo.ebf"));
    file.bytes = "Find me\r\nnothing\r\nthen find ME\r\n";
    PreviewDialog dialog({file}, [](std::string_view bytes) { return std::string(bytes); });
    dialog.show();
    dialog.activateWindow();
    // The window must be active, not just exposed, because the steps type into the find box.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    CodeView *view = dialog.view(0);
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("FindBox"));
    auto *status = dialog.findChild<QLabel *>(QStringLiteral("BarStatus"));
    QVERIFY(view && box && status);

    struct Step {
        QString text;
        bool backwards;
        TextPosition anchor;
        TextPosition cursor;
        QString status;
    };
    const Step steps[] = {
        {"find me", false, {0, 0}, {0, 7}, ""},
        {"find me", false, {2, 5}, {2, 12}, ""},
        {"find me", false, {0, 0}, {0, 7}, "Found from the start"},
        {"find me", true, {2, 5}, {2, 12}, "Found from the end"},
        {"find me", true, {0, 0}, {0, 7}, ""},
        {"absent", false, {0, 0}, {0, 7}, "Not found"},
    };
    for (const Step &step : steps) {
        box->setText(step.text);
        QTest::keyClick(box, Qt::Key_Return, step.backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(view->anchorPosition(), step.anchor);
        QCOMPARE(view->cursorPosition(), step.cursor);
        QCOMPARE(status->text(), step.status);
        // Every match, after a wrap too, must have been scrolled into view.
        QVERIFY(view->viewport()->rect().contains(view->cursorRect(step.cursor)));
    }
}

using Find = std::function<QAccessibleInterface *(PreviewDialog &)>;
Q_DECLARE_METATYPE(Find)

void PreviewDialogTest::controlsAreNamed_data()
{
    QTest::addColumn<Find>("find");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    // Looks a control up by its object name in the dialog built for that row.
    const auto named = [](const char *name) {
        return Find([name](PreviewDialog &d) { return accessible(d.findChild<QWidget *>(name)); });
    };
    QTest::newRow("code view") << named("Code") << QAccessible::EditableText
                               << "Demo.ebf as CREATE CODE would write it"
                               << "Changed by hand since Veltrane wrote it. CREATE CODE would "
                                  "replace it and lose those changes, listed below. Against it: "
                                  "1 line added, 1 changed.";
    QTest::newRow("hand edits") << named("HandEdits") << QAccessible::EditableText
                                << "Changes made by hand"
                                << "The changes made by hand, which CREATE CODE would replace:";
    QTest::newRow("find box") << named("FindBox") << QAccessible::EditableText << "Find"
                              << "Return finds the next, Shift+Return the one before; Escape "
                                 "goes back to the code.";
    QTest::newRow("previous") << named("PreviousChange") << QAccessible::Button << "Previous change"
                              << "";
    QTest::newRow("next") << named("NextChange") << QAccessible::Button << "Next change"
                          << "";
    // The Close button is taken from the dialog's button box rather than by an object name.
    QTest::newRow("close") << Find([](PreviewDialog &d) {
        return accessible(d.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close));
    }) << QAccessible::Button
                           << "Close"
                           << "";
    // The tabs read as the tab shown; a long name is cut on the tab, but
    // read whole.
    QTest::newRow("tabs") << Find([](PreviewDialog &d) { return accessible(d.tabs()->tabBar()); })
                          << QAccessible::PageTabList << "Demo.ebf"
                          << "";
    QTest::newRow("first tab") << Find([](PreviewDialog &d) {
        // child(0) is the first tab, the project file, which is not the tab shown.
        return accessible(d.tabs()->tabBar())->child(0);
    }) << QAccessible::PageTab << "A rather long program name.ebp"
                               << "A rather long program name.ebp";
}

void PreviewDialogTest::controlsAreNamed()
{
    QFETCH(Find, find);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    // A new dialog for each row, on the two files, so that the hand-edits list and both tabs are
    // there.
    PreviewDialog dialog(twoFiles(), Identity);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface *control = find(dialog);
    QVERIFY(control);
    QCOMPARE(control->role(), role);
    QCOMPARE(control->text(QAccessible::Name), name);
    QCOMPARE(control->text(QAccessible::Description), description);
}

void PreviewDialogTest::codeIsReadWithItsMarks()
{
    ShownView shown(smallPage());
    QVERIFY(shown.exposed);
    QAccessibleTextInterface *text = accessible(&shown.view)->textInterface();
    QVERIFY(text);
    // Added and removed lines are read with "+ " and "- " before them, plain lines as they stand.
    // The whole is 32 characters: lines of 12, 8, 5 and 4 and three line ends.
    const QString read = QStringLiteral("+ alpha beta\n- \tx = 1\ngamma\nlast");
    QCOMPARE(text->characterCount(), read.size());
    QCOMPARE(text->text(0, text->characterCount()), read);
    // The end offset is exclusive: 5 to 16 is the 11 characters from the 'h' of "alpha" through
    // the tab.
    QCOMPARE(text->text(5, 16), read.mid(5, 11));

    // Line by line, from any offset in it, its line end with it.
    struct Line {
        int offset;
        QString at;
        QString before;
        QString after;
    };
    // Offset 13 is the '-' that starts the second line and 20 is its '1'. The text's length, 32,
    // lies past the last character and reads as the last line, which has no line end.
    const Line lines[] = {
        {0, "+ alpha beta\n", "", "- \tx = 1\n"},
        {13, "- \tx = 1\n", "+ alpha beta\n", "gamma\n"},
        {20, "- \tx = 1\n", "+ alpha beta\n", "gamma\n"},
        {static_cast<int>(read.size()), "last", "gamma\n", ""},
    };
    for (const Line &line : lines) {
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(line.offset, QAccessible::LineBoundary, &start, &end), line.at);
        QCOMPARE(read.mid(start, end - start), line.at);
        QCOMPARE(text->textBeforeOffset(line.offset, QAccessible::LineBoundary, &start, &end),
                 line.before);
        QCOMPARE(text->textAfterOffset(line.offset, QAccessible::LineBoundary, &start, &end),
                 line.after);
    }
    int start = 0;
    int end = 0;
    // Words and characters as in any text, across line ends too.
    const struct {
        QAccessible::TextBoundaryType boundary;
        int offset;
        QString at;
        QString before;
        QString after;
    } units[] = {
        {QAccessible::WordBoundary, 4, "alpha", "+ ", " "},
        {QAccessible::WordBoundary, 9, "beta", " ", "\n"},
        {QAccessible::CharBoundary, 12, "\n", "a", "-"},
        {QAccessible::CharBoundary, 22, "g", "\n", "a"},
    };
    // Offset 4 is the 'p' of "alpha", with the mark and its space before it as one piece. Offset 9
    // is in "beta", which the line end follows. Offsets 12 and 22 are the first line end and the
    // 'g' of "gamma".
    for (const auto &unit : units) {
        // The offset is appended to both sides so that a failing comparison shows which row it
        // came from.
        const QString tag = QStringLiteral(" at %1").arg(unit.offset);
        QCOMPARE(text->textAtOffset(unit.offset, unit.boundary, &start, &end) + tag, unit.at + tag);
        QCOMPARE(read.mid(start, end - start), unit.at);
        QCOMPARE(text->textBeforeOffset(unit.offset, unit.boundary, &start, &end) + tag,
                 unit.before + tag);
        QCOMPARE(text->textAfterOffset(unit.offset, unit.boundary, &start, &end) + tag,
                 unit.after + tag);
        // The offsets left by textAfterOffset are those of the unit after.
        QCOMPARE(read.mid(start, end - start), unit.after);
    }

    // A screen reader may move the cursor and select; a place within a mark
    // is the start of its line.
    text->setCursorPosition(1);
    QCOMPARE(shown.view.cursorPosition(), (TextPosition{0, 0}));
    // Offsets 8 to 17 run from the 'b' of "beta" to just past 'x'. The view selects that text
    // without the mark, and the selection is read back with it.
    text->setSelection(0, 8, 17);
    QCOMPARE(shown.view.selectedText(), QStringLiteral("beta\n\tx"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(read.mid(start, end - start), QStringLiteral("beta\n- \tx"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // Where a character is drawn and which is at a point, on the screen.
    const QRect gamma = text->characterRect(read.indexOf(u'g'));
    // The rectangle is in screen coordinates: the view's own rectangle for that boundary, mapped
    // from the viewport to global.
    QCOMPARE(gamma.topLeft(),
             shown.view.viewport()->mapToGlobal(shown.view.cursorRect({2, 0}).topLeft()));
    // A point one pixel past the right edge of the 'g' is over the next character, the 'a' at 23.
    QCOMPARE(text->offsetAtPoint(gamma.topLeft() + QPoint(gamma.width() + 1, 1)),
             read.indexOf(u'g') + 1);
}

void PreviewDialogTest::cursorAndSelectionFollowKeysAndMouse_data()
{
    QTest::addColumn<Actions>("actions");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");

    // Offsets in "+ alpha beta\n- \tx = 1\ngamma\nlast".
    QTest::newRow("down") << Actions([](CodeView &v) { key(v, Qt::Key_Down); }) << 15 << -1 << -1;
    // Down goes to {1, 0}, which is offset 15 because of the "- " mark; End then goes to 21, the
    // line end after "1".
    QTest::newRow("down, end") << Actions([](CodeView &v) {
        key(v, Qt::Key_Down);
        key(v, Qt::Key_End);
    }) << 21 << -1 << -1;
    QTest::newRow("ctrl+end") << Actions([](CodeView &v) {
        key(v, Qt::Key_End, Qt::ControlModifier);
    }) << 32 << -1 << -1;
    // The selection runs from 2, just past the first line's mark, to 15.
    QTest::newRow("shift+down") << Actions([](CodeView &v) {
        key(v, Qt::Key_Down, Qt::ShiftModifier);
    }) << 15 << 2 << 15;
    QTest::newRow("go to a line") << Actions([](CodeView &v) { v.goToLine(2); }) << 22 << -1 << -1;
    QTest::newRow("double click") << Actions([](CodeView &v) {
        // The double click at {2, 2} selects "gamma", 22 to 27, and leaves the cursor at its end.
        QTest::mouseDClick(v.viewport(), Qt::LeftButton, {}, pointAt(v, {2, 2}));
    }) << 27 << 22 << 27;
}

void PreviewDialogTest::cursorAndSelectionFollowKeysAndMouse()
{
    QFETCH(Actions, actions);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);

    ShownView shown(smallPage());
    QVERIFY(shown.exposed);
    actions(shown.view);
    QAccessibleTextInterface *text = accessible(&shown.view)->textInterface();
    QCOMPARE(text->cursorPosition(), cursor);
    // With no selection a count of 0 is expected, and start and end are only compared when a
    // selection is expected.
    QCOMPARE(text->selectionCount(), selectionStart < 0 ? 0 : 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    if (selectionStart >= 0) {
        QCOMPARE(start, selectionStart);
        QCOMPARE(end, selectionEnd);
    }
}

void PreviewDialogTest::changesAndFindResultsAreTold()
{
    PreviewFile file;
    file.path = FilePath(QStringLiteral("/results/Demo.ebf"));
    // Against the disk the second line changes and a fifth is added: two changes, worded as the
    // steps show.
    file.state = PreviewFile::State::Changed;
    file.onDisk = "a\r\nb\r\nc\r\nd\r\n";
    file.bytes = "a\r\nB\r\nc\r\nd\r\ne\r\n";
    PreviewDialog dialog({file}, Identity);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *status = dialog.findChild<QLabel *>(QStringLiteral("BarStatus"));
    auto *next = dialog.findChild<QPushButton *>(QStringLiteral("NextChange"));
    auto *previous = dialog.findChild<QPushButton *>(QStringLiteral("PreviousChange"));
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("FindBox"));
    QVERIFY(status && next && previous && box);

    // Each step's words, which a screen reader reads as the label's name.
    const std::vector<std::pair<std::function<void()>, QString>> steps = {
        {[&] { next->click(); }, "Change 2 of 2: line 5, added"},
        {[&] { next->click(); }, "Change 1 of 2: lost before line 2"},
        {[&] { previous->click(); }, "Change 2 of 2: line 5, added"},
        {[&] {
             box->setText(QStringLiteral("zz"));
             QTest::keyClick(box, Qt::Key_Return);
         },
         "Not found"},
    };
    // The first Next shows change 2 and the second goes round to change 1; Previous from change 1
    // goes round to change 2. Each result is checked both as the label shows it and as its
    // accessible name.
    for (const auto &[step, words] : steps) {
        step();
        QCOMPARE(status->text(), words);
        QCOMPARE(accessible(status)->text(QAccessible::Name), words);
    }
}

// The answers file is UTF-8 and the result files are in the code page,
// wherever each stands in the list; the dialog opens on the form file.
void PreviewDialogTest::eachFileIsReadByItsRole()
{
    PreviewFile answers;
    answers.role = FileRole::Answers;
    answers.path = FilePath(QStringLiteral("/results/Demo.veltrane.json"));
    answers.bytes = "\"licence\": \"caf\xc3\xa9\"\r\n";
    PreviewFile workspace;
    workspace.role = FileRole::Workspace;
    workspace.path = FilePath(QStringLiteral("/results/Demo.vbw"));
    workspace.bytes = "caf\xe9\r\n";
    PreviewFile form = workspace;
    form.role = FileRole::Form;
    form.path = FilePath(QStringLiteral("/results/Demo.ebf"));
    const Decoder latin1 = [](std::string_view bytes) {
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
            .toStdString();
    };
    PreviewDialog dialog({answers, workspace, form}, latin1);
    QCOMPARE(dialog.tabs()->currentIndex(), 2);
    QCOMPARE(dialog.page(0).text, QStringLiteral("\"licence\": \"caf\u00e9\""));
    QCOMPARE(dialog.page(1).text, QStringLiteral("caf\u00e9"));
    QCOMPARE(dialog.page(2).text, QStringLiteral("caf\u00e9"));
}

void PreviewDialogTest::keysStayInTheDialog()
{
    PreviewDialog dialog(twoFiles(), Identity);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The form file, second in the list, which is the tab the dialog opens on.
    CodeView *view = dialog.view(1);
    auto *box = dialog.findChild<QLineEdit *>(QStringLiteral("FindBox"));
    auto *status = dialog.findChild<QLabel *>(QStringLiteral("BarStatus"));
    QVERIFY(view && box && status);

    // No button looks pressed, wherever the focus is.
    for (QWidget *focus : {static_cast<QWidget *>(view), static_cast<QWidget *>(box)}) {
        focus->setFocus();
        // In a QDialog an auto-default push button becomes the default when it has focus and takes
        // Return, so the check is made for both places the focus can be.
        for (QPushButton *button : dialog.findChildren<QPushButton *>())
            QVERIFY2(!button->isDefault(), qPrintable(button->text()));
    }
    // Return in the code clicks nothing.
    view->setFocus();
    // Return must neither close the dialog nor step to a change; the status staying empty shows
    // that nothing ran.
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(status->text(), QString());
    // The buttons' access keys.
    QTest::keyClick(dialog.windowHandle(), Qt::Key_N, Qt::AltModifier);
    // (A button pressed by its key is clicked a moment later, as it shows.)
    QTRY_VERIFY(status->text().startsWith(QLatin1String("Change ")));
    // Escape in the find box goes back to the code; once more closes.
    QTest::keyClick(&dialog, Qt::Key_F, Qt::ControlModifier);
    // Ctrl+F, sent to the dialog, must have put the focus in the find box.
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(view->hasFocus());
    // A second Escape, from the code view, closes the dialog.
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
}

void PreviewDialogTest::coloursKeepTheirContrast_data()
{
    QTest::addColumn<QPalette>("palette");
    // QPalette's two-colour constructor takes the button and window colours and derives the rest;
    // Base and Text are then set over it.
    QPalette dark(QColor(53, 53, 53), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::PlaceholderText, QColor(230, 230, 230, 128));
    QPalette black(Qt::white, Qt::black);
    black.setColor(QPalette::Base, Qt::black);
    black.setColor(QPalette::Text, Qt::white);
    QPalette white(Qt::black, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::Text, Qt::black);
    // A pale text on a pale base: the marks must move away from the text.
    QPalette pale(QColor(120, 120, 120), QColor(200, 200, 200));
    pale.setColor(QPalette::Base, QColor(235, 235, 235));
    pale.setColor(QPalette::Text, QColor(90, 90, 90));
    QTest::newRow("dark") << dark;
    QTest::newRow("white on black") << black;
    QTest::newRow("black on white") << white;
    QTest::newRow("grey on grey") << pale;
}

void PreviewDialogTest::coloursKeepTheirContrast()
{
    QFETCH(QPalette, palette);
    // The colours derived from each palette are held to fixed contrast ratios: 4.5 for text on an
    // added or removed row and for the gutter's text, and 3 for the wizard's bar against the
    // gutter.
    const CodeViewColours colours = CodeViewColours::from(palette);
    const QColor text = palette.color(QPalette::Text);
    QVERIFY(contrastRatio(colours.added, text) >= 4.5);
    QVERIFY(contrastRatio(colours.removed, text) >= 4.5);
    QVERIFY(contrastRatio(colours.gutterText, colours.gutter) >= 4.5);
    QVERIFY(contrastRatio(colours.wizardBar, colours.gutter) >= 3);
    // Still told apart from each other and from the plain rows.
    QVERIFY(colours.added != colours.removed);
    // The added colour must differ from the plain base, or an added row could not be seen.
    QVERIFY(colours.added != palette.color(QPalette::Base));
}

// Creates the application and runs the slots. The moc output is included because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(PreviewDialogTest)
#include "preview_dialog_test.moc"
