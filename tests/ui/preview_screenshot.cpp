// Renders the preview of CREATE CODE after a change of the answers, at the
// size it opens at on this screen, in a palette:
//   veltrane_preview_screenshot <file.png> default|dark|high-contrast
// Used by scripts/screenshots, also at a scale factor of 2; not a test.
#include "fake_desktop_system.h"
#include "preview_dialog.h"
#include "preview_pictures.h"

#include <QApplication>
#include <QStyle>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList names{"default", "dark", "high-contrast"};
    if (argc != 3 || !names.contains(QString::fromLocal8Bit(argv[2]))) {
        QTextStream(stderr) << "usage: " << argv[0] << " <file.png> " << names.join('|') << "\n";
        return 2;
    }
    QApplication::setPalette(veltrane::testing::paletteNamed(QString::fromLocal8Bit(argv[2])));
    veltrane::testing::FakeDesktopSystem system;
    auto dialog = veltrane::testing::previewAfterAChange(system);
    if (!dialog) {
        QTextStream(stderr) << "cannot make the preview\n";
        return 1;
    }
    dialog->show();
    QApplication::processEvents();
    const QString file = QString::fromLocal8Bit(argv[1]);
    if (!dialog->grab().save(file)) {
        QTextStream(stderr) << "cannot write " << file << "\n";
        return 1;
    }
    return 0;
}
