// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarMoment.h"

#include <gtest/gtest.h>

using namespace lumora::calendar;

namespace {

struct DayCase
{
    CivilDate date;
    const char* lunar;
};

class LunarDates : public ::testing::TestWithParam<DayCase>
{
};

TEST_P(LunarDates, FollowThePublishedTables)
{
    const DayCase& c = GetParam();
    const std::optional<LunarDate> lunar = lunarDateOfDay(dayNumberOf(c.date));
    ASSERT_TRUE(lunar);
    EXPECT_EQ(lunarDateText(*lunar), c.lunar);
}

// The first day of each month that a calendar on a rougher ephemeris or
// with the wrong leap-month rule gets wrong, and the day before it; the
// values are those of the Hong Kong Observatory's conversion tables
// (1901–2100), the new moons checked against a second ephemeris. The new
// moons of 1954-02-03 23:55, 1955-02-22 23:54, 1999-01-17 23:46, 2012-08-17
// 23:54, 2027-02-06 23:56 and 2070-03-12 23:51 fall just before midnight,
// those of 2018-11-08 00:02 and 2030-02-03 00:07 just after it.
INSTANTIATE_TEST_SUITE_P(
    HardMonths, LunarDates,
    ::testing::Values(
        DayCase{{1917, 3, 22}, "丁巳年二月廿九"}, DayCase{{1917, 3, 23}, "丁巳年闰二月初一"},
        DayCase{{1922, 6, 24}, "壬戌年五月廿九"}, DayCase{{1922, 6, 25}, "壬戌年闰五月初一"},
        DayCase{{1987, 7, 25}, "丁卯年六月三十"}, DayCase{{1987, 7, 26}, "丁卯年闰六月初一"},
        DayCase{{1954, 2, 2}, "癸巳年十二月廿九"}, DayCase{{1954, 2, 3}, "甲午年正月初一"},
        DayCase{{1955, 2, 21}, "乙未年正月廿九"}, DayCase{{1955, 2, 22}, "乙未年二月初一"},
        DayCase{{1999, 1, 16}, "戊寅年十一月廿九"}, DayCase{{1999, 1, 17}, "戊寅年十二月初一"},
        DayCase{{2012, 8, 16}, "壬辰年六月廿九"}, DayCase{{2012, 8, 17}, "壬辰年七月初一"},
        DayCase{{2018, 11, 7}, "戊戌年九月三十"}, DayCase{{2018, 11, 8}, "戊戌年十月初一"},
        DayCase{{2027, 2, 5}, "丙午年十二月廿九"}, DayCase{{2027, 2, 6}, "丁未年正月初一"},
        DayCase{{2030, 2, 2}, "己酉年十二月三十"}, DayCase{{2030, 2, 3}, "庚戌年正月初一"},
        DayCase{{2070, 3, 11}, "庚寅年正月廿九"}, DayCase{{2070, 3, 12}, "庚寅年二月初一"}));

// Leap months elsewhere: 闰二月 of 2023; 闰十一月 of 2033, the first month
// without a 中气 after the eleventh, which belongs to the year before 正月;
// and the first and last days that the calendar answers for.
INSTANTIATE_TEST_SUITE_P(LeapMonthsAndEnds, LunarDates,
                         ::testing::Values(DayCase{{2023, 3, 22}, "癸卯年闰二月初一"},
                                           DayCase{{2023, 4, 19}, "癸卯年闰二月廿九"},
                                           DayCase{{2023, 4, 20}, "癸卯年三月初一"},
                                           DayCase{{2033, 12, 22}, "癸丑年闰十一月初一"},
                                           DayCase{{2034, 2, 19}, "甲寅年正月初一"},
                                           DayCase{{1901, 1, 1}, "庚子年十一月十一"},
                                           DayCase{{2100, 12, 31}, "庚申年十二月初一"}));

TEST(LunarDates, NothingOutsideTheCalendar)
{
    EXPECT_FALSE(lunarDateOfDay(dayNumberOf({1900, 12, 31})));
    EXPECT_FALSE(lunarDateOfDay(dayNumberOf({2101, 1, 1})));
    EXPECT_FALSE(calendarMomentAt(epochMsOfBeijingTime({{1900, 12, 31}, 23, 59, 59})));
    EXPECT_TRUE(calendarMomentAt(epochMsOfBeijingTime({{1901, 1, 1}, 0, 0, 0})));
}

struct MomentCase
{
    const char* what;
    BeijingTime time;
    DayBoundary boundary;
    const char* lunar;
    const char* pillars; // year month day hour
    const char* empty;   // 旬空
};

class Moments : public ::testing::TestWithParam<MomentCase>
{
};

TEST_P(Moments, GiveTheLunarDateAndTheFourPillars)
{
    const MomentCase& c = GetParam();
    const std::optional<CalendarMoment> moment =
        calendarMomentAt(epochMsOfBeijingTime(c.time), c.boundary);
    ASSERT_TRUE(moment) << c.what;
    EXPECT_EQ(lunarDateText(moment->lunar), c.lunar) << c.what;
    const Pillars& p = moment->pillars;
    EXPECT_EQ(p.year.name() + " " + p.month.name() + " " + p.day.name() + " " + p.hour.name(),
              c.pillars)
        << c.what;
    EXPECT_EQ(std::string(branchName(moment->emptyBranches[0])) +
                  std::string(branchName(moment->emptyBranches[1])),
              c.empty)
        << c.what;
    EXPECT_EQ(moment->dayBoundary, c.boundary);
}

constexpr DayBoundary kMidnight = DayBoundary::Midnight;
constexpr DayBoundary kZi = DayBoundary::ZiHour;

// 立春 2024 at 16:27 and 惊蛰 at 10:23 Beijing time (the almanac's minutes);
// 甲辰 began on 2024-02-10.
INSTANTIATE_TEST_SUITE_P(
    AroundTheBoundaries, Moments,
    ::testing::Values(
        MomentCase{"an hour before 立春: still 癸卯 and the 丑 month",
                   {{2024, 2, 4}, 15, 27, 0},
                   kMidnight,
                   "癸卯年十二月廿五",
                   "癸卯 乙丑 戊戌 庚申",
                   "辰巳"},
        MomentCase{"an hour after 立春: 甲辰 and the 寅 month, the lunar year unchanged",
                   {{2024, 2, 4}, 17, 27, 0},
                   kMidnight,
                   "癸卯年十二月廿五",
                   "甲辰 丙寅 戊戌 辛酉",
                   "辰巳"},
        MomentCase{"an hour before 惊蛰",
                   {{2024, 3, 5}, 9, 22, 0},
                   kMidnight,
                   "甲辰年正月廿五",
                   "甲辰 丙寅 戊辰 丁巳",
                   "戌亥"},
        MomentCase{"an hour after 惊蛰: the 卯 month",
                   {{2024, 3, 5}, 11, 22, 0},
                   kMidnight,
                   "甲辰年正月廿五",
                   "甲辰 丁卯 戊辰 戊午",
                   "戌亥"},
        MomentCase{"an hour before the New Year",
                   {{2024, 2, 9}, 22, 59, 0},
                   kMidnight,
                   "癸卯年十二月三十",
                   "甲辰 丙寅 癸卯 癸亥",
                   "辰巳"},
        MomentCase{"23:00 is the 子 hour of the next day's stem; the day stays",
                   {{2024, 2, 9}, 23, 0, 0},
                   kMidnight,
                   "癸卯年十二月三十",
                   "甲辰 丙寅 癸卯 甲子",
                   "辰巳"},
        MomentCase{"23:00 begins the next day when the day begins with 子",
                   {{2024, 2, 9}, 23, 0, 0},
                   kZi,
                   "甲辰年正月初一",
                   "甲辰 丙寅 甲辰 甲子",
                   "寅卯"},
        MomentCase{"23:59 at midnight's boundary",
                   {{2024, 2, 9}, 23, 59, 0},
                   kMidnight,
                   "癸卯年十二月三十",
                   "甲辰 丙寅 癸卯 甲子",
                   "辰巳"},
        MomentCase{"23:59 at the 子 hour's boundary",
                   {{2024, 2, 9}, 23, 59, 0},
                   kZi,
                   "甲辰年正月初一",
                   "甲辰 丙寅 甲辰 甲子",
                   "寅卯"},
        MomentCase{"midnight: the New Year under both",
                   {{2024, 2, 10}, 0, 0, 0},
                   kMidnight,
                   "甲辰年正月初一",
                   "甲辰 丙寅 甲辰 甲子",
                   "寅卯"},
        MomentCase{"00:59 the same under both",
                   {{2024, 2, 10}, 0, 59, 0},
                   kZi,
                   "甲辰年正月初一",
                   "甲辰 丙寅 甲辰 甲子",
                   "寅卯"},
        MomentCase{"an hour after the New Year: the 丑 hour",
                   {{2024, 2, 10}, 1, 0, 0},
                   kMidnight,
                   "甲辰年正月初一",
                   "甲辰 丙寅 甲辰 乙丑",
                   "寅卯"},
        MomentCase{"in a leap month",
                   {{2023, 3, 22}, 12, 0, 0},
                   kMidnight,
                   "癸卯年闰二月初一",
                   "癸卯 乙卯 己卯 庚午",
                   "申酉"},
        MomentCase{"丁未's New Year of 2027, the month that rough calendars put a day late",
                   {{2027, 2, 6}, 12, 0, 0},
                   kMidnight,
                   "丁未年正月初一",
                   "丁未 壬寅 丙辰 甲午",
                   "子丑"},
        MomentCase{"before 小寒 the month is still 子",
                   {{2024, 1, 6}, 3, 0, 0},
                   kMidnight,
                   "癸卯年十一月廿五",
                   "癸卯 甲子 己巳 丙寅",
                   "戌亥"},
        MomentCase{"after 小寒 the 丑 month of the same 干支 year",
                   {{2024, 1, 6}, 6, 0, 0},
                   kMidnight,
                   "癸卯年十一月廿五",
                   "癸卯 乙丑 己巳 丁卯",
                   "戌亥"}));

} // namespace
