// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarMoment.h"

#include "calendar/SolarTerms.h"

#include "base/Translation.h"

#include <array>

namespace lumora::calendar {

namespace {

// The names of the lunar months and days, which the interface shows in its
// language (in English, their numbers).
constexpr std::array<const char*, 12> kMonths = {
    QT_TRANSLATE_NOOP("LunarDate", "正"),   QT_TRANSLATE_NOOP("LunarDate", "二"),
    QT_TRANSLATE_NOOP("LunarDate", "三"),   QT_TRANSLATE_NOOP("LunarDate", "四"),
    QT_TRANSLATE_NOOP("LunarDate", "五"),   QT_TRANSLATE_NOOP("LunarDate", "六"),
    QT_TRANSLATE_NOOP("LunarDate", "七"),   QT_TRANSLATE_NOOP("LunarDate", "八"),
    QT_TRANSLATE_NOOP("LunarDate", "九"),   QT_TRANSLATE_NOOP("LunarDate", "十"),
    QT_TRANSLATE_NOOP("LunarDate", "十一"), QT_TRANSLATE_NOOP("LunarDate", "十二"),
};
constexpr std::array<const char*, 30> kDays = {
    QT_TRANSLATE_NOOP("LunarDate", "初一"), QT_TRANSLATE_NOOP("LunarDate", "初二"),
    QT_TRANSLATE_NOOP("LunarDate", "初三"), QT_TRANSLATE_NOOP("LunarDate", "初四"),
    QT_TRANSLATE_NOOP("LunarDate", "初五"), QT_TRANSLATE_NOOP("LunarDate", "初六"),
    QT_TRANSLATE_NOOP("LunarDate", "初七"), QT_TRANSLATE_NOOP("LunarDate", "初八"),
    QT_TRANSLATE_NOOP("LunarDate", "初九"), QT_TRANSLATE_NOOP("LunarDate", "初十"),
    QT_TRANSLATE_NOOP("LunarDate", "十一"), QT_TRANSLATE_NOOP("LunarDate", "十二"),
    QT_TRANSLATE_NOOP("LunarDate", "十三"), QT_TRANSLATE_NOOP("LunarDate", "十四"),
    QT_TRANSLATE_NOOP("LunarDate", "十五"), QT_TRANSLATE_NOOP("LunarDate", "十六"),
    QT_TRANSLATE_NOOP("LunarDate", "十七"), QT_TRANSLATE_NOOP("LunarDate", "十八"),
    QT_TRANSLATE_NOOP("LunarDate", "十九"), QT_TRANSLATE_NOOP("LunarDate", "二十"),
    QT_TRANSLATE_NOOP("LunarDate", "廿一"), QT_TRANSLATE_NOOP("LunarDate", "廿二"),
    QT_TRANSLATE_NOOP("LunarDate", "廿三"), QT_TRANSLATE_NOOP("LunarDate", "廿四"),
    QT_TRANSLATE_NOOP("LunarDate", "廿五"), QT_TRANSLATE_NOOP("LunarDate", "廿六"),
    QT_TRANSLATE_NOOP("LunarDate", "廿七"), QT_TRANSLATE_NOOP("LunarDate", "廿八"),
    QT_TRANSLATE_NOOP("LunarDate", "廿九"), QT_TRANSLATE_NOOP("LunarDate", "三十"),
};
constexpr std::int64_t kHourMs = 3600 * 1000;

// 1970-01-01 was a 辛巳 day, the 18th of the cycle.
GanZhi dayGanZhi(int dayNumber)
{
    return GanZhi::fromCycleIndex(dayNumber + 17);
}

// The last of the year's 24 terms begun at the moment, as (year, term).
std::pair<int, int> termInEffect(std::int64_t epochMs, int year)
{
    for (int candidate = year; candidate >= year - 1; --candidate) {
        const auto& terms = solarTermsOfYear(candidate);
        for (int term = kSolarTermCount - 1; term >= 0; --term) {
            if (terms[static_cast<std::size_t>(term)] <= epochMs)
                return {candidate, term};
        }
    }
    return {year - 1, 0}; // not reached: 冬至 of the year before has always begun
}

} // namespace

std::string_view dayBoundaryKey(DayBoundary boundary)
{
    return boundary == DayBoundary::ZiHour ? "zi-hour" : "midnight";
}

std::optional<DayBoundary> dayBoundaryFromKey(std::string_view key)
{
    if (key == "midnight")
        return DayBoundary::Midnight;
    if (key == "zi-hour")
        return DayBoundary::ZiHour;
    return std::nullopt;
}

std::string_view dayBoundaryName(DayBoundary boundary)
{
    return boundary == DayBoundary::ZiHour ? QT_TRANSLATE_NOOP("Chart", "子初换日")
                                           : QT_TRANSLATE_NOOP("Chart", "子正换日");
}

std::optional<CalendarMoment> calendarMomentAt(std::int64_t epochMs, DayBoundary boundary)
{
    const int civilDay = beijingDayNumber(epochMs);
    if (civilDay < kFirstDayNumber || civilDay > kLastDayNumber)
        return std::nullopt;
    CalendarMoment moment;
    moment.epochMs = epochMs;
    moment.beijing = beijingTimeOf(epochMs);
    moment.dayBoundary = boundary;
    const bool lateZi = moment.beijing.hour == 23;
    moment.dayNumber = boundary == DayBoundary::ZiHour && lateZi ? civilDay + 1 : civilDay;
    // 2100-12-31 23:xx under 子初换日 counts as a day past the table's end.
    const std::optional<LunarDate> lunar =
        lunarDateOfDay(std::min(moment.dayNumber, kLastDayNumber));
    if (!lunar)
        return std::nullopt;
    moment.lunar = *lunar;

    const auto [termYear, term] = termInEffect(epochMs, moment.beijing.date.year);
    moment.solarTerm = term;
    moment.solarTermMs = solarTermsOfYear(termYear)[static_cast<std::size_t>(term)];
    // The 节 that began the month: the term itself or the one before it.
    const int jie = term - term % 2;
    const int monthBranch = (jie / 2 + 1) % 12;
    // The 干支 year begins at 立春; 小寒 and 大寒 still belong to the year before.
    const int ganZhiYear = jie >= kLichun ? termYear : termYear - 1;
    moment.pillars.year = GanZhi::fromCycleIndex(ganZhiYear - 1984);
    // 五虎遁: the 寅 month of a 甲 or 己 year is 丙寅, and so on.
    const int monthFromYin = (monthBranch + 10) % 12;
    moment.pillars.month = {(moment.pillars.year.stem * 2 + 2 + monthFromYin) % 10, monthBranch};
    moment.pillars.day = dayGanZhi(moment.dayNumber);
    // 五鼠遁: the 子 hour of a 甲 or 己 day is 甲子. The 子 hour from 23:00 is the
    // first hour of the next day, whose stem it takes under either boundary.
    const int hourBranch = (moment.beijing.hour + 1) / 2 % 12;
    const GanZhi hourDay = dayGanZhi(beijingDayNumber(epochMs + kHourMs));
    moment.pillars.hour = {(hourDay.stem * 2 + hourBranch) % 10, hourBranch};
    moment.emptyBranches = emptyBranchesOf(moment.pillars.day);
    return moment;
}

std::string lunarMonthText(int month)
{
    return month >= 1 && month <= 12 ? kMonths[static_cast<std::size_t>(month - 1)] : "";
}

std::string lunarDayText(int day)
{
    return day >= 1 && day <= 30 ? kDays[static_cast<std::size_t>(day - 1)] : "";
}

std::string shownLunarDate(const LunarDate& date)
{
    const std::string month = lunarMonthText(date.month);
    const std::string day = lunarDayText(date.day);
    if (month.empty() || day.empty())
        return {};
    return fillIn(date.leap ? translate("LunarDate", "%1年闰%2月%3")
                            : translate("LunarDate", "%1年%2月%3"),
                  {GanZhi::fromCycleIndex(date.cycleIndex()).name(),
                   translate("LunarDate", month.c_str()), translate("LunarDate", day.c_str())});
}

std::string lunarDateText(const LunarDate& date)
{
    const std::string day = lunarDayText(date.day);
    const std::string month = lunarMonthText(date.month);
    if (day.empty() || month.empty())
        return {};
    return GanZhi::fromCycleIndex(date.cycleIndex()).name() + "年" + (date.leap ? "闰" : "") +
           month + "月" + day;
}

} // namespace lumora::calendar
