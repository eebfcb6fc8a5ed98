#pragma once

#include "create_code.h"
#include "create_code_ending.h"
#include "fake_desktop_platform.h"
#include "recording_messages.h"
#include "user_actions.h"
#include "wizard.h"

#include <utility>

namespace veltrane::testing {

// A start of the wizard on a fresh home, as the window or `generate` makes it.
struct WizardRun : UserActions {
    explicit WizardRun(FakeDesktopPlatform &platform)
        : UserActions(wizard, messages), platform(platform), wizard(platform, messages)
    {
        wizard.start();
    }

    WizardState &state() { return wizard.state(); }

    // As the window runs it: a file changed by hand is asked about.
    Expected<CreateCodeReport, Failure> createCode(CreateCodeRequest request = {})
    {
        if (!request.confirmReplace) {
            request.confirmReplace = [this](const HandEditedFile &file) {
                return messages.ask(handEditFact(file));
            };
        }
        return runCreateCode(wizard, platform, request);
    }

    Ending create(CreateCodeRequest request = {})
    {
        return endingOf(createCode(std::move(request)));
    }

    FakeDesktopPlatform &platform;
    RecordingMessages messages;
    Wizard wizard;
};

} // namespace veltrane::testing
