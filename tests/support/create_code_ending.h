#pragma once

#include "create_code.h"
#include "messages.h"
#include "wizard.h"

#include <ostream>

namespace veltrane::testing {

// How a CREATE CODE ended, in one word for tables.
enum class Ending { Written, UpToDate, OutOfDate, Refused, Disk, Busy, HandEdited, Unfinished };

inline Ending endingOf(const Expected<CreateCodeReport, Failure> &result)
{
    if (result) {
        switch (result->kind) {
        case CreateCodeReport::Kind::Written:
            return Ending::Written;
        case CreateCodeReport::Kind::UpToDate:
            return Ending::UpToDate;
        case CreateCodeReport::Kind::OutOfDate:
            return Ending::OutOfDate;
        }
    }
    switch (result.error().kind) {
    case Failure::Kind::Refused:
        return Ending::Refused;
    case Failure::Kind::Disk:
        return Ending::Disk;
    case Failure::Kind::Busy:
        return Ending::Busy;
    case Failure::Kind::HandEdited:
        return Ending::HandEdited;
    case Failure::Kind::Unfinished:
        break;
    }
    return Ending::Unfinished;
}

// CREATE CODE as the window runs it, opening nothing: what went wrong is
// shown. True when it wrote the files or found them up to date.
inline bool createCodeShowingFailure(Wizard &wizard, DesktopSystem &system, MessageSink &messages)
{
    CreateCodeRequest request;
    request.open = false;
    const auto report = runCreateCode(wizard, system, request);
    if (!report)
        messages.show({report.error().reason, MessageIcon::Critical});
    return report.has_value();
}

inline std::ostream &operator<<(std::ostream &os, Ending ending)
{
    const char *const names[] = {"Written", "UpToDate", "OutOfDate",  "Refused",
                                 "Disk",    "Busy",     "HandEdited", "Unfinished"};
    return os << names[static_cast<int>(ending)];
}

} // namespace veltrane::testing
