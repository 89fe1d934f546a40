// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::calendar {

// The system's time zone: TZ when it names a zone, else the machine's setting;
// "UTC" when neither can be read.
std::string systemTimeZone();

// Whether the zone database knows the name ("Asia/Shanghai", "UTC" …).
bool isKnownTimeZone(const std::string& name);

// The zone's offset from UTC at the moment, in seconds, summer time included;
// nothing for an unknown zone.
std::optional<int> utcOffsetSeconds(std::int64_t epochMs, const std::string& zone);

// The wall-clock time of a moment in a time zone, for the journal.
struct LocalTime
{
    std::string iso8601;  // "2024-02-10T12:00:00+08:00"
    std::string timeZone; // IANA name, "Asia/Shanghai"
};

// An unknown zone name is read as the system's zone.
LocalTime localTimeAt(std::int64_t epochMilliseconds, const std::string& timeZone);

// A moment as a reader writes it: "YYYY-MM-DD HH:MM[:SS]" (a "T" may stand for
// the blank), with an optional UTC offset "+08:00", "-0530" or "Z"; without one
// the wall-clock time is read in `timeZone`. A time that the zone skips (the
// hour of a change to summer time) is refused; one that it repeats is the
// earlier of the two. The moment in milliseconds since 1970 UTC, or why the
// text is not one (in Chinese).
Result<std::int64_t> parseMoment(std::string_view text, const std::string& timeZone);

} // namespace lumora::calendar
