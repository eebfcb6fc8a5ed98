/*
 * Builds a started wizard for tests over an in-memory file system, and records the messages it
 * shows. WizardHarness hands the wizard and the recorder to UserActions. It reads notices out of
 * the wizard's state and puts template files into the memory system under one stem.
 */
#pragma once

#include "memory_system.h"
#include "printers.h"
#include "recording_messages.h"
#include "user_actions.h"
#include "wizard.h"

#include <gtest/gtest.h>

namespace veltrane::testing {

// A wizard after start-up, on templates held in memory.
struct WizardHarness : UserActions {
    WizardHarness() : UserActions(wizard, messages), wizard(system, messages) { wizard.start(); }

    WizardState &state() { return wizard.state(); }

    // What the notice of the subject says now; empty when none stands.
    std::string notice(NoticeSubject subject)
    {
        const Notice *standing = state().notices.find(subject);
        return standing ? standing->text.english() : std::string();
    }

    // Writes the .ebp, .ebf and .vbw files of one stem. For example, stem "Demo" gives
    // ~\Orrisk\CodeBase\Demo.ebp and its two siblings.
    void putTemplates(const std::string &stem, const std::string &project, const std::string &form,
                      const std::string &workspace = "[Workspace]\r\n")
    {
        const std::string base = "~\\Orrisk\\CodeBase\\" + stem;
        system.files[base + ".ebp"] = project;
        system.files[base + ".ebf"] = form;
        system.files[base + ".vbw"] = workspace;
    }

    MemorySystem system;
    RecordingMessages messages;
    // Declared after system and messages because members are built in declaration order, and the
    // wizard's constructor takes both.
    Wizard wizard;
};

class WizardTest : public ::testing::Test, public WizardHarness {};

inline const std::string ProjectTemplate =
    "Type=Exe\r\nForm=Setup.ebf\r\nTitle=\"Setup\"\r\nExeName32=\"Setup.vb\"\r\n";
inline const std::string FormTemplate =
    "Begin Form\r\nTesto = \"Licence as shipped\"\r\nExt = \"nsb\"\r\n"
    "File1.Open IntPath & \"Setup.lnk\", fsModeInput\r\n"
    "File1.Open IntPath & \"Setup.lnk\", fsModeOutput\r\nSub Form_Load()\r\n"
    "App.End\r\nEnd Sub\r\n";

} // namespace veltrane::testing
