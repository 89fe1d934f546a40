// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/PlumBlossom.h"
#include "casting/LunarCalendar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

using namespace lumora::casting;
using lumora::model::CastLine;
using lumora::model::CastLines;

namespace {

// Milliseconds since 1970 of a wall-clock time at a UTC offset in hours.
std::int64_t epochMs(int year, unsigned month, unsigned day, int hour, int minute, int offset)
{
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{month} /
                        std::chrono::day{day}};
    const auto local = date + hours{hour} + minutes{minute} - hours{offset};
    return duration_cast<milliseconds>(local.time_since_epoch()).count();
}

struct TimeCase
{
    const char* when; // for the failure message
    std::int64_t epochMs;
    LunarDate lunar;
    const char* lunarText;
    const char* primary; // bottom line first
    const char* changed;
};

class PlumBlossomByTime : public ::testing::TestWithParam<TimeCase>
{
};

// The lunar dates follow the almanac: 甲辰 began on 2024-02-10 and 乙巳 on
// 2025-01-29 (the new moons of 2024-02-10 06:59 and 2025-01-29 20:36 China
// time); 癸卯's last month ran 30 days from the new moon of 2024-01-11; 2023
// had a leap second month from 2023-03-22; 中秋 2024 fell on 09-17.
TEST_P(PlumBlossomByTime, TheLunarDateGivesTheTrigramsAndTheMovingLine)
{
    const TimeCase& c = GetParam();
    const LunarDate lunar = lunarDateAt(c.epochMs);
    EXPECT_EQ(lunar, c.lunar) << c.when;
    EXPECT_EQ(lunarDateText(lunar), c.lunarText) << c.when;
    EXPECT_EQ(lunarDateOfText(c.lunarText), lunar) << c.when;
    const CastLines lines = plumBlossomByTime(lunar);
    EXPECT_EQ(primaryCodeOf(lines), c.primary) << c.when;
    EXPECT_EQ(changedCodeOf(lines), c.changed) << c.when;
    EXPECT_EQ(movingPositionsOf(lines).size(), 1u);
    for (const CastLine& line : lines)
        EXPECT_TRUE(line.tosses.empty());
}

// The journal keeps the lunar date as text; every date it can hold reads back
// (so that it can be shown in the interface's language), and any other text
// is shown as it is.
TEST(LunarDateText, ReadsBackEveryDateItWrites)
{
    for (const bool leap : {false, true}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 30; ++day) {
                const LunarDate date{(month * 7 + day) % 60 + 1, month, leap, day,
                                     (day - 1) % 12 + 1};
                EXPECT_EQ(lunarDateOfText(lunarDateText(date)), date) << lunarDateText(date);
            }
        }
    }
    for (const char* other :
         {"", "甲辰年正月初一", "甲辰年十三月初一 午时", "甲辰年正月初一 午时 ", "某年某月"}) {
        EXPECT_EQ(lunarDateOfText(other), std::nullopt) << other;
        EXPECT_EQ(shownLunarDateText(std::string(other)), other);
    }
    // Without a catalogue the interface's words are the journal's own.
    EXPECT_EQ(shownLunarDateText(std::string("癸卯年闰二月三十 亥时")), "癸卯年闰二月三十 亥时");
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PlumBlossomByTime,
    ::testing::Values(
        // 辰5 + 1 + 1 = 7 艮 above; + 午7 = 14: 坎 below, line 2 moves. 蒙 → 剥.
        TimeCase{"2024-02-10 12:00 +08",
                 epochMs(2024, 2, 10, 12, 0, 8),
                 {41, 1, false, 1, 7},
                 "甲辰年正月初一 午时",
                 "010001",
                 "000001"},
        // 巳6 + 1 + 1 = 8: remainder 0 is 坤 above; + 子1 = 9: 乾 below, line 3. 泰 → 临.
        TimeCase{"2025-01-29 00:30 +08",
                 epochMs(2025, 1, 29, 0, 30, 8),
                 {42, 1, false, 1, 1},
                 "乙巳年正月初一 子时",
                 "111000",
                 "110000"},
        // 8 + 卯4 = 12: 震 below, remainder 0 of 6 moves line 6. 复 → 颐.
        TimeCase{"2025-01-29 06:00 +08",
                 epochMs(2025, 1, 29, 6, 0, 8),
                 {42, 1, false, 1, 4},
                 "乙巳年正月初一 卯时",
                 "100000",
                 "100001"},
        // 23:30 is already the 子 hour, the day is still the civil one:
        // 卯4 + 12 + 30 = 46 坎; + 1 = 47 艮, line 5. 蹇 → 谦.
        TimeCase{"2024-02-09 23:30 +08",
                 epochMs(2024, 2, 9, 23, 30, 8),
                 {40, 12, false, 30, 1},
                 "癸卯年十二月三十 子时",
                 "001010",
                 "001000"},
        // The calendar reckons in Beijing time: 15:30 in London is 23:30 in
        // Beijing, the same 子 hour as above.
        TimeCase{"2024-02-09 15:30 UTC",
                 epochMs(2024, 2, 9, 15, 30, 0),
                 {40, 12, false, 30, 1},
                 "癸卯年十二月三十 子时",
                 "001010",
                 "001000"},
        // 闰二月 counts as the second month: 卯4 + 2 + 1 = 7 艮; + 巳6 = 13 巽, line 1.
        // 蛊 → 大畜.
        TimeCase{"2023-03-22 10:00 +08",
                 epochMs(2023, 3, 22, 10, 0, 8),
                 {40, 2, true, 1, 6},
                 "癸卯年闰二月初一 巳时",
                 "011001",
                 "111001"},
        // 辰5 + 8 + 15 = 28 震; + 戌11 = 39 艮, line 3. 小过 → 豫.
        TimeCase{"2024-09-17 20:00 +08",
                 epochMs(2024, 9, 17, 20, 0, 8),
                 {41, 8, false, 15, 11},
                 "甲辰年八月十五 戌时",
                 "001100",
                 "000100"}));

TEST(LocalTime, KeepsTheOffsetOfTheZoneAtThatMoment)
{
    const struct
    {
        std::int64_t epochMs;
        const char* zone;
        const char* iso;
    } cases[] = {
        {epochMs(2024, 2, 10, 12, 0, 8), "Asia/Shanghai", "2024-02-10T12:00:00+08:00"},
        {epochMs(2024, 7, 1, 12, 0, 0), "America/New_York", "2024-07-01T08:00:00-04:00"},
        {epochMs(2024, 1, 1, 12, 0, 0), "America/New_York", "2024-01-01T07:00:00-05:00"},
        {epochMs(2024, 1, 1, 0, 0, 0), "Asia/Kolkata", "2024-01-01T05:30:00+05:30"},
    };
    for (const auto& c : cases) {
        const LocalTime local = localTimeAt(c.epochMs, c.zone);
        EXPECT_EQ(local.iso8601, c.iso);
        EXPECT_EQ(local.timeZone, c.zone);
    }
}

TEST(PlumBlossomByNumbers, UpperAndLowerFromTheNumbersTheMovingLineFromTheirSum)
{
    const struct
    {
        std::int64_t upper, lower;
        const char* primary;
        const char* changed;
    } cases[] = {
        // 3 离 above, 8 坤 below, 11 moves line 5: 晋 → 否.
        {3, 8, "000101", "000111"},
        // 16 and 24 count as 8 坤 both, 40 moves line 4: 坤 → 豫.
        {16, 24, "000000", "000100"},
        // 1 乾 above, 5 巽 below, 6 moves line 6: 姤 → 大过.
        {1, 5, "011111", "011110"},
        // The largest numbers: 999999999 is 7 艮 both, the sum 1999999998 moves line 6.
        {999'999'999, 999'999'999, "001001", "001000"},
    };
    for (const auto& c : cases) {
        const CastLines lines = plumBlossomByNumbers(c.upper, c.lower);
        EXPECT_EQ(primaryCodeOf(lines), c.primary) << c.upper << "," << c.lower;
        EXPECT_EQ(changedCodeOf(lines), c.changed) << c.upper << "," << c.lower;
    }
}

// The working that the reading shows, by the time and by numbers under both
// conventions for the moving line.
TEST(PlumBlossomWorking, ShowsTheNumbersTheTrigramsAndTheMovingLine)
{
    // 甲辰年正月初一 午时: 辰5 + 1 + 1 = 7 艮; 7 + 午7 = 14 坎, 14 moves line 2.
    const PlumBlossomWorking byTime = plumBlossomWorkingByTime({41, 1, false, 1, 7});
    EXPECT_EQ(plumBlossomWorkingText(byTime),
              "年支辰5 + 月1 + 日1 = 7 → 上卦 7 艮；7 + 时支午7 = 14 → 下卦 6 坎；"
              "14 ÷ 6 余 2 → 动二爻");
    EXPECT_EQ(primaryCodeOf(plumBlossomLines(byTime)), "010001");
    EXPECT_EQ(plumBlossomLines(byTime), plumBlossomByTime({41, 1, false, 1, 7}));

    const struct
    {
        std::int64_t upper, lower;
        std::optional<int> hour;
        int movingLine;
        const char* changed;
        const char* text;
    } cases[] = {
        {3, 8, std::nullopt, 5, "000111",
         "上数 3 → 上卦 3 离；下数 8 → 下卦 8 坤；3 + 8 = 11，11 ÷ 6 余 5 → 动五爻"},
        // The hour's branch added: 3 + 8 + 亥12 = 23 moves line 5 as well, 3 + 8 + 子1 = 12 line 6.
        {3, 8, 12, 5, "000111",
         "上数 3 → 上卦 3 离；下数 8 → 下卦 8 坤；3 + 8 + 时支亥12 = 23，23 ÷ 6 余 5 → 动五爻"},
        {3, 8, 1, 6, "000100",
         "上数 3 → 上卦 3 离；下数 8 → 下卦 8 坤；3 + 8 + 时支子1 = 12，12 ÷ 6 余 0 → 动上爻"},
    };
    for (const auto& c : cases) {
        const PlumBlossomWorking working = plumBlossomWorkingByNumbers(c.upper, c.lower, c.hour);
        EXPECT_EQ(working.movingLine, c.movingLine);
        EXPECT_EQ(changedCodeOf(plumBlossomLines(working)), c.changed);
        EXPECT_EQ(plumBlossomWorkingText(working), c.text);
    }
}

TEST(TrigramNumbers, FollowTheEarlierHeavenOrder)
{
    const std::vector<std::string> keys = {"111", "110", "101", "100", "011", "010", "001", "000"};
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(trigramKeyOfNumber(number), keys[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(trigramKeyOfNumber(number + 8), keys[static_cast<std::size_t>(number - 1)]);
    }
}

} // namespace
