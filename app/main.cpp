#include "check_templates_command.h"
#include "command_line.h"
#include "data_folder.h"
#include "desktop_system.h"
#include "form1.h"
#include "generate_command.h"
#include "import_command.h"
#include "language.h"
#include "message_boxes.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// The program's own words, before a command or the window takes over.
struct Program {
    Q_DECLARE_TR_FUNCTIONS(Program)
};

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
    // Each command with what it does, its words indented under it.
    const auto command = [](const char *line, const QString &what) {
        return QLatin1String(line) + QLatin1Char('\n') + what + QLatin1Char('\n');
    };
    QString description = Program::tr("Writes the set-up program of a handheld device.") +
                          QStringLiteral("\n\n");
    description += command(
        "veltrane [ANSWERS]",
        Program::tr("    opens the wizard, filled in from an answers file (<name>.veltrane.json)\n"
                    "    or from the answers read back from a project written before\n"
                    "    (<name>.ebp) when one is given. Its File menu opens and saves answers\n"
                    "    files (New, Open answers..., Open Recent, Save answers, Save answers\n"
                    "    as..., Exit); its Help menu opens the manual (F1) and About Veltrane.\n"
                    "    Answers not saved are kept as a draft a moment after every change, in\n"
                    "    the user's state folder: %1, by default\n"
                    "    %2 (on Windows %3).\n"
                    "    Started without ANSWERS, the wizard offers the draft it left.")
            .arg(QStringLiteral("$XDG_STATE_HOME/veltrane"),
                 QStringLiteral("~/.local/state/veltrane"),
                 QStringLiteral("%LOCALAPPDATA%\\veltrane")));
    description += command("veltrane generate ANSWERS [options]",
                           Program::tr("    writes the result files of an answers file without a "
                                       "window; see\n    %1.")
                               .arg(QStringLiteral("veltrane generate --help")));
    description += command("veltrane import PROJECT.ebp [options]",
                           Program::tr("    writes the answers read back from a project written "
                                       "before beside it;\n    see %1.")
                               .arg(QStringLiteral("veltrane import --help")));
    description += Program::tr("veltrane check-templates [options]\n"
                               "    lists the lines of each template set that the wizard "
                               "replaces, and what\n    a set lacks; see %1.")
                       .arg(QStringLiteral("veltrane check-templates --help"));
    veltrane::CommandLineParser parser(description, Program::tr("Shows this help."));
    const QCommandLineOption version({"v", "version"},
                                     Program::tr("Shows the version and the licence."));
    parser.addOptions({version});
    parser.addPositionalArgument(
        QStringLiteral("ANSWERS"),
        Program::tr("An answers file, or a project written before, to start from."), "[ANSWERS]");

    const auto print = [](FILE *stream, const QString &text) {
        veltrane::attachToParentConsole();
        QTextStream(stream) << text;
    };
    const QString usage =
        veltrane::usageLine(QStringLiteral("veltrane [ANSWERS]; veltrane generate ANSWERS "
                                           "[options]; veltrane import PROJECT.ebp [options]; "
                                           "veltrane check-templates [options]"),
                            QStringLiteral("veltrane --help")) +
        QLatin1Char('\n');
    if (const auto mistake = parser.parse(arguments)) {
        print(stderr, *mistake + QLatin1Char('\n') + usage);
        return {2, {}};
    }
    if (parser.helpAsked()) {
        print(stdout, parser.help(QStringLiteral("veltrane [options] [ANSWERS]")));
        return {0, {}};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("veltrane " VELTRANE_VERSION "\n") +
                          Program::tr("Released under the %1 licence.")
                              .arg(QStringLiteral(VELTRANE_LICENSE)) +
                          QLatin1Char('\n'));
        return {0, {}};
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        print(stderr, Program::tr("Veltrane opens one answers file at a time; it was given %1 "
                                  "names.")
                              .arg(positional.size()) +
                          QLatin1Char('\n') + usage);
        return {2, {}};
    }
    return {std::nullopt, positional.value(0)};
}

// The window needs a display; a build server or a remote shell has none, and
// `generate` does all a window does there. Exit code: a bad command line.
constexpr int NoDisplay = 2;
QString windowAnswers;

const char *const NoDisplayHere = QT_TRANSLATE_NOOP(
    "Program", "The window of Veltrane needs a display, and there is none here (neither DISPLAY "
               "nor WAYLAND_DISPLAY is set). Without one, %1 writes the result files of an "
               "answers file; see %2.");
const char *const NoDisplayOpened =
    QT_TRANSLATE_NOOP("Program", "The window of Veltrane needs a display, and none could be "
                                 "opened. Without one, %1 writes the result files of an answers "
                                 "file; see %2.");

// Says so in the words given, which are the language's where it is known.
[[noreturn]] void windowNeedsDisplay(const QString &words)
{
    const QString example = QStringLiteral("veltrane generate ") +
                            (windowAnswers.isEmpty() ? QStringLiteral("ANSWERS")
                                                     : QStringLiteral("\"%1\"").arg(windowAnswers));
    veltrane::attachToParentConsole();
    QTextStream(stderr) << words.arg(example, QStringLiteral("veltrane generate --help"))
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
        windowNeedsDisplay(veltrane::translatedBeforeInstalling("Program", NoDisplayOpened));
    qtMessages(type, context, message);
}

int runWithoutWindow(int argc, char *argv[], const QStringList &arguments)
{
    veltrane::attachToParentConsole();
    QCoreApplication app(argc, argv);
    veltrane::useLanguage();
    describeProgram();
    const auto system = veltrane::createDesktopSystem();
    if (arguments.at(1) == QLatin1String("import"))
        return veltrane::runImportCommand(arguments, *system);
    if (arguments.at(1) == QLatin1String("check-templates"))
        return veltrane::runCheckTemplatesCommand(arguments, *system);
    return veltrane::runGenerateCommand(arguments, *system);
}

} // namespace

int main(int argc, char *argv[])
{
    if (const auto undecodable = veltrane::undecodableArgument(argc, argv)) {
        QCoreApplication app(argc, argv);
        veltrane::useLanguage();
        veltrane::attachToParentConsole();
        QTextStream(stderr) << Program::tr("The argument \"%1\" is not text in this system's "
                                           "encoding (UTF-8), so Veltrane cannot tell which file "
                                           "or folder it names. Nothing was done: pls give a name "
                                           "that is.")
                                   .arg(*undecodable)
                            << Qt::endl;
        return 2;
    }
    // A command only as the first word: an answers file may have any name.
    const QStringList arguments = veltrane::programArguments(argc, argv);
    if (arguments.size() > 1 && (arguments.at(1) == QLatin1String("generate") ||
                                 arguments.at(1) == QLatin1String("import") ||
                                 arguments.at(1) == QLatin1String("check-templates")))
        return runWithoutWindow(argc, argv, arguments);
    // The command line is read in the user's language by an application of
    // its own, made only when there is one to read.
    WindowCommandLine commandLine;
    if (arguments.size() > 1) {
        QCoreApplication reading(argc, argv);
        veltrane::useLanguage();
        commandLine = readWindowCommandLine(arguments);
    }
    if (commandLine.exitAtOnce)
        return *commandLine.exitAtOnce;

    windowAnswers = commandLine.answers;
#if !defined(_WIN32) && !defined(__APPLE__)
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QCoreApplication saying(argc, argv);
        veltrane::useLanguage();
        windowNeedsDisplay(QCoreApplication::translate("Program", NoDisplayHere));
    }
#endif
    qtMessages = qInstallMessageHandler(startingWindow);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessages);
    const bool translated = !veltrane::useLanguage().isEmpty();
    describeProgram();
    // The desktop entry's name: desktops match the window to its launcher
    // by it (the Wayland app id, the window's desktop file on X11).
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRANE_APP_ID));
    const auto system = veltrane::createDesktopSystem();
    veltrane::MessageBoxes messages;
    auto locations = veltrane::standardDataLocations(*system);
    if (!locations) {
        messages.show({locations.error() + veltrane::UserText::verbatim(" ") +
                           VELTRANE_TR("Program", "Veltrane cannot start without it."),
                       veltrane::MessageIcon::Critical});
        return 1;
    }
    system->setDataLocations(*locations);

    // The templates are put in place quietly; only a failure is worth a word.
    if (const auto ready = veltrane::ensureDataFolders(*locations); !ready)
        messages.show({ready.error().reason, veltrane::MessageIcon::Critical});

    veltrane::Form1 form(*system, messages);
    // The form's pages fit their English texts; in another language the
    // window takes the room of its longest texts before it shows, rather than
    // grow under the user's hand at NEXT.
    if (translated)
        form.buildEveryPage();
    form.show();
    if (commandLine.answers.endsWith(QStringLiteral(".ebp"), Qt::CaseInsensitive))
        form.openProject(commandLine.answers);
    else if (!commandLine.answers.isEmpty())
        form.openAnswers(commandLine.answers);
    else
        form.offerDraft();
    return app.exec();
}
