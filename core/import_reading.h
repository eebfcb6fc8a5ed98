#pragma once

#include "system.h"
#include "text.h"
#include "user_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace veltrane {

// What the steps of reading a project back share: how a message names a line
// and shows a line or a name of the project's, and how a refusal that the
// user settles ends.

// How a refusal that the user is to settle ends; the window and the command
// line each add how to give the choice.
inline constexpr TextSource ChooseThePlatform =
    VELTRANE_TR("Import", "Choose the platform it was written for.");
inline constexpr TextSource ChooseTheProcessor =
    VELTRANE_TR("Import", "Choose the processor whose runtime it is.");

inline constexpr std::size_t ShownDifferences = 3;

// "Demo.ebf, line 12"
inline UserText lineOf(const std::string &file, std::size_t index)
{
    return VELTRANE_TR("Import", "%1, line %2").arg(file).arg(index + 1);
}

class Reader {
public:
    explicit Reader(System &system) : system_(system) {}
    // A line of a file, as a message quotes it.
    std::string shown(std::string_view line) const
    {
        return quotedInMessage(system_.fromCodePage(std::string(line)));
    }
    std::string text(const std::string &bytes) const { return system_.fromCodePage(bytes); }
    // A name of the file, as a message shows it: a character that shows
    // nothing is written by its code.
    std::string name(const std::string &bytes) const
    {
        return system_.visibleName(system_.fromCodePage(bytes));
    }
    std::string quotedName(const std::string &bytes) const { return quotedInMessage(name(bytes)); }
    System &system() const { return system_; }

private:
    System &system_;
};

} // namespace veltrane
