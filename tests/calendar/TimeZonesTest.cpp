// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/TimeZones.h"
#include "calendar/CalendarMoment.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace lumora::calendar;

namespace {

// Milliseconds since 1970 of a wall-clock time at a UTC offset in minutes.
std::int64_t at(int year, unsigned month, unsigned day, int hour, int minute, int second,
                int offsetMinutes)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    const auto moment =
        date + hours{hour} + minutes{minute} + seconds{second} - minutes{offsetMinutes};
    return duration_cast<milliseconds>(moment.time_since_epoch()).count();
}

TEST(ParseMoment, ReadsTheWallClockInTheZoneOrAtTheGivenOffset)
{
    const struct
    {
        const char* text;
        const char* zone;
        std::int64_t expected;
    } cases[] = {
        {"2027-01-03 14:30", "Asia/Shanghai", at(2027, 1, 3, 14, 30, 0, 480)},
        {"2027-01-03 14:30:15", "Asia/Shanghai", at(2027, 1, 3, 14, 30, 15, 480)},
        {"2027-01-03T14:30", "Europe/Berlin", at(2027, 1, 3, 14, 30, 0, 60)},
        {"2027-07-03 14:30", "Europe/Berlin", at(2027, 7, 3, 14, 30, 0, 120)},
        {"  2027-01-03 14:30 +08:00 ", "America/New_York", at(2027, 1, 3, 14, 30, 0, 480)},
        {"2027-01-03 14:30-05:30", "Asia/Shanghai", at(2027, 1, 3, 14, 30, 0, -330)},
        {"2027-01-03 14:30 +0545", "UTC", at(2027, 1, 3, 14, 30, 0, 345)},
        {"2027-01-03 14:30Z", "Asia/Shanghai", at(2027, 1, 3, 14, 30, 0, 0)},
        // China kept summer time in 1987: 23:30 on the clock was 22:30 standard time.
        {"1987-06-01 23:30", "Asia/Shanghai", at(1987, 6, 1, 23, 30, 0, 540)},
        // 01:30 came twice in New York on 2024-11-03: the earlier, in summer time.
        {"2024-11-03 01:30", "America/New_York", at(2024, 11, 3, 1, 30, 0, -240)},
        // An unknown zone is the system's; with an offset it does not matter.
        {"2024-02-29 00:00 +00:00", "Nowhere/Atlantis", at(2024, 2, 29, 0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        const auto parsed = parseMoment(c.text, c.zone);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error();
        EXPECT_EQ(*parsed, c.expected) << c.text << " in " << c.zone;
    }
}

TEST(ParseMoment, RefusesWhatIsNoMoment)
{
    const char* refused[] = {
        "",
        "2027-01-03",
        "2027-1-3 14:30",
        "2027/01/03 14:30",
        "2027-02-30 12:00",
        "2027-01-03 24:00",
        "2027-01-03 14:60",
        "2027-01-03 14:30 +8",
        "2027-01-03 14:30 +15:00",
        "2027-01-03 14:30 Asia/Shanghai",
        "2027-01-03 14:30:5",
        "２０２７-01-03 14:30",
    };
    for (const char* text : refused) {
        const auto parsed = parseMoment(text, "Asia/Shanghai");
        ASSERT_FALSE(parsed.ok()) << text;
        EXPECT_FALSE(parsed.error().empty()) << text;
    }
    // 02:30 never happened in New York on 2024-03-10: the clocks went from 02:00 to 03:00.
    const auto skipped = parseMoment("2024-03-10 02:30", "America/New_York");
    ASSERT_FALSE(skipped.ok());
    EXPECT_NE(skipped.error().find("America/New_York"), std::string::npos);
}

// The summer time that China kept moves the clock, not the calendar: 23:30 on
// a 1987 summer clock is the 亥 hour of the same day in Beijing time.
TEST(ParseMoment, ChinasSummerTimeDoesNotMoveTheDay)
{
    const auto parsed = parseMoment("1987-06-01 23:30", "Asia/Shanghai");
    ASSERT_TRUE(parsed.ok());
    const std::optional<CalendarMoment> moment = calendarMomentAt(*parsed);
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->beijing, (BeijingTime{{1987, 6, 1}, 22, 30, 0}));
    EXPECT_EQ(branchName(moment->hourBranch()), "亥");
    EXPECT_EQ(lunarDateText(moment->lunar), "丁卯年五月初六");
}

TEST(LocalTime, KeepsTheOffsetOfTheZoneAtThatMoment)
{
    const struct
    {
        std::int64_t epochMs;
        const char* zone;
        const char* iso;
        int offsetMinutes;
    } cases[] = {
        {at(1987, 6, 1, 22, 30, 0, 480), "Asia/Shanghai", "1987-06-01T23:30:00+09:00", 540},
        {at(2024, 7, 1, 12, 0, 0, 0), "America/New_York", "2024-07-01T08:00:00-04:00", -240},
        {at(2024, 1, 1, 0, 0, 0, 0), "Asia/Kolkata", "2024-01-01T05:30:00+05:30", 330},
    };
    for (const auto& c : cases) {
        const LocalTime local = localTimeAt(c.epochMs, c.zone);
        EXPECT_EQ(local.iso8601, c.iso);
        EXPECT_EQ(local.timeZone, c.zone);
        EXPECT_EQ(utcOffsetSeconds(c.epochMs, c.zone), c.offsetMinutes * 60) << c.zone;
    }
    EXPECT_FALSE(utcOffsetSeconds(0, "Nowhere/Atlantis"));
    EXPECT_TRUE(isKnownTimeZone("Asia/Shanghai"));
    EXPECT_FALSE(isKnownTimeZone("Asia/Beijing"));
}

TEST(SystemTimeZone, IsTheZoneThatTzNames)
{
    const char* old = std::getenv("TZ");
    const std::string kept = old ? old : "";
    setenv("TZ", "America/Sao_Paulo", 1);
    EXPECT_EQ(systemTimeZone(), "America/Sao_Paulo");
    setenv("TZ", ":Asia/Tokyo", 1);
    EXPECT_EQ(systemTimeZone(), "Asia/Tokyo");
    if (old)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
}

} // namespace
