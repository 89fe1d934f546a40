// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/BeijingTime.h"

#include <chrono>
#include <cmath>

namespace lumora::calendar {

namespace {

constexpr double kJulianDayOfEpoch = 2440587.5; // 1970-01-01 00:00 UT

std::int64_t floorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

} // namespace

int dayNumberOf(const CivilDate& date)
{
    using namespace std::chrono;
    const sys_days days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                        day{static_cast<unsigned>(date.day)}};
    return static_cast<int>(days.time_since_epoch().count());
}

CivilDate civilDateOf(int dayNumber)
{
    using namespace std::chrono;
    const year_month_day date{sys_days{days{dayNumber}}};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int beijingDayNumber(std::int64_t epochMs)
{
    return static_cast<int>(floorDivide(epochMs + kBeijingOffsetMs, kDayMs));
}

BeijingTime beijingTimeOf(std::int64_t epochMs)
{
    const int dayNumber = beijingDayNumber(epochMs);
    const std::int64_t intoDay = epochMs + kBeijingOffsetMs - std::int64_t{dayNumber} * kDayMs;
    const auto seconds = static_cast<int>(intoDay / 1000);
    return {civilDateOf(dayNumber), seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::int64_t epochMsOfBeijingTime(const BeijingTime& time)
{
    return std::int64_t{dayNumberOf(time.date)} * kDayMs +
           ((time.hour * 60 + time.minute) * 60 + time.second) * std::int64_t{1000} -
           kBeijingOffsetMs;
}

double julianDayOf(std::int64_t epochMs)
{
    return kJulianDayOfEpoch + static_cast<double>(epochMs) / static_cast<double>(kDayMs);
}

std::int64_t epochMsOfJulianDay(double julianDay)
{
    return std::llround((julianDay - kJulianDayOfEpoch) * static_cast<double>(kDayMs));
}

} // namespace lumora::calendar
