#include "casting/LunarCalendar.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <cstdio>
#include <memory>

namespace lumora::casting {

namespace {

constexpr const char* kStems[10] = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr const char* kBranches[12] = {"子", "丑", "寅", "卯", "辰", "巳",
                                       "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kMonths[12] = {"正", "二", "三", "四", "五",   "六",
                                     "七", "八", "九", "十", "十一", "十二"};
constexpr const char* kDigits[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::unique_ptr<icu::TimeZone> zoneNamed(const std::string& name)
{
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    icu::UnicodeString id;
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID))
        zone.reset(icu::TimeZone::createDefault());
    return zone;
}

std::unique_ptr<icu::Calendar> calendarAt(std::int64_t epochMilliseconds,
                                          const std::string& timeZone, const char* locale)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(zoneNamed(timeZone).release(), icu::Locale(locale), status));
    if (U_FAILURE(status) || !calendar)
        return {};
    calendar->setTime(static_cast<UDate>(epochMilliseconds), status);
    return U_FAILURE(status) ? nullptr : std::move(calendar);
}

int field(icu::Calendar& calendar, UCalendarDateFields which)
{
    UErrorCode status = U_ZERO_ERROR;
    const int value = calendar.get(which, status);
    return U_FAILURE(status) ? 0 : value;
}

// 子 hour begins at 23:00: hours 23 and 0 are 1, 1 and 2 are 2 … 21 and 22 are 12.
int hourBranchOf(int hour)
{
    return (hour + 1) / 2 % 12 + 1;
}

std::string dayText(int day)
{
    if (day <= 10)
        return std::string("初") + (day == 10 ? "十" : kDigits[day]);
    if (day < 20)
        return std::string("十") + kDigits[day - 10];
    if (day == 20)
        return "二十";
    if (day < 30)
        return std::string("廿") + kDigits[day - 20];
    return "三十";
}

} // namespace

std::string systemTimeZone()
{
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    zone->getID(id);
    std::string name;
    id.toUTF8String(name);
    return name;
}

LunarDate lunarDateAt(std::int64_t epochMilliseconds, const std::string& timeZone)
{
    LunarDate date;
    const std::unique_ptr<icu::Calendar> chinese =
        calendarAt(epochMilliseconds, timeZone, "zh_CN@calendar=chinese");
    if (!chinese)
        return date;
    // The Chinese calendar's YEAR is the year within its sixty-year cycle and
    // its MONTH counts from 0; a leap month repeats the number of the month before.
    date.cyclicYear = field(*chinese, UCAL_YEAR);
    date.month = field(*chinese, UCAL_MONTH) + 1;
    date.leapMonth = field(*chinese, UCAL_IS_LEAP_MONTH) != 0;
    date.day = field(*chinese, UCAL_DATE);
    date.hourBranch = hourBranchOf(field(*chinese, UCAL_HOUR_OF_DAY));
    return date;
}

LocalTime localTimeAt(std::int64_t epochMilliseconds, const std::string& timeZone)
{
    LocalTime local;
    const std::unique_ptr<icu::Calendar> gregorian =
        calendarAt(epochMilliseconds, timeZone, "en_US@calendar=gregorian");
    if (!gregorian)
        return local;
    const int offsetMinutes =
        (field(*gregorian, UCAL_ZONE_OFFSET) + field(*gregorian, UCAL_DST_OFFSET)) / 60000;
    const int absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d",
                  field(*gregorian, UCAL_EXTENDED_YEAR), field(*gregorian, UCAL_MONTH) + 1,
                  field(*gregorian, UCAL_DATE), field(*gregorian, UCAL_HOUR_OF_DAY),
                  field(*gregorian, UCAL_MINUTE), field(*gregorian, UCAL_SECOND),
                  offsetMinutes < 0 ? '-' : '+', absolute / 60, absolute % 60);
    local.iso8601 = text;
    icu::UnicodeString id;
    gregorian->getTimeZone().getID(id);
    id.toUTF8String(local.timeZone);
    return local;
}

std::string lunarDateText(const LunarDate& date)
{
    if (date.cyclicYear < 1 || date.cyclicYear > 60 || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > 30 || date.hourBranch < 1 || date.hourBranch > 12)
        return {};
    const int index = date.cyclicYear - 1;
    std::string text = std::string(kStems[index % 10]) + kBranches[index % 12] + "年";
    if (date.leapMonth)
        text += "闰";
    text += std::string(kMonths[date.month - 1]) + "月" + dayText(date.day) + " " +
            kBranches[date.hourBranch - 1] + "时";
    return text;
}

} // namespace lumora::casting
