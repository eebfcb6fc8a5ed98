// Renders each of the five pages of the real window to <folder>/page0.png ..
// page4.png, walking them with NEXT the way a user does. Used by
// scripts/screenshots; not a test.
#include "fake_desktop_platform.h"
#include "form1.h"
#include "memory_platform.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "cannot create " << folder.path() << "\n";
        return 1;
    }

    veltrane::testing::FakeDesktopPlatform platform;
    veltrane::testing::RecordingMessages messages;
    veltrane::Form1 form(platform, messages);
    form.show();
    QApplication::processEvents();

    auto *next = form.findChild<QPushButton *>(QStringLiteral("Command1"));
    for (int page = 0; page < 5; ++page) {
        if (page > 0)
            next->click();
        QApplication::processEvents();
        const QString file = folder.filePath(QStringLiteral("page%1.png").arg(page));
        if (!form.grab().save(file)) {
            QTextStream(stderr) << "cannot write " << file << "\n";
            return 1;
        }
    }
    if (!messages.shown.empty()) {
        QTextStream(stderr) << "the window showed a message: "
                            << QString::fromStdString(messages.shown.front().text) << "\n";
        return 1;
    }
    return 0;
}
