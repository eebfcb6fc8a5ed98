// Walks the wizard with one fixed set of answers on the system's own
// platform and writes the result files, as CREATE CODE does: the work drive
// is the current drive on Windows and the home folder elsewhere, the runtime
// folder C:\Orrisk\PPC\Arm\ (~/Orrisk/PPC/Arm off Windows). scripts/test-windows
// runs it on both systems and compares the files byte for byte. Not a test.
#include "desktop_platform.h"
#include "messages.h"
#include "result_writer.h"
#include "wizard.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

class FailOnMessage : public veltrane::MessageSink {
public:
    void show(const veltrane::Message &message) override
    {
        std::fprintf(stderr, "message: %s\n", message.text.c_str());
        shown = true;
    }
    bool shown = false;
};

} // namespace

int main(int argc, char *argv[])
{
    using namespace veltrane;
    QCoreApplication app(argc, argv);
    attachToParentConsole();
    const auto platform = createDesktopPlatform();
    FailOnMessage messages;
    const auto text = [&](const char *utf8) { return platform->toCodePage(utf8).bytes; };

    const auto ready = ensureDataFolders(*platform, platform->currentDrive());
    if (!ready.ok) {
        std::fprintf(stderr, "%s\n", ready.error.c_str());
        return 1;
    }
    Wizard wizard(*platform, messages);
    auto &state = wizard.state();
    wizard.Form_Load();
    state.platformText = "PocketPC";
    wizard.Combo1_Click();
    state.processorText = "Arm";
    wizard.Combo5_Click();
    state.programName = text("Café Demo");
    state.licenceText = text("Licence – “as is”, 5 €\r\n© the author");
    for (const char *library : {"mylib.dll", "Grafik-Ü.ocx"}) {
        state.libraryText = text(library);
        wizard.Command4_Click();
    }
    state.fileNameText = text("data – 1.txt");
    state.deviceFolderText = text("\\My Documents\\");
    wizard.Command6_Click();
    state.addRuntime = true;
    wizard.Check1_Click();

    const auto files = wizard.Command7_Click();
    if (!files || messages.shown)
        return 1;
    const auto written = WriteResultFiles(*platform, *files);
    if (!written.ok) {
        std::fprintf(stderr, "%s\n", written.error.c_str());
        return 1;
    }
    std::printf("%s\n", platform->displayPath(files->resultFolder).c_str());
    return 0;
}
