// The figures that are measured inside one process, each beside its floor:
// the wizard's own work on the large case against the least the machine must
// do for it. The window is the real one, offscreen, driven through its
// controls; every timed step includes the repaint that follows it.
//
//   veltrane_figures_bench [Google Benchmark options]
//   veltrane_figures_bench --write-fixtures DATA_FOLDER
//       writes the large template set and runtime folder and exits
#include "answers_file.h"
#include "create_code.h"
#include "data_folder.h"
#include "fake_desktop_system.h"
#include "form1.h"
#include "large_set.h"
#include "memory_system.h"
#include "preview_dialog.h"
#include "recording_messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QSaveFile>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

using namespace veltrane;
using veltrane::testing::FakeDesktopSystem;
using veltrane::testing::RecordingMessages;

namespace {

using Clock = std::chrono::steady_clock;

// Times one step of a manual-time benchmark.
template <class Step> void timed(benchmark::State &state, Step step)
{
    const auto start = Clock::now();
    step();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
}

void settle()
{
    QCoreApplication::processEvents();
}

// A home folder whose data folder holds the large template set and runtime
// folder, made once for the whole run; its desktop opens nothing.
struct LargeHome {
    LargeHome()
    {
        (void)ensureDataFolders(system.dataLocations());
        bench::writeLargeTemplateSet(system.under(QStringLiteral("Orrisk")));
        bench::writeRuntimeFolder(system.under(QStringLiteral("Orrisk")), bench::RuntimeFiles);
    }

    FakeDesktopSystem system;
};

FakeDesktopSystem &largeHome()
{
    static LargeHome home;
    return home.system;
}

// One start of the program over the large home, as main() does it.
class Session {
public:
    Session()
    {
        form = std::make_unique<Form1>(system, messages);
        form->show();
        settle();
    }

    template <class T = QWidget> T *control(const char *name)
    {
        auto *widget = form->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // As when the item is chosen from the box's list.
    void choose(const char *box, const QString &item)
    {
        auto *combo = control<QComboBox>(box);
        const int row = combo->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row < 0)
            qFatal("%s has no item %s", box, qPrintable(item));
        combo->setCurrentIndex(row);
        emit combo->activated(row);
        settle();
    }

    void type(const char *box, const QString &text) { control<QComboBox>(box)->setEditText(text); }

    void click(const char *button)
    {
        control<QAbstractButton>(button)->click();
        settle();
    }

    void goToPage(int page)
    {
        while (pageNumber(form->state().currentPage) < page)
            click("Command1");
        while (pageNumber(form->state().currentPage) > page)
            click("Command3");
    }

    // Pages are built when first shown, and only built pages show the state:
    // a walk through them first, so that a step also fills the controls of
    // the pages not on view, as it does once the user has seen them.
    void showEveryPage()
    {
        goToPage(pageNumber(LastPage));
        goToPage(0);
    }

    void addLibrary(const QString &name)
    {
        type("Combo2", name);
        click("Command4");
    }
    void cancelLibrary(const QString &name)
    {
        type("Combo2", name);
        click("Command5");
    }
    void applyMove(const QString &name, const QString &folder)
    {
        type("Combo3", folder);
        type("Combo4", name);
        click("Command6");
    }
    void cancelMove(const QString &name)
    {
        type("Combo4", name);
        click("Command8");
    }

    FakeDesktopSystem &system = largeHome();
    RecordingMessages messages;
    std::unique_ptr<Form1> form;
};

// Sessions are costly to fill: one per entry count, kept until the
// benchmarks are done (windows must go before the application).
std::map<int, std::unique_ptr<Session>> &filledSessions()
{
    static std::map<int, std::unique_ptr<Session>> sessions;
    return sessions;
}

Session &sessionWithEntries(int entries)
{
    auto &session = filledSessions()[entries];
    if (!session) {
        session = std::make_unique<Session>();
        session->choose("Combo1", QStringLiteral("PocketPC"));
        session->goToPage(2);
        for (int i = 0; i < entries; ++i)
            session->addLibrary(bench::libraryName(i));
        session->goToPage(3);
        for (int i = 0; i < entries; ++i)
            session->applyMove(bench::movedFileName(i), bench::deviceFolder(i));
    }
    return *session;
}

// Figure 3: choosing the platform reads and splits its templates.
void loadTemplates(benchmark::State &state)
{
    Session session;
    session.showEveryPage();
    for (auto _ : state)
        timed(state, [&] { session.choose("Combo1", QStringLiteral("PocketPC")); });
}

void readTwoFiles(benchmark::State &state)
{
    const QString codeBase = largeHome().under(QStringLiteral("Orrisk/CodeBase/"));
    for (auto _ : state) {
        timed(state, [&] {
            benchmark::DoNotOptimize(bench::readAll(codeBase + QStringLiteral("SetInstalP.ebp")));
            benchmark::DoNotOptimize(bench::readAll(codeBase + QStringLiteral("SetInstalP.ebf")));
        });
    }
}

// Figure 4: ticking Add Runtime lists the runtime folder and enters what is in it.
void tickAddRuntime(benchmark::State &state)
{
    Session session;
    session.showEveryPage();
    session.choose("Combo1", QStringLiteral("PocketPC"));
    session.choose("Combo5", QStringLiteral("Arm"));
    for (auto _ : state) {
        timed(state, [&] { session.click("Check1"); });
        session.click("Check1");
    }
}

void listRuntimeFolder(benchmark::State &state)
{
    const std::filesystem::path folder =
        largeHome().under(QStringLiteral("Orrisk/PPC/Arm")).toStdString();
    for (auto _ : state) {
        timed(state, [&] {
            std::vector<std::string> names;
            for (const auto &entry : std::filesystem::directory_iterator(folder)) {
                if (entry.is_regular_file())
                    names.push_back(entry.path().filename().string());
            }
            benchmark::DoNotOptimize(names);
        });
    }
}

// Figure 5: one ADD, Apply or Cancel on a page that holds range(0) entries;
// each step is undone untimed, so the count stays.
void addLibrary(benchmark::State &state)
{
    Session &session = sessionWithEntries(static_cast<int>(state.range(0)));
    session.goToPage(2);
    for (auto _ : state) {
        timed(state, [&] { session.addLibrary(QStringLiteral("extra.dll")); });
        session.cancelLibrary(QStringLiteral("extra.dll"));
    }
}

void cancelLibrary(benchmark::State &state)
{
    Session &session = sessionWithEntries(static_cast<int>(state.range(0)));
    session.goToPage(2);
    const QString name = bench::libraryName(static_cast<int>(state.range(0)) / 2);
    for (auto _ : state) {
        timed(state, [&] { session.cancelLibrary(name); });
        session.addLibrary(name);
    }
}

void applyMove(benchmark::State &state)
{
    Session &session = sessionWithEntries(static_cast<int>(state.range(0)));
    session.goToPage(3);
    for (auto _ : state) {
        timed(state,
              [&] { session.applyMove(QStringLiteral("extra.dat"), QStringLiteral("\\Temp\\")); });
        session.cancelMove(QStringLiteral("extra.dat"));
    }
}

void cancelMove(benchmark::State &state)
{
    Session &session = sessionWithEntries(static_cast<int>(state.range(0)));
    session.goToPage(3);
    const int middle = static_cast<int>(state.range(0)) / 2;
    for (auto _ : state) {
        timed(state, [&] { session.cancelMove(bench::movedFileName(middle)); });
        session.applyMove(bench::movedFileName(middle), bench::deviceFolder(middle));
    }
}

// The wizard on the large answers, and CREATE CODE as a re-run asks for it:
// replacing, opening nothing.
struct LargeCase {
    explicit LargeCase(benchmark::State &state) : system(largeHome()), wizard(system, messages)
    {
        wizard.start();
        const QString answers = system.under(QStringLiteral("large.veltrane.json"));
        bench::writeLargeAnswers(answers);
        const auto read = readAnswersFile(FilePath(answers));
        if (!replayAnswers(wizard, system, *read).complete())
            state.SkipWithError("the answers do not apply");
        request.handEdits = HandEdits::Replace;
        request.open = false;
    }

    FakeDesktopSystem &system;
    RecordingMessages messages;
    Wizard wizard;
    CreateCodeRequest request;
};

// Figure 2, inside the process: CREATE CODE on the large answers, from the
// assembly to the files and the answers file beside them, against reading the
// template bytes and writing them with QSaveFile into the same folder. Runs
// that would write the same bytes again write nothing, so each run has a
// licence of its own: the form file and the answers file are written.
void createCodeFigure(benchmark::State &state)
{
    LargeCase large(state);
    auto &system = large.system;
    Wizard &wizard = large.wizard;
    const CreateCodeRequest &request = large.request;
    int run = 0;
    for (auto _ : state) {
        wizard.state().licenceText = "Free to use, run " + std::to_string(++run) + ".";
        timed(state, [&] {
            if (!runCreateCode(wizard, system, request))
                state.SkipWithError("CREATE CODE wrote nothing");
        });
    }
}

// Figure 6: opening the preview on the large case after a first CREATE CODE
// and a change of the licence, up to the dialog's first paint, against its
// own floor: the same files made in memory and compared with the disk
// (previewCreateCode alone, no dialog), in the same state.
template <class Step> void afterACreateCode(benchmark::State &state, Step step)
{
    LargeCase large(state);
    if (!runCreateCode(large.wizard, large.system, large.request))
        state.SkipWithError("CREATE CODE wrote nothing");
    int run = 0;
    for (auto _ : state) {
        large.wizard.state().licenceText = "Previewed, run " + std::to_string(++run) + ".";
        step(large);
    }
}

void openPreview(benchmark::State &state)
{
    afterACreateCode(state, [&](LargeCase &large) {
        // Closed, and so destroyed, after the clock stops: this is its opening.
        std::unique_ptr<PreviewDialog> dialog;
        timed(state, [&] {
            auto files = previewCreateCode(large.wizard, large.system, large.request);
            if (!files) {
                state.SkipWithError("no preview");
                return;
            }
            dialog = std::make_unique<PreviewDialog>(
                std::move(*files),
                [&](std::string_view bytes) { return large.system.fromCodePage(bytes); });
            dialog->show();
            dialog->repaint();
        });
    });
}

void previewFiles(benchmark::State &state)
{
    afterACreateCode(state, [&](LargeCase &large) {
        std::optional<std::vector<PreviewFile>> kept;
        timed(state, [&] {
            auto files = previewCreateCode(large.wizard, large.system, large.request);
            if (!files) {
                state.SkipWithError("no preview");
                return;
            }
            kept = std::move(*files);
        });
    });
}

void copyTemplateBytes(benchmark::State &state)
{
    auto &system = largeHome();
    const QString codeBase = system.under(QStringLiteral("Orrisk/CodeBase/SetInstalP"));
    const QString result = system.under(QStringLiteral("Orrisk/CodeResult/Demo"));
    for (auto _ : state) {
        timed(state, [&] {
            for (const char *suffix : {".ebp", ".ebf", ".vbw"}) {
                QSaveFile file(result + QLatin1String(suffix));
                const QByteArray bytes = bench::readAll(codeBase + QLatin1String(suffix));
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
                    !file.commit())
                    state.SkipWithError("cannot write the copy");
            }
        });
    }
}

void registerFigures()
{
    const auto add = [](const char *name, void (*function)(benchmark::State &)) {
        return benchmark::RegisterBenchmark(name, function)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    };
    add("fig2/create_code", createCodeFigure);
    add("fig2/copy_template_bytes", copyTemplateBytes);
    add("fig6/open_preview", openPreview);
    add("fig6/preview_files", previewFiles);
    add("fig3/load_templates", loadTemplates);
    add("fig3/read_two_files", readTwoFiles);
    add("fig4/tick_add_runtime", tickAddRuntime);
    add("fig4/list_runtime_folder", listRuntimeFolder);
    for (auto *figure :
         {add("fig5/add_library", addLibrary), add("fig5/cancel_library", cancelLibrary),
          add("fig5/apply_move", applyMove), add("fig5/cancel_move", cancelMove)})
        figure->Arg(1000)->Arg(10000);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-fixtures") == 0) {
        QCoreApplication app(argc, argv);
        const QString dataFolder = QString::fromLocal8Bit(argv[2]);
        bench::writeLargeTemplateSet(dataFolder);
        bench::writeRuntimeFolder(dataFolder, bench::RuntimeFiles);
        bench::writeLargeAnswers(QDir(dataFolder).filePath(QStringLiteral("Demo.veltrane.json")));
        return 0;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerFigures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    filledSessions().clear();
    return 0;
}
