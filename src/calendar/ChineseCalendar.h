// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace lumora::calendar {

// A day of the Chinese lunisolar calendar, reckoned by the rules of GB/T
// 33661-2017: Beijing time; a month begins on the day of its new moon; 冬至
// falls in the eleventh month; when thirteen months lie between two eleventh
// months, the first of them without a 中气 is the leap month and takes the
// number of the month before it.
struct LunarDate
{
    int year = 0;  // the Gregorian year in which this lunar year's 正月 begins
    int month = 1; // 1 … 12
    bool leap = false;
    int day = 1; // 1 … 30
    bool operator==(const LunarDate&) const = default;

    // The year's place in the sixty-year cycle: 0 甲子 … 59 癸亥 (1984 is 甲子).
    int cycleIndex() const;
};

// The days the calendar answers for: 1901-01-01 … 2100-12-31.
constexpr int kFirstDayNumber = -25202; // 1901-01-01
constexpr int kLastDayNumber = 47846;   // 2100-12-31

// The lunar date of a Beijing civil day (a day number since 1970-01-01);
// nothing outside the days above.
std::optional<LunarDate> lunarDateOfDay(int dayNumber);

// The day number of 正月初一 of a lunar year (1901 … 2100).
std::optional<int> lunarNewYearDay(int year);

} // namespace lumora::calendar
