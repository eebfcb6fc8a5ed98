#pragma once

#include "messages.h"
#include "wizard.h"

#include <string>

namespace veltrane::testing {

// What a user does on the pages: puts a text into a box and presses the
// button or makes the choice, so that the reaction reads the box as it is.
// A refusal is shown, as the window shows it, and given back.
class UserActions {
public:
    Outcome choosePlatform(const std::string &name)
    {
        wizard_.state().platformText = name;
        return shown(wizard_.choosePlatform());
    }

    void chooseProcessor(const std::string &name)
    {
        wizard_.state().processorText = name;
        wizard_.chooseProcessor();
    }

    // Page 0's two choices, as most runs begin.
    Outcome chooseTarget(const std::string &system, const std::string &processor)
    {
        const Outcome chosen = choosePlatform(system);
        chooseProcessor(processor);
        return chosen;
    }

    Outcome addLibrary(const std::string &name)
    {
        wizard_.state().libraryText = name;
        return shown(wizard_.addLibrary());
    }

    // Cancel on page 2, of the entry chosen from the list or of a typed name.
    Outcome cancelLibrary(const std::string &text, std::optional<std::size_t> chosen = {})
    {
        wizard_.state().libraryText = text;
        wizard_.state().chosenLibrary = chosen;
        return shown(wizard_.cancelLibrary());
    }

    Outcome applyMove(const std::string &file, const std::string &folder)
    {
        wizard_.state().fileNameText = file;
        wizard_.state().deviceFolderText = folder;
        return shown(wizard_.applyMove());
    }

    Outcome cancelFile(const std::string &text)
    {
        wizard_.state().fileNameText = text;
        return shown(wizard_.cancelMove());
    }

    void tickRuntime(bool ticked = true)
    {
        wizard_.state().addRuntime = ticked;
        wizard_.applyRuntimeTick();
    }

    Outcome typeExtension(const std::string &text)
    {
        wizard_.state().extension = text;
        return shown(wizard_.checkExtension());
    }

protected:
    // The wizard may be a member of the class that derives from this one,
    // not yet made: it is only kept here.
    UserActions(Wizard &wizard, MessageSink &messages) : wizard_(wizard), messages_(messages) {}

private:
    Outcome shown(Outcome outcome)
    {
        if (!outcome)
            messages_.show(outcome.error());
        return outcome;
    }

    Wizard &wizard_;
    MessageSink &messages_;
};

} // namespace veltrane::testing
