// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casting/CastingMethod.h"
#include "casting/LunarCalendar.h"
#include "model/CastLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::casting {

// The three-line key (bottom line first) of a trigram by its 先天 number:
// 乾1 兑2 离3 震4 巽5 坎6 艮7 坤8; any whole number counts by its remainder
// of 8, a remainder 0 as 8.
std::string trigramKeyOfNumber(std::int64_t number);

// How a 梅花 cast came about, to show the reader: the numbers added, the
// trigrams by their remainders of 8 and the moving line by the remainder of 6.
struct PlumBlossomWorking
{
    bool byTime = false;
    // By the time: the year's branch (子1 … 亥12), the lunar month and day and
    // the hour's branch. By numbers: the two numbers, and the hour's branch
    // when it is added to the moving line (0 when it is not).
    std::int64_t yearBranch = 0, month = 0, day = 0;
    std::int64_t upperNumber = 0, lowerNumber = 0;
    std::int64_t hourBranch = 0;
    std::int64_t movingNumber = 0;
    int upperTrigram = 8; // 先天 numbers 1 … 8
    int lowerTrigram = 8;
    int movingLine = 6; // 1 … 6
    bool operator==(const PlumBlossomWorking&) const = default;
};

// Where the books differ on 梅花 by numbers: the moving line from the sum of
// the two numbers (the common rule), or from their sum and the hour's number.
enum class NumbersMovingLine
{
    Sum,
    SumAndHour,
};
std::string_view numbersMovingLineKey(NumbersMovingLine rule); // "sum" / "sum-and-hour"
std::optional<NumbersMovingLine> numbersMovingLineFromKey(std::string_view key);
std::string_view numbersMovingLineName(NumbersMovingLine rule); // "上下数之和" …

// By the time: (year branch + month + day) gives the upper trigram, that sum
// plus the hour branch the lower trigram and the moving line.
PlumBlossomWorking plumBlossomWorkingByTime(const LunarDate& date);
// By two numbers: the first gives the upper trigram, the second the lower;
// the moving line their sum, or their sum and the hour's branch (1 … 12).
PlumBlossomWorking plumBlossomWorkingByNumbers(std::int64_t upper, std::int64_t lower,
                                               std::optional<int> hourBranch = std::nullopt);
model::CastLines plumBlossomLines(const PlumBlossomWorking& working);
// The working of a cast by a 梅花 form (the moment, or two numbers); nothing
// for the other forms.
std::optional<PlumBlossomWorking> plumBlossomWorkingOf(CastForm form, const CastInput& input);

// "年支辰5 + 月1 + 日1 = 7 → 上卦 7 艮；7 + 时支午7 = 14 → 下卦 6 坎；14 ÷ 6 余 2 → 动二爻".
std::string plumBlossomWorkingText(const PlumBlossomWorking& working);

// 梅花易数: the upper and lower trigram by their numbers, the moving line by
// the remainder of 6 (0 counts as 6). The lines carry 7/8, the moving one 9/6;
// tosses stay empty.
model::CastLines plumBlossomLines(std::int64_t upper, std::int64_t lower, std::int64_t moving);

model::CastLines plumBlossomByTime(const LunarDate& date);

// By two numbers: the first gives the upper trigram, the second the lower,
// their sum the moving line.
model::CastLines plumBlossomByNumbers(std::int64_t upper, std::int64_t lower);

} // namespace lumora::casting
