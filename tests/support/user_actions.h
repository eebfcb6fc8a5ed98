#pragma once

#include "wizard.h"

#include <string>

namespace veltrane::testing {

// What a user does on the pages: puts a text into a box and presses the
// button or makes the choice, so that the reaction reads the box as it is.
class UserActions {
public:
    void choosePlatform(const std::string &name)
    {
        wizard_.state().platformText = name;
        wizard_.Combo1_Click();
    }

    void chooseProcessor(const std::string &name)
    {
        wizard_.state().processorText = name;
        wizard_.Combo5_Click();
    }

    void addLibrary(const std::string &name)
    {
        wizard_.state().libraryText = name;
        wizard_.Command4_Click();
    }

    void applyMove(const std::string &file, const std::string &folder)
    {
        wizard_.state().fileNameText = file;
        wizard_.state().deviceFolderText = folder;
        wizard_.Command6_Click();
    }

    void tickRuntime(bool ticked = true)
    {
        wizard_.state().addRuntime = ticked;
        wizard_.Check1_Click();
    }

protected:
    // The wizard may be a member of the class that derives from this one,
    // not yet made: it is only kept here.
    explicit UserActions(Wizard &wizard) : wizard_(wizard) {}

private:
    Wizard &wizard_;
};

} // namespace veltrane::testing
