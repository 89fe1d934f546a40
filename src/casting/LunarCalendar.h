#pragma once

#include <cstdint>
#include <string>

namespace lumora::casting {

// A moment in the Chinese calendar, as ICU's Chinese calendar reckons it.
struct LunarDate
{
    int cyclicYear = 1; // 1 (甲子) … 60 (癸亥)
    int month = 1;      // 1 … 12
    bool leapMonth = false;
    int day = 1;        // 1 … 30
    int hourBranch = 1; // 1 子 (23:00–0:59) … 12 亥 (21:00–22:59)

    // 子 1 … 亥 12 of the year's 干支.
    int yearBranch() const { return (cyclicYear - 1) % 12 + 1; }
    bool operator==(const LunarDate&) const = default;
};

// The wall-clock time of a moment in a time zone, for the journal.
struct LocalTime
{
    std::string iso8601;  // "2024-02-10T12:00:00+08:00"
    std::string timeZone; // IANA name, "Asia/Shanghai"
};

// The system's time zone (TZ, else the machine's setting).
std::string systemTimeZone();

// The moment (milliseconds since 1970 UTC) in the zone; an unknown zone name
// is read as the system's zone.
LunarDate lunarDateAt(std::int64_t epochMilliseconds, const std::string& timeZone);
LocalTime localTimeAt(std::int64_t epochMilliseconds, const std::string& timeZone);

// "甲辰年正月初一 午时"; a leap month reads "闰二月".
std::string lunarDateText(const LunarDate& date);

} // namespace lumora::casting
