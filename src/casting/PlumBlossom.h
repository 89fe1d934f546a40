#pragma once

#include "casting/Cast.h"
#include "casting/LunarCalendar.h"

#include <cstdint>
#include <string>

namespace lumora::casting {

// The three-line key (bottom line first) of a trigram by its 先天 number:
// 乾1 兑2 离3 震4 巽5 坎6 艮7 坤8; any whole number counts by its remainder
// of 8, a remainder 0 as 8.
std::string trigramKeyOfNumber(std::int64_t number);

// 梅花易数: the upper and lower trigram by their numbers, the moving line by
// the remainder of 6 (0 counts as 6). The lines carry 7/8, the moving one 9/6;
// tosses stay empty.
CastLines plumBlossomLines(std::int64_t upper, std::int64_t lower, std::int64_t moving);

// By the time: (year branch + month + day) gives the upper trigram, that sum
// plus the hour branch the lower trigram and the moving line.
CastLines plumBlossomByTime(const LunarDate& date);

// By two numbers: the first gives the upper trigram, the second the lower,
// their sum the moving line.
CastLines plumBlossomByNumbers(std::int64_t upper, std::int64_t lower);

} // namespace lumora::casting
