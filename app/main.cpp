#include "desktop_platform.h"
#include "form1.h"
#include "generate_command.h"
#include "message_boxes.h"
#include "result_writer.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstring>
#include <memory>

namespace {

// `veltrane generate ...`, --help and --version run without a window, so
// that they need no display.
bool runsWithoutWindow(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *word : {"generate", "-h", "--help", "-v", "--version"}) {
            if (std::strcmp(argv[i], word) == 0)
                return true;
        }
    }
    return false;
}

void describeProgram(QCoreApplication &app)
{
    app.setApplicationName(QStringLiteral("veltrane"));
    app.setApplicationVersion(QStringLiteral(VELTRANE_VERSION));
}

int runWithoutWindow(int argc, char *argv[])
{
    veltrane::attachToParentConsole();
    QCoreApplication app(argc, argv);
    describeProgram(app);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("generate")) {
        const auto platform = veltrane::createDesktopPlatform();
        return veltrane::runGenerateCommand(arguments, *platform);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes the set-up program of a handheld device.\n\n"
                       "veltrane [ANSWERS]: opens the wizard, filled in from an answers file "
                       "(<name>.veltrane.json) when one is given.\n"
                       "veltrane generate ANSWERS [options]: writes the result files without a "
                       "window; see veltrane generate --help."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("ANSWERS"),
                                 QStringLiteral("An answers file to start from."), "[ANSWERS]");
    if (!parser.parse(arguments)) {
        QTextStream(stderr) << parser.errorText() << Qt::endl;
        return 2;
    }
    if (parser.isSet(version)) {
        QTextStream(stdout) << app.applicationName() << ' ' << app.applicationVersion()
                            << Qt::endl;
        return 0;
    }
    QTextStream(stdout) << parser.helpText();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (runsWithoutWindow(argc, argv))
        return runWithoutWindow(argc, argv);

    QApplication app(argc, argv);
    describeProgram(app);
    const QStringList arguments = QApplication::arguments();
    const auto platform = veltrane::createDesktopPlatform();
    veltrane::MessageBoxes messages;

    // The templates are put in place quietly; only a failure is worth a word.
    const auto ready = veltrane::ensureDataFolders(*platform, platform->currentDrive());
    if (!ready.ok)
        messages.show({ready.error, veltrane::MessageIcon::Critical});

    veltrane::Form1 form(*platform, messages);
    form.show();
    if (arguments.size() > 2) {
        messages.show({"Veltrane opens one answers file at a time; it was given " +
                           std::to_string(arguments.size() - 1) + " names.",
                       veltrane::MessageIcon::Critical});
    } else if (arguments.size() == 2) {
        form.openAnswers(arguments.at(1));
    }
    return app.exec();
}
