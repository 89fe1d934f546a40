// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/SolarTerms.h"

#include "calendar/BeijingTime.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace lumora::calendar;

namespace {

// The 24 terms of 2024 in Beijing time as the almanac gives them, to the minute.
TEST(SolarTerms, OfAYearMatchTheAlmanacToTheMinute)
{
    const BeijingTime almanac[kSolarTermCount] = {
        {{2024, 1, 6}, 4, 49, 0},   {{2024, 1, 20}, 22, 7, 0},  {{2024, 2, 4}, 16, 27, 0},
        {{2024, 2, 19}, 12, 13, 0}, {{2024, 3, 5}, 10, 23, 0},  {{2024, 3, 20}, 11, 6, 0},
        {{2024, 4, 4}, 15, 2, 0},   {{2024, 4, 19}, 22, 0, 0},  {{2024, 5, 5}, 8, 10, 0},
        {{2024, 5, 20}, 20, 59, 0}, {{2024, 6, 5}, 12, 10, 0},  {{2024, 6, 21}, 4, 51, 0},
        {{2024, 7, 6}, 22, 20, 0},  {{2024, 7, 22}, 15, 44, 0}, {{2024, 8, 7}, 8, 9, 0},
        {{2024, 8, 22}, 22, 55, 0}, {{2024, 9, 7}, 11, 11, 0},  {{2024, 9, 22}, 20, 44, 0},
        {{2024, 10, 8}, 3, 0, 0},   {{2024, 10, 23}, 6, 15, 0}, {{2024, 11, 7}, 6, 20, 0},
        {{2024, 11, 22}, 3, 56, 0}, {{2024, 12, 6}, 23, 17, 0}, {{2024, 12, 21}, 17, 21, 0},
    };
    const auto& terms = solarTermsOfYear(2024);
    for (int term = 0; term < kSolarTermCount; ++term) {
        const std::int64_t published = epochMsOfBeijingTime(almanac[term]);
        // A minute rounded either way is within 30 s; the rest is the ephemeris.
        EXPECT_LE(std::llabs(terms[static_cast<std::size_t>(term)] - published), 45'000)
            << solarTermName(term);
    }
}

// Terms close to midnight in Beijing decide a day: 冬至 2021 at 23:59 stays
// on the 21st, 立春 2027 falls on the 4th, 春分 2051 at 23:59 on the 20th.
TEST(SolarTerms, FallOnTheirBeijingDay)
{
    const struct
    {
        int year;
        int term;
        CivilDate day;
    } cases[] = {
        {2021, kDongzhi, {2021, 12, 21}}, {2027, kLichun, {2027, 2, 4}},
        {2051, 5, {2051, 3, 20}},         {1901, 0, {1901, 1, 6}},
        {2100, kDongzhi, {2100, 12, 22}},
    };
    for (const auto& c : cases) {
        const std::int64_t moment = solarTermsOfYear(c.year)[static_cast<std::size_t>(c.term)];
        EXPECT_EQ(civilDateOf(beijingDayNumber(moment)), c.day)
            << c.year << " " << solarTermName(c.term);
    }
}

TEST(SolarTerms, NamesAndLongitudes)
{
    EXPECT_EQ(solarTermName(0), "小寒");
    EXPECT_EQ(solarTermName(kLichun), "立春");
    EXPECT_EQ(solarTermName(kDongzhi), "冬至");
    EXPECT_EQ(solarTermName(24), "");
    EXPECT_EQ(solarTermLongitude(kLichun), 315.0);
    EXPECT_EQ(solarTermLongitude(5), 0.0); // 春分
    EXPECT_EQ(solarTermLongitude(kDongzhi), 270.0);
    EXPECT_FALSE(isPrincipalTerm(kLichun));
    EXPECT_TRUE(isPrincipalTerm(kDongzhi));
}

} // namespace
