// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/LunarCalendar.h"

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

std::string lunarDateText(const LunarDate& date)
{
    if (date.cyclicYear < 1 || date.cyclicYear > 60 || date.hourBranch < 1 || date.hourBranch > 12)
        return {};
    calendar::LunarDate lunar;
    lunar.year = 1984 + date.cyclicYear - 1;
    lunar.month = date.month;
    lunar.leap = date.leapMonth;
    lunar.day = date.day;
    const std::string text = calendar::lunarDateText(lunar);
    if (text.empty())
        return {};
    return text + " " + std::string(calendar::branchName(date.hourBranch - 1)) + "时";
}

} // namespace lumora::casting
