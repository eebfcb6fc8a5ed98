// The preview as it opens after a change of the answers, on the screen this
// runs on (in ctest also 1280 x 1024 at a scale factor of 1, 1.5 and 2), in
// the default, a dark and a high-contrast palette: it fits the screen with
// no text cut, and the lines it marks can be read, as measured on the pixels.
#include "code_view.h"
#include "fake_desktop_system.h"
#include "preview_dialog.h"
#include "preview_pictures.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

#include <map>

using namespace veltrane;

namespace {

constexpr double TextContrast = 4.5;

// Why the glyphs here may not be drawn as where the pictures are made, so
// that their strongest pixel need not reach the colour of the text.
QString unlikeTheDrawingMachine()
{
#ifdef Q_OS_WIN
    return QStringLiteral("the pictures are drawn by the Linux build");
#else
    if (!QGuiApplication::platformName().startsWith(QLatin1String("offscreen")))
        return "drawn on the " + QGuiApplication::platformName() + " platform, not offscreen";
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return "drawn in the " + QApplication::style()->name() + " style, not Fusion";
    const QString fixed = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    if (fixed != QLatin1String("DejaVu Sans Mono"))
        return "the code is drawn in " + fixed + ", not DejaVu Sans Mono (fonts-dejavu-core)";
    return {};
#endif
}

// The commonest colour of a region, its background.
QRgb commonest(const QImage &image, QRect region)
{
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto &a, const auto &b) { return a.second < b.second; })
        ->first;
}

// How far the pixel that stands out most from a region's background stands
// out: the contrast of its text, or 1 where there is none. At a scale that is
// not whole, no pixel of a thin stroke is wholly covered: there the
// background is held against the colour the text is drawn in.
double textContrast(const QImage &image, QRect region, const QColor &text)
{
    const QColor background = QColor::fromRgb(commonest(image, region));
    const qreal ratio = image.devicePixelRatio();
    if (!qFuzzyCompare(ratio, qreal(qRound(ratio))))
        return contrastRatio(background, text);
    double strongest = 1;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), background));
    }
    return strongest;
}

QRect inPixels(QRect rect, qreal ratio)
{
    return {
        QPoint(qCeil(rect.left() * ratio), qCeil(rect.top() * ratio)),
        QPoint(qFloor((rect.right() + 1) * ratio) - 1, qFloor((rect.bottom() + 1) * ratio) - 1)};
}

struct PaletteForTest {
    explicit PaletteForTest(const QPalette &palette) { QApplication::setPalette(palette); }
    ~PaletteForTest() { QApplication::setPalette(before); }
    QPalette before = QApplication::palette();
};

} // namespace

class PreviewScreenshotsTest : public QObject {
    Q_OBJECT

private slots:
    void markedLinesStayReadable_data();
    void markedLinesStayReadable();
    void fitsTheScreen();
};

void PreviewScreenshotsTest::markedLinesStayReadable_data()
{
    QTest::addColumn<QString>("palette");
    QTest::newRow("default") << QStringLiteral("default");
    QTest::newRow("dark") << QStringLiteral("dark");
    QTest::newRow("high contrast") << QStringLiteral("high-contrast");
}

void PreviewScreenshotsTest::markedLinesStayReadable()
{
    QFETCH(QString, palette);
    if (const QString reason = unlikeTheDrawingMachine(); !reason.isEmpty())
        QSKIP(qPrintable("This machine draws the glyphs otherwise: " + reason));

    const PaletteForTest theme(testing::paletteNamed(palette));
    testing::FakeDesktopSystem system;
    auto dialog = testing::previewAfterAChange(system);
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    CodeView *view = dialog->view(dialog->tabs()->currentIndex());
    QVERIFY(view);
    const QImage image = view->viewport()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();

    // The weakest contrast of each kind of row in view, and of the gutter.
    std::map<QString, double> weakest;
    const auto record = [&](const QString &kind, double contrast) {
        const auto [at, fresh] = weakest.try_emplace(kind, contrast);
        if (!fresh)
            at->second = std::min(at->second, contrast);
    };
    for (int line = 0; line < view->lineCount(); ++line) {
        const QRect row = view->lineRect(line);
        if (!view->viewport()->rect().contains(row) || view->lineText(line).trimmed().isEmpty())
            continue;
        const PreviewLine mark = view->lines()[static_cast<std::size_t>(line)];
        const QString kind = mark.change == PreviewLine::Change::Added     ? "added"
                             : mark.change == PreviewLine::Change::Removed ? "lost"
                                                                           : "unchanged";
        record(kind,
               textContrast(image, inPixels(row, ratio), view->palette().color(QPalette::Text)));
        const QRect gutter(0, row.top(), row.left() - 4, row.height());
        record("gutter", textContrast(image, inPixels(gutter, ratio), view->colours().gutterText));
        if (mark.wizard) {
            const QPoint bar =
                inPixels(QRect(row.left() - 2, row.center().y(), 1, 1), ratio).topLeft();
            record("bar",
                   contrastRatio(image.pixelColor(bar),
                                 QColor::fromRgb(commonest(image, inPixels(gutter, ratio)))));
        }
    }
    for (const QString kind : {"added", "lost", "unchanged", "gutter", "bar"})
        QVERIFY2(weakest.count(kind), qPrintable("no " + kind + " line in view"));
    for (const auto &[kind, contrast] : weakest) {
        const double least = kind == "bar" ? MarkContrast : TextContrast;
        QVERIFY2(contrast >= least, qPrintable(QStringLiteral("%1: a contrast of %2, under %3")
                                                   .arg(kind)
                                                   .arg(contrast, 0, 'f', 2)
                                                   .arg(least)));
    }
}

void PreviewScreenshotsTest::fitsTheScreen()
{
    testing::FakeDesktopSystem system;
    auto dialog = testing::previewAfterAChange(system);
    QVERIFY(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QScreen *screen = dialog->screen();
    if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile"))) {
        // The screen is the one asked for, at its scale.
        const double scale =
            qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QVERIFY(qAbs(screen->geometry().width() * scale - 1280) <= 1);
        QVERIFY(qAbs(screen->geometry().height() * scale - 1024) <= 1);
    }
    QVERIFY2(screen->availableGeometry().contains(dialog->frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 on a screen of %3 x %4")
                            .arg(dialog->frameGeometry().width())
                            .arg(dialog->frameGeometry().height())
                            .arg(screen->availableGeometry().width())
                            .arg(screen->availableGeometry().height())));

    // Every control inside the dialog and wide or tall enough for its text.
    const auto inside = [&](QWidget *widget) {
        return dialog->rect().contains(
            QRect(widget->mapTo(dialog.get(), QPoint()), widget->size()));
    };
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isVisible())
            continue;
        QVERIFY2(inside(button), qPrintable(button->text()));
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        QVERIFY2(inside(label), qPrintable(label->text()));
        if (label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()),
                     qPrintable(label->text()));
        else
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    auto *find = dialog->findChild<QLineEdit *>(QStringLiteral("FindBox"));
    QVERIFY(find && inside(find));
    QVERIFY(find->width() > find->fontMetrics().horizontalAdvance(find->placeholderText()));
}

QTEST_MAIN(PreviewScreenshotsTest)
#include "preview_screenshots_test.moc"
