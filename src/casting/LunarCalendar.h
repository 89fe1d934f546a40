// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarMoment.h"
#include "calendar/TimeZones.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::casting {

// A moment in the Chinese calendar as 梅花易数 counts it.
struct LunarDate
{
    int cyclicYear = 1; // 1 (甲子) … 60 (癸亥), changing at 正月初一
    int month = 1;      // 1 … 12
    bool leapMonth = false;
    int day = 1;        // 1 … 30
    int hourBranch = 1; // 1 子 (23:00–0:59) … 12 亥 (21:00–22:59)

    // 子 1 … 亥 12 of the year's 干支.
    int yearBranch() const { return (cyclicYear - 1) % 12 + 1; }
    bool operator==(const LunarDate&) const = default;
};

using calendar::LocalTime;
using calendar::localTimeAt;
using calendar::systemTimeZone;

// The moment (milliseconds since 1970 UTC) read in Beijing time, whatever the
// reader's zone; from 23:00 the day is the next one when the day begins with
// the 子 hour. Outside 1901–2100 the cyclic year is 0 and nothing is valid.
LunarDate lunarDateAt(std::int64_t epochMilliseconds,
                      calendar::DayBoundary boundary = calendar::DayBoundary::Midnight);
LunarDate lunarDateOf(const calendar::CalendarMoment& moment);

// "甲辰年正月初一 午时"; a leap month reads "闰二月". The journal keeps it so.
std::string lunarDateText(const LunarDate& date);
// The date a text of lunarDateText gives; nothing for any other text.
std::optional<LunarDate> lunarDateOfText(std::string_view text);
// The date in the interface's language: in English "甲辰 year, month 1, day
// 1, hour 午". A text that lunarDateText did not write is shown as it is.
std::string shownLunarDateText(const LunarDate& date);
std::string shownLunarDateText(const std::string& text);

} // namespace lumora::casting
