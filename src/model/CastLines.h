// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::model {

// One line as it came: 6 old yin (moving), 7 young yang, 8 young yin, 9 old
// yang (moving); tosses holds what produced it: three coins (3 heads, 2 tails)
// or the stalks set aside in each of the three changes of the yarrow method,
// empty for the other methods.
struct CastLine
{
    int value = 0;
    std::vector<int> tosses;

    bool operator==(const CastLine&) const = default;
};

// [0] is the bottom line.
using CastLines = std::array<CastLine, 6>;

bool isLineValue(int value);
bool isMovingValue(int value);
bool isYangValue(int value);

// The name of a value with the mark of a moving line: "老阴 ×", "少阳", "少阴",
// "老阳 ○"; empty for a value that is not one of the four.
std::string lineValueName(int value);

// The code the values give (7 and 9 yang), the changed code (the moving lines
// turned) and the moving lines' marks.
HexagramCode primaryCodeOf(const CastLines& lines);
HexagramCode changedCodeOf(const CastLines& lines);
MovingLines movingLinesOf(const CastLines& lines);
// Positions 1 (bottom) … 6 of the moving lines, from the bottom.
std::vector<int> movingPositionsOf(const CastLines& lines);
// Six digits 6–9, bottom line first ("789968").
std::string valuesTextOf(const CastLines& lines);

} // namespace lumora::model
