#pragma once

// The window as the widget tests drive it: one start of the program over a
// home of its own (or one shared with another start), and the user's ways
// with its controls.
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "form1.h"
#include "recording_messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QtTest>

#include <string>
#include <vector>

namespace veltrane::testing {

// One start of the program, as main() does it, over a fresh home, or over
// the home of a start before it.
struct Session {
    explicit Session(MessageSink *sink = nullptr) : Session(own, sink) {}
    explicit Session(FakeDesktopSystem &home, MessageSink *sink = nullptr)
        : system(home), ready(ensureDataFolders(system.dataLocations())),
          form(system, sink ? *sink : messages)
    {
        form.show();
        form.activateWindow();
        active = QTest::qWaitForWindowActive(&form);
    }

    // A control of a page shown so far: pages are built when first shown.
    template <class T = QWidget> T *control(const char *name)
    {
        auto *widget = form.findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s on the pages shown so far", name);
        return widget;
    }

    void click(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // With NEXT or Back, as a user goes there.
    void goToPage(int page)
    {
        while (pageNumber(form.state().currentPage) < page)
            click("Command1");
        while (pageNumber(form.state().currentPage) > page)
            click("Command3");
    }

    // Focus by a click, then type; the key guard of the file name box sees each key.
    void type(const char *name, const QString &text)
    {
        QWidget *box = control(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QTest::keyClicks(box, text);
    }

    std::vector<int> visiblePages()
    {
        std::vector<int> pages;
        for (int i = 0; i < PageCount; ++i) {
            const auto *page = form.findChild<QWidget *>(QStringLiteral("Picture1_%1").arg(i));
            if (page && page->isVisible())
                pages.push_back(i);
        }
        return pages;
    }

    QString resultFile(const QString &name) { return system.under("Orrisk/CodeResult/" + name); }

    FakeDesktopSystem own;
    FakeDesktopSystem &system;
    RecordingMessages messages;
    Expected<void, Failure> ready;
    Form1 form;
    bool active = false;
};

// Opens the box's list with a click on its arrow and picks the item with the
// arrow keys and Enter.
inline void chooseFromList(QComboBox *box, const QString &item)
{
    const int row = box->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(row >= 0, qPrintable(item));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    for (int step = 0; step <= box->count() && list->currentIndex().row() != row; ++step)
        QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list->currentIndex().row(), row);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(box->currentText(), item);
}

inline std::vector<std::string> shownTexts(const RecordingMessages &messages, std::size_t from = 0)
{
    std::vector<std::string> out;
    for (std::size_t i = from; i < messages.shown.size(); ++i)
        out.push_back(messages.shown[i].text.english());
    return out;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Drags the file onto the window and drops it there.
inline void dropFile(Session &s, const QString &path)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPoint at(s.form.width() / 2, s.form.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.form, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&s.form, &dropped);
}

} // namespace veltrane::testing
