#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "core/WallClock.hpp"

namespace Zyvo::Portal::Xapi {

// ISO 8601 time stamp of a statement: local time with its offset from UTC, milliseconds,
// e.g. "2024-03-05T14:07:09.120+01:00"; an offset of zero is written "Z".
std::string FormatTimestamp(WallClock::TimePoint utc, std::chrono::minutes offset);
// The wall clock's current local time in that form.
std::string NowTimestamp(const WallClock& clock = WallClock::System());
// Whether the text is an ISO 8601 date-time of the form above (fraction and offset optional).
bool IsTimestamp(std::string_view text);

}  // namespace Zyvo::Portal::Xapi
