// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/BeijingTime.h"
#include "calendar/ChineseCalendar.h"
#include "calendar/GanZhi.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::calendar {

// Where one day ends and the next begins. Midnight is the common reckoning;
// some schools begin the day with the 子 hour at 23:00 (子初换日).
enum class DayBoundary
{
    Midnight,
    ZiHour,
};

// "midnight" / "zi-hour" for settings and scripts, "子正换日" / "子初换日" to read.
std::string_view dayBoundaryKey(DayBoundary boundary);
std::optional<DayBoundary> dayBoundaryFromKey(std::string_view key);
std::string_view dayBoundaryName(DayBoundary boundary);

// The four pillars (四柱): the year changes at 立春, the month's branch at each
// 节 (立春 寅 … 小寒 丑), the day at the day boundary, the hour every two hours
// from 23:00 (子 23:00–00:59 … 亥 21:00–22:59).
struct Pillars
{
    GanZhi year;
    GanZhi month;
    GanZhi day;
    GanZhi hour;
    bool operator==(const Pillars&) const = default;
};

// A moment read in the Chinese calendar, in Beijing time.
struct CalendarMoment
{
    std::int64_t epochMs = 0;
    BeijingTime beijing;
    DayBoundary dayBoundary = DayBoundary::Midnight;
    // The day that the moment counts as: its civil Beijing date, or the next
    // one from 23:00 when the day begins with the 子 hour.
    int dayNumber = 0;
    LunarDate lunar;
    Pillars pillars;
    std::array<int, 2> emptyBranches{}; // 旬空 of the day
    int solarTerm = 0;                  // the last 节气 begun, 0 小寒 … 23 冬至
    std::int64_t solarTermMs = 0;       // when it began

    int monthBranch() const { return pillars.month.branch; } // 月建
    int hourBranch() const { return pillars.hour.branch; }
};

// The moments the calendar answers for lie in Beijing's 1901 … 2100.
std::optional<CalendarMoment> calendarMomentAt(std::int64_t epochMs,
                                               DayBoundary boundary = DayBoundary::Midnight);

// "甲辰年正月初一"; a leap month reads "闰二月"; the year by its 干支.
std::string lunarDateText(const LunarDate& date);
// The same in the interface's language: in English "甲辰 year, month 1, day 1".
std::string shownLunarDate(const LunarDate& date);
// "初一" … "三十".
std::string lunarDayText(int day);
// "正" "二" … "十二".
std::string lunarMonthText(int month);

} // namespace lumora::calendar
