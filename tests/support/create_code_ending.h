#pragma once

#include "create_code.h"

#include <ostream>

namespace veltrane::testing {

// How a CREATE CODE ended, in one word for tables.
enum class Ending { Written, UpToDate, OutOfDate, Refused, Busy, HandEdited, Unfinished };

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
    case Failure::Kind::Busy:
        return Ending::Busy;
    case Failure::Kind::HandEdited:
        return Ending::HandEdited;
    case Failure::Kind::Unfinished:
        break;
    }
    return Ending::Unfinished;
}

inline std::ostream &operator<<(std::ostream &os, Ending ending)
{
    const char *const names[] = {"Written", "UpToDate",   "OutOfDate", "Refused",
                                 "Busy",    "HandEdited", "Unfinished"};
    return os << names[static_cast<int>(ending)];
}

} // namespace veltrane::testing
