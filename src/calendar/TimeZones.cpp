// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/TimeZones.h"

#include <date/tz.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace lumora::calendar {

namespace {

using Milliseconds = std::chrono::milliseconds;
using SysMs = std::chrono::sys_time<Milliseconds>;

const date::time_zone* zoneNamed(const std::string& name)
{
    try {
        return date::locate_zone(name);
    } catch (const std::exception&) {
        return nullptr; // not in the database: the caller says what follows
    }
}

const date::time_zone* systemZone()
{
    if (const date::time_zone* zone = zoneNamed(systemTimeZone()))
        return zone;
    return zoneNamed("UTC");
}

// Reads exactly `width` digits at `at`.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t width)
{
    if (at + width > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "+08:00", "+0800", "+08", "Z"; the offset in seconds east of UTC.
std::optional<int> offsetOf(std::string_view text)
{
    if (text == "Z" || text == "z")
        return 0;
    if (text.size() < 3 || (text[0] != '+' && text[0] != '-'))
        return std::nullopt;
    const std::optional<int> hours = digits(text, 1, 2);
    std::optional<int> minutes = 0;
    if (text.size() == 6 && text[3] == ':')
        minutes = digits(text, 4, 2);
    else if (text.size() == 5)
        minutes = digits(text, 3, 2);
    else if (text.size() != 3)
        return std::nullopt;
    if (!hours || !minutes || *hours > 14 || *minutes > 59)
        return std::nullopt;
    const int seconds = (*hours * 60 + *minutes) * 60;
    return text[0] == '-' ? -seconds : seconds;
}

} // namespace

std::string systemTimeZone()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string name = tz[0] == ':' ? tz + 1 : tz;
        if (zoneNamed(name))
            return name;
    }
    try {
        return std::string(date::current_zone()->name());
    } catch (const std::exception&) {
        return "UTC"; // no /etc/localtime: the machine keeps UTC
    }
}

bool isKnownTimeZone(const std::string& name)
{
    return zoneNamed(name) != nullptr;
}

std::optional<int> utcOffsetSeconds(std::int64_t epochMs, const std::string& zone)
{
    const date::time_zone* found = zoneNamed(zone);
    if (!found)
        return std::nullopt;
    const auto info = found->get_info(SysMs{Milliseconds{epochMs}});
    return static_cast<int>(info.offset.count());
}

LocalTime localTimeAt(std::int64_t epochMilliseconds, const std::string& timeZone)
{
    const date::time_zone* zone = zoneNamed(timeZone);
    if (!zone)
        zone = systemZone();
    LocalTime local;
    if (!zone)
        return local;
    const SysMs moment{Milliseconds{epochMilliseconds}};
    const auto info = zone->get_info(moment);
    const auto offsetMinutes = static_cast<int>(info.offset.count() / 60);
    const auto wall = std::chrono::floor<std::chrono::seconds>(moment) + info.offset;
    const auto day = std::chrono::floor<std::chrono::days>(wall);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{wall - day};
    const int absolute = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d%c%02d:%02d",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+',
                  absolute / 60, absolute % 60);
    local.iso8601 = text;
    local.timeZone = std::string(zone->name());
    return local;
}

Result<std::int64_t> parseMoment(std::string_view text, const std::string& timeZone)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::string expected = "时刻应写作 YYYY-MM-DD HH:MM[:SS]，可带时差如 +08:00";
    // YYYY-MM-DD HH:MM is 16 characters; :SS makes 19.
    if (text.size() < 16 || text[4] != '-' || text[7] != '-' ||
        (text[10] != ' ' && text[10] != 'T') || text[13] != ':')
        return fail(expected);
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    std::optional<int> second = 0;
    std::size_t rest = 16;
    if (text.size() >= 19 && text[16] == ':') {
        second = digits(text, 17, 2);
        rest = 19;
    }
    if (!year || !month || !day || !hour || !minute || !second)
        return fail(expected);
    const std::chrono::year_month_day date{std::chrono::year{*year},
                                           std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return fail("没有这个日期或时刻：" + std::string(text));
    const auto wall = std::chrono::local_days{date} + std::chrono::hours{*hour} +
                      std::chrono::minutes{*minute} + std::chrono::seconds{*second};

    std::string_view offsetText = text.substr(rest);
    while (!offsetText.empty() && offsetText.front() == ' ')
        offsetText.remove_prefix(1);
    if (!offsetText.empty()) {
        const std::optional<int> offset = offsetOf(offsetText);
        if (!offset)
            return fail("时差应写作 +08:00、-05:30 或 Z：" + std::string(offsetText));
        const auto utc = wall.time_since_epoch() - std::chrono::seconds{*offset};
        return std::int64_t{std::chrono::duration_cast<Milliseconds>(utc).count()};
    }
    const date::time_zone* zone = zoneNamed(timeZone);
    if (!zone)
        zone = systemZone();
    if (!zone)
        return fail("读不到本机的时区");
    const date::local_seconds local{wall.time_since_epoch()};
    const auto info = zone->get_info(local);
    if (info.result == date::local_info::nonexistent)
        return fail("此时刻在时区 " + std::string(zone->name()) + " 不存在（拨快时钟的那一段）");
    const auto utc = wall.time_since_epoch() - info.first.offset;
    return std::int64_t{std::chrono::duration_cast<Milliseconds>(utc).count()};
}

} // namespace lumora::calendar
