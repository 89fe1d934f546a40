// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <array>

namespace lumora::model {

// The classical reading of one line's place in its hexagram.
struct LinePosition
{
    int line = 0; // 1 (bottom) … 6 (top)
    bool yang = false;
    // 阳位: the odd places 1, 3, 5; 阴位 the even ones.
    bool yangPlace = false;
    // 当位: a yang line in a yang place or a yin line in a yin place.
    bool proper = false;
    // 得中: the middle of a trigram, the second and the fifth line.
    bool central = false;
    // 应: lines 1-4, 2-5, 3-6; 有应 when the pair differs in kind.
    int partner = 0;
    bool responds = false;
    // The neighbours: the line above, which this one 承 (bears), and the line
    // below, which it 乘 (rides); 0 where there is none.
    int above = 0;
    int below = 0;
    bool aboveYang = false;
    bool belowYang = false;
};

using LinePositions = std::array<LinePosition, 6>; // [0] the bottom line

// Reads lines 1 to 6; a line other than "1" is yin, a missing one too.
LinePositions linePositions(const HexagramCode& code);
// How many of the six lines are 当位.
int properPlaceCount(const LinePositions& positions);

} // namespace lumora::model
