#pragma once

#include "create_code.h"
#include "create_code_ending.h"
#include "fake_desktop_system.h"
#include "recording_messages.h"
#include "user_actions.h"
#include "wizard.h"

#include <utility>

namespace veltrane::testing {

// A start of the wizard on a fresh home, as the window or `generate` makes it.
struct WizardRun : UserActions {
    explicit WizardRun(FakeDesktopSystem &system)
        : UserActions(wizard, messages), system(system), wizard(system, messages)
    {
        wizard.start();
    }

    WizardState &state() { return wizard.state(); }

    // As the window runs it: a file changed by hand is asked about.
    Expected<CreateCodeReport, Failure> runCreateCode(CreateCodeRequest request = {})
    {
        if (!request.confirmReplace) {
            request.confirmReplace = [this](const HandEditedFile &file) {
                return messages.ask(handEditFact(file));
            };
        }
        return veltrane::runCreateCode(wizard, system, request);
    }

    Ending create(CreateCodeRequest request = {})
    {
        return endingOf(runCreateCode(std::move(request)));
    }

    FakeDesktopSystem &system;
    RecordingMessages messages;
    Wizard wizard;
};

} // namespace veltrane::testing
