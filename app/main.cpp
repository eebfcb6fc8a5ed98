#include "check_templates_command.h"
#include "data_folder.h"
#include "desktop_platform.h"
#include "form1.h"
#include "generate_command.h"
#include "import_command.h"
#include "message_boxes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("veltrane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELTRANE_VERSION));
}

// What the command line of the window asks for.
struct WindowCommandLine {
    std::optional<int> exitAtOnce; // help, version or an error was printed
    QString answers;               // an answers file to start from, or empty
};

// Read before there is a window, so that help, version and every mistake
// need no display and say so on the console.
WindowCommandLine readWindowCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes the set-up program of a handheld device.\n\n"
        "veltrane [ANSWERS]\n"
        "    opens the wizard, filled in from an answers file (<name>.veltrane.json)\n"
        "    or from the answers read back from a project written before\n"
        "    (<name>.ebp) when one is given. Its File menu opens and saves answers\n"
        "    files (New, Open answers..., Open Recent, Save answers, Save answers\n"
        "    as..., Exit); its Help menu opens the manual (F1) and About Veltrane.\n"
        "    Answers not saved are kept as a draft a moment after every change, in\n"
        "    the user's state folder: $XDG_STATE_HOME/veltrane, by default\n"
        "    ~/.local/state/veltrane (on Windows %LOCALAPPDATA%\\veltrane).\n"
        "    Started without ANSWERS, the wizard offers the draft it left.\n"
        "veltrane generate ANSWERS [options]\n"
        "    writes the result files of an answers file without a window; see\n"
        "    veltrane generate --help.\n"
        "veltrane import PROJECT.ebp [options]\n"
        "    writes the answers read back from a project written before beside it;\n"
        "    see veltrane import --help.\n"
        "veltrane check-templates [options]\n"
        "    lists the lines of each template set that the wizard replaces, and what\n"
        "    a set lacks; see veltrane check-templates --help."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Shows this help."));
    const QCommandLineOption version({"v", "version"},
                                     QStringLiteral("Shows the version and the licence."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(
        QStringLiteral("ANSWERS"),
        QStringLiteral("An answers file, or a project written before, to start from."),
        "[ANSWERS]");

    const auto print = [](FILE *stream, const QString &text) {
        veltrane::attachToParentConsole();
        QTextStream(stream) << text;
    };
    const QString usage = QStringLiteral("Usage: veltrane [ANSWERS]; veltrane generate ANSWERS "
                                         "[options]; veltrane import PROJECT.ebp [options]; "
                                         "veltrane check-templates [options]; see veltrane "
                                         "--help.\n");
    if (!parser.parse(arguments)) {
        print(stderr, veltrane::commandLineError(parser, arguments) + QLatin1Char('\n') + usage);
        return {2, {}};
    }
    if (parser.isSet(help)) {
        print(stdout, parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                QStringLiteral("veltrane")));
        return {0, {}};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("veltrane " VELTRANE_VERSION "\n" VELTRANE_LICENCE_LINE "\n"));
        return {0, {}};
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        print(stderr, QStringLiteral("Veltrane opens one answers file at a time; it was given "
                                     "%1 names.\n")
                              .arg(positional.size()) +
                          usage);
        return {2, {}};
    }
    return {std::nullopt, positional.value(0)};
}

// The window needs a display; a build server or a remote shell has none, and
// `generate` does all a window does there. Exit code: a bad command line.
constexpr int NoDisplay = 2;
QString windowAnswers;

[[noreturn]] void windowNeedsDisplay(const QString &why)
{
    const QString example = windowAnswers.isEmpty() ? QStringLiteral("ANSWERS")
                                                    : QStringLiteral("\"%1\"").arg(windowAnswers);
    veltrane::attachToParentConsole();
    QTextStream(stderr) << "The window of Veltrane needs a display, and " << why
                        << ". Without one, veltrane generate " << example
                        << " writes the result files of an answers file; see veltrane "
                           "generate --help."
                        << Qt::endl;
    std::fflush(stderr);
    std::_Exit(NoDisplay);
}

// While the window's application starts: Qt ends the program when no display
// can be opened, with words and a core dump that help nobody.
QtMessageHandler qtMessages = nullptr;
void startingWindow(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        windowNeedsDisplay(QStringLiteral("none could be opened"));
    qtMessages(type, context, message);
}

int runWithoutWindow(int argc, char *argv[], const QStringList &arguments)
{
    veltrane::attachToParentConsole();
    QCoreApplication app(argc, argv);
    describeProgram();
    const auto platform = veltrane::createDesktopPlatform();
    if (arguments.at(1) == QLatin1String("import"))
        return veltrane::runImportCommand(arguments, *platform);
    if (arguments.at(1) == QLatin1String("check-templates"))
        return veltrane::runCheckTemplatesCommand(arguments, *platform);
    return veltrane::runGenerateCommand(arguments, *platform);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto undecodable = veltrane::undecodableArgument(argc, argv)) {
        veltrane::attachToParentConsole();
        QTextStream(stderr) << "The argument \"" << *undecodable
                            << "\" is not text in this system's encoding (UTF-8), so Veltrane "
                               "cannot tell which file or folder it names. Nothing was done: pls "
                               "give a name that is."
                            << Qt::endl;
        return 2;
    }
    // A command only as the first word: an answers file may have any name.
    const QStringList arguments = veltrane::programArguments(argc, argv);
    if (arguments.size() > 1 && (arguments.at(1) == QLatin1String("generate") ||
                                 arguments.at(1) == QLatin1String("import") ||
                                 arguments.at(1) == QLatin1String("check-templates")))
        return runWithoutWindow(argc, argv, arguments);
    const WindowCommandLine commandLine = readWindowCommandLine(arguments);
    if (commandLine.exitAtOnce)
        return *commandLine.exitAtOnce;

    windowAnswers = commandLine.answers;
#if !defined(_WIN32) && !defined(__APPLE__)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        windowNeedsDisplay(QStringLiteral("there is none here (neither DISPLAY nor "
                                          "WAYLAND_DISPLAY is set)"));
#endif
    qtMessages = qInstallMessageHandler(startingWindow);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    describeProgram();
    // The desktop entry's name: desktops match the window to its launcher
    // by it (the Wayland app id, the window's desktop file on X11).
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRANE_APP_ID));
    const auto platform = veltrane::createDesktopPlatform();
    veltrane::MessageBoxes messages;
    auto locations = veltrane::standardDataLocations(*platform);
    if (!locations) {
        messages.show({locations.error() + " Veltrane cannot start without it.",
                       veltrane::MessageIcon::Critical});
        return 1;
    }
    platform->setDataLocations(*locations);

    // The templates are put in place quietly; only a failure is worth a word.
    if (const auto ready = veltrane::ensureDataFolders(*locations); !ready)
        messages.show({ready.error().reason, veltrane::MessageIcon::Critical});

    veltrane::Form1 form(*platform, messages);
    form.show();
    if (commandLine.answers.endsWith(QStringLiteral(".ebp"), Qt::CaseInsensitive))
        form.openProject(commandLine.answers);
    else if (!commandLine.answers.isEmpty())
        form.openAnswers(commandLine.answers);
    else
        form.offerDraft();
    return app.exec();
}
