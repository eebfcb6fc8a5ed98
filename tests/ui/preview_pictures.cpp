/*
 * Builds the scene that the preview screenshot tool and the screenshot tests draw: a preview
 * dialog reached through a real first CREATE CODE and then further answers, plus the palettes it
 * is drawn in. previewAfterAChange drives a Wizard through UserActions on the given DesktopSystem.
 * It writes once, changes the answers, then previews, so the dialog shows differences against
 * files already written. paletteNamed maps a name to one of the palettes here or to the style's
 * standard one. A failing step yields nullptr rather than a half-built dialog.
 */
#include "preview_pictures.h"

#include "create_code.h"
#include "data_folder.h"
#include "desktop_system.h"
#include "preview_dialog.h"
#include "recording_messages.h"
#include "user_actions.h"
#include "wizard.h"

#include <QApplication>
#include <QStyle>

namespace veltrane::testing {

namespace {

// Bundles the user actions with the wizard and the messages it reports to; messages is declared
// before wizard so it is constructed before the wizard is given it.
struct Run : UserActions {
    explicit Run(DesktopSystem &system) : UserActions(wizard, messages), wizard(system, messages)
    {
        // The wizard is started here, so every action the caller takes applies to a running
        // wizard.
        wizard.start();
    }
    RecordingMessages messages;
    Wizard wizard;
};

} // namespace

std::unique_ptr<PreviewDialog> previewAfterAChange(DesktopSystem &system)
{
    // No dialog is made when the data folders cannot be set up.
    if (!ensureDataFolders(system.dataLocations()))
        return nullptr;
    Run run(system);
    run.choosePlatform("PocketPC");
    run.chooseProcessor("Arm");
    run.wizard.state().programName = "Demo";
    run.addLibrary("mylib.dll");
    run.applyMove("readme.txt", "\\Temp\\");
    CreateCodeRequest request;
    // The same request, with open off, serves both the first write and the later preview.
    request.open = false;
    if (!runCreateCode(run.wizard, system, request))
        return nullptr;
    // These answers, changed after the first write, are what the preview then shows as differences
    // from the files on disk.
    run.addLibrary("Demo Tools.dll");
    run.wizard.state().licenceText = "Free for our customers.\r\nNo warranty.";
    auto files = previewCreateCode(run.wizard, system, request);
    if (!files)
        return nullptr;
    // The decoder captures system by reference, so system must outlive the returned dialog.
    return std::make_unique<PreviewDialog>(std::move(*files), [&system](std::string_view bytes) {
        return system.fromCodePage(bytes);
    });
}

QPalette darkPalette()
{
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    const QColor light(230, 230, 230);
    palette.setColor(QPalette::Window, QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, light);
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    palette.setColor(QPalette::Text, light);
    palette.setColor(QPalette::Button, QColor(53, 53, 53));
    palette.setColor(QPalette::ButtonText, light);
    palette.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
    palette.setColor(QPalette::ToolTipText, light);
    palette.setColor(QPalette::PlaceholderText, QColor(230, 230, 230, 128));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(100, 170, 255));
    // Disabled text roles are greyed so that disabled controls differ from enabled ones on the
    // dark background.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(140, 140, 140));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(140, 140, 140));
    return palette;
}

QPalette highContrastPalette()
{
    QPalette palette(Qt::white, Qt::black);
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase,
                            QPalette::Button, QPalette::ToolTipBase})
        palette.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                            QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(255, 255, 255, 160));
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, QColor(255, 255, 0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(63, 242, 63));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(63, 242, 63));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(63, 242, 63));
    return palette;
}

QPalette paletteNamed(const QString &name)
{
    if (name == QLatin1String("dark"))
        return darkPalette();
    if (name == QLatin1String("high-contrast"))
        return highContrastPalette();
    if (name == QLatin1String("default"))
        return QApplication::style()->standardPalette();
    // An unknown name returns the application's current palette, so setting it changes nothing.
    return QApplication::palette();
}

} // namespace veltrane::testing
