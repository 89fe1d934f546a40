// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/CastAtMoment.h"

#include "casting/CastInput.h"
#include "casting/RandomSource.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::casting;

namespace {

// Heads every time.
class Heads final : public RandomSource
{
public:
    std::uint32_t uniform(std::uint32_t) override { return 1; }
};

// 2024-02-10 12:00 in Beijing: 甲辰年正月初一, the 午 hour; 23:30 the same day.
constexpr std::int64_t kNoon = 1'707'537'600'000;
constexpr std::int64_t kLateEvening = kNoon + 11 * 3'600'000 + 30 * 60'000;

int movingLine(const model::CastLines& lines)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (model::isMovingValue(lines[i].value))
            return int(i) + 1;
    }
    return 0;
}

// Every form at a moment under the conventions: what the moment decides.
TEST(CastAtMoment, TheMomentAndTheConventionsDecideWhatTheyShould)
{
    using calendar::DayBoundary;
    const struct
    {
        const char* name;
        const char* method;
        std::int64_t moment;
        CastConventions conventions;
        const char* lunarDate; // "" for the methods without one
        int movingLine;
    } cases[] = {
        // 辰5 + 1 + 1 + 午7 = 14: the second line.
        {"time at noon", "time", kNoon, {}, "甲辰年正月初一 午时", 2},
        // From 23:00 the 子 hour (1): 8; under 子初换日 the day is the next one
        // too: 9.
        {"time at 23:30", "time", kLateEvening, {}, "甲辰年正月初一 子时", 2},
        {"time at 23:30, 子初换日",
         "time",
         kLateEvening,
         {DayBoundary::ZiHour, {}},
         "甲辰年正月初二 子时",
         3},
        // 3 + 8 = 11: the fifth line; with the 午 hour (7) 18: the sixth.
        {"numbers by their sum", "numbers", kNoon, {}, "", 5},
        {"numbers with the hour",
         "numbers",
         kNoon,
         {DayBoundary::Midnight, NumbersMovingLine::SumAndHour},
         "",
         6},
        // With the 子 hour, 1: 12, the sixth line too.
        {"numbers with the 子 hour",
         "numbers",
         kLateEvening,
         {DayBoundary::Midnight, NumbersMovingLine::SumAndHour},
         "",
         6},
    };
    Heads random;
    for (const auto& c : cases) {
        CastInput input;
        input.upper = 3;
        input.lower = 8;
        const Result<CastOutcome> outcome =
            castAt(*castingMethod(c.method), input, c.moment, c.conventions, random);
        ASSERT_TRUE(outcome.ok()) << c.name << ": " << outcome.error();
        EXPECT_EQ(outcome->lunarDate, c.lunarDate) << c.name;
        EXPECT_EQ(movingLine(outcome->lines), c.movingLine) << c.name;
        ASSERT_TRUE(outcome->working) << c.name;
        EXPECT_EQ(outcome->working->movingLine, c.movingLine) << c.name;
    }
}

TEST(CastAtMoment, OutsideTheCalendarOnlyTheMethodsThatNeedItFail)
{
    // 1850: before the calendar's years.
    constexpr std::int64_t kLongAgo = -3'786'825'600'000;
    Heads random;
    CastInput input;
    input.upper = 3;
    input.lower = 8;
    input.hand = checkHandValues("867987").value();
    EXPECT_FALSE(castAt(*castingMethod("time"), input, kLongAgo, {}, random).ok());
    EXPECT_FALSE(castAt(*castingMethod("numbers"), input, kLongAgo,
                        {calendar::DayBoundary::Midnight, NumbersMovingLine::SumAndHour}, random)
                     .ok());
    EXPECT_TRUE(castAt(*castingMethod("numbers"), input, kLongAgo, {}, random).ok());
    const Result<CastOutcome> coins = castAt(*castingMethod("coins"), input, kLongAgo, {}, random);
    ASSERT_TRUE(coins.ok());
    EXPECT_EQ(coins->lines[5], (model::CastLine{9, {3, 3, 3}}));
    EXPECT_FALSE(coins->working);
    const Result<CastOutcome> hand = castAt(*castingMethod("hand"), input, kLongAgo, {}, random);
    ASSERT_TRUE(hand.ok());
    EXPECT_EQ(hand->lines, input.hand);
}

} // namespace
