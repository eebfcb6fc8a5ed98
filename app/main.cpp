#include "desktop_platform.h"
#include "form1.h"
#include "message_boxes.h"
#include "result_writer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const auto platform = veltrane::createDesktopPlatform();
    veltrane::MessageBoxes messages;

    // The templates are put in place quietly; only a failure is worth a word.
    const auto ready = veltrane::ensureDataFolders(*platform, platform->currentDrive());
    if (!ready.ok)
        messages.show({ready.error, veltrane::MessageIcon::Critical});

    veltrane::Form1 form(*platform, messages);
    form.show();
    return app.exec();
}
