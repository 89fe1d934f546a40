// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/LunarCalendar.h"

#include "base/Translation.h"

namespace lumora::casting {

LunarDate lunarDateOf(const calendar::CalendarMoment& moment)
{
    LunarDate date;
    date.cyclicYear = moment.lunar.cycleIndex() + 1;
    date.month = moment.lunar.month;
    date.leapMonth = moment.lunar.leap;
    date.day = moment.lunar.day;
    date.hourBranch = moment.hourBranch() + 1;
    return date;
}

LunarDate lunarDateAt(std::int64_t epochMilliseconds, calendar::DayBoundary boundary)
{
    const std::optional<calendar::CalendarMoment> moment =
        calendar::calendarMomentAt(epochMilliseconds, boundary);
    if (!moment) {
        LunarDate outside;
        outside.cyclicYear = 0;
        return outside;
    }
    return lunarDateOf(*moment);
}

namespace {

calendar::LunarDate calendarDateOf(const LunarDate& date)
{
    calendar::LunarDate lunar;
    lunar.year = 1984 + date.cyclicYear - 1;
    lunar.month = date.month;
    lunar.leap = date.leapMonth;
    lunar.day = date.day;
    return lunar;
}

bool valid(const LunarDate& date)
{
    return date.cyclicYear >= 1 && date.cyclicYear <= 60 && date.hourBranch >= 1 &&
           date.hourBranch <= 12;
}

// Takes word from the front of text.
bool take(std::string_view& text, std::string_view word)
{
    if (word.empty() || !text.starts_with(word))
        return false;
    text.remove_prefix(word.size());
    return true;
}

} // namespace

std::optional<LunarDate> lunarDateOfText(std::string_view text)
{
    LunarDate date;
    date.cyclicYear = 0;
    for (int index = 0; index < 60 && date.cyclicYear == 0; ++index) {
        if (take(text, calendar::GanZhi::fromCycleIndex(index).name()))
            date.cyclicYear = index + 1;
    }
    if (date.cyclicYear == 0 || !take(text, "年"))
        return std::nullopt;
    date.leapMonth = take(text, "闰");
    // The longer names first: 十一 before 十.
    date.month = 0;
    for (int month = 12; month >= 1 && date.month == 0; --month) {
        std::string_view rest = text;
        if (take(rest, calendar::lunarMonthText(month)) && take(rest, "月")) {
            date.month = month;
            text = rest;
        }
    }
    date.day = 0;
    for (int day = 1; day <= 30 && date.day == 0; ++day) {
        if (take(text, calendar::lunarDayText(day)))
            date.day = day;
    }
    if (date.month == 0 || date.day == 0 || !take(text, " "))
        return std::nullopt;
    date.hourBranch = 0;
    for (int branch = 0; branch < 12 && date.hourBranch == 0; ++branch) {
        if (take(text, calendar::branchName(branch)))
            date.hourBranch = branch + 1;
    }
    if (date.hourBranch == 0 || text != "时")
        return std::nullopt;
    return date;
}

std::string shownLunarDateText(const LunarDate& date)
{
    if (!valid(date))
        return {};
    const std::string day = calendar::shownLunarDate(calendarDateOf(date));
    if (day.empty())
        return {};
    return fillIn(translate("LunarDate", "%1 %2时"),
                  {day, std::string(calendar::branchName(date.hourBranch - 1))});
}

std::string shownLunarDateText(const std::string& text)
{
    const std::optional<LunarDate> date = lunarDateOfText(text);
    return date ? shownLunarDateText(*date) : text;
}

std::string lunarDateText(const LunarDate& date)
{
    if (!valid(date))
        return {};
    const std::string text = calendar::lunarDateText(calendarDateOf(date));
    if (text.empty())
        return {};
    return text + " " + std::string(calendar::branchName(date.hourBranch - 1)) + "时";
}

} // namespace lumora::casting
