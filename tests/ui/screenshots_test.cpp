// The pages of the real window, drawn offscreen, against the pictures in
// docs/screenshots: any change of a pixel fails, and `scripts/screenshots`
// draws the pictures again when a change of the window is meant.
#include "fake_desktop_system.h"
#include "form1.h"
#include "page_pictures.h"
#include "recording_messages.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QStyle>
#include <QtTest>

using namespace veltrane;

namespace {

// Why this machine cannot draw the pictures as they were drawn, if it cannot.
QString unlikeTheDrawingMachine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("the pictures are drawn by the Linux build");
#else
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return "drawn on the " + QGuiApplication::platformName() + " platform, not offscreen";
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return "drawn in the " + QApplication::style()->name() + " style, not Fusion";
    // Liberation Sans has Arial's metrics, so the captions wrap as they would in Arial.
    const QString arial = QFontInfo(QFont(QStringLiteral("Arial"))).family();
    if (arial != QLatin1String("Liberation Sans"))
        return "Arial is drawn in " + arial + ", not Liberation Sans (fonts-liberation)";
    const QString standard = QFontInfo(QApplication::font()).family();
    if (standard != QLatin1String("DejaVu Sans"))
        return "the default font is " + standard + ", not DejaVu Sans (fonts-dejavu-core)";
    return {};
#endif
}

// Where and how much two pictures differ; empty when they do not.
QString difference(const QImage &drawn, const QImage &expected)
{
    if (drawn.size() != expected.size())
        return QStringLiteral("the size is %1 x %2, not %3 x %4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(expected.width())
            .arg(expected.height());
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0)
                first = {x, y};
        }
    }
    if (differing == 0)
        return {};
    return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
        .arg(differing)
        .arg(first.x())
        .arg(first.y());
}

} // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAreDrawnAsInTheScreenshots();
};

void ScreenshotsTest::pagesAreDrawnAsInTheScreenshots()
{
    if (const QString reason = unlikeTheDrawingMachine(); !reason.isEmpty())
        QSKIP(qPrintable("This machine draws the pages otherwise: " + reason));

    testing::FakeDesktopSystem system;
    testing::RecordingMessages messages;
    Form1 form(system, messages);
    form.show();
    const std::vector<QImage> pages = testing::pagePictures(form);
    QCOMPARE(pages.size(), std::size_t{5});
    QVERIFY(messages.shown.empty());

    const QDir screenshots(QStringLiteral(VELTRANE_SCREENSHOTS_DIR));
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const QString name = QStringLiteral("page%1.png").arg(page);
        const QImage expected(screenshots.filePath(name));
        QVERIFY2(!expected.isNull(), qPrintable("cannot read " + screenshots.filePath(name)));
        if (const QString differs = difference(pages[page], expected); !differs.isEmpty()) {
            // Kept for a look beside the screenshot.
            const QString drawn = QDir::current().filePath("drawn-" + name);
            pages[page].save(drawn);
            QFAIL(qPrintable(name + ": " + differs + "; the page as drawn is in " + drawn));
        }
    }
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
