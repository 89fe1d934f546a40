// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace lumora::calendar {

// The Chinese calendar reckons in Beijing time: UTC+8 all year, without the
// summer time that China kept in some years.
constexpr std::int64_t kBeijingOffsetMs = 8 * 3600 * 1000;
constexpr std::int64_t kDayMs = 24 * 3600 * 1000;

// A date of the Gregorian calendar.
struct CivilDate
{
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CivilDate&) const = default;
};

// A wall-clock time in Beijing.
struct BeijingTime
{
    CivilDate date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    bool operator==(const BeijingTime&) const = default;
};

// Days since 1970-01-01; that day is 0.
int dayNumberOf(const CivilDate& date);
CivilDate civilDateOf(int dayNumber);

// The Beijing date (as a day number) and wall-clock time of a moment in
// milliseconds since 1970 UTC, and back.
int beijingDayNumber(std::int64_t epochMs);
BeijingTime beijingTimeOf(std::int64_t epochMs);
std::int64_t epochMsOfBeijingTime(const BeijingTime& time);

// Julian days of Universal Time.
double julianDayOf(std::int64_t epochMs);
std::int64_t epochMsOfJulianDay(double julianDay);

} // namespace lumora::calendar
