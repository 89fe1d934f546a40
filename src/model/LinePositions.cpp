// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LinePositions.h"

#include <algorithm>

namespace lumora::model {

LinePositions linePositions(const HexagramCode& code)
{
    std::array<bool, 6> yang{};
    for (std::size_t n = 0; n < 6; ++n)
        yang[n] = code.isYang(static_cast<int>(n) + 1);

    LinePositions positions;
    for (std::size_t n = 0; n < 6; ++n) {
        LinePosition& p = positions[n];
        p.line = static_cast<int>(n) + 1;
        p.yang = yang[n];
        p.yangPlace = p.line % 2 == 1;
        p.proper = p.yang == p.yangPlace;
        p.central = p.line == 2 || p.line == 5;
        const std::size_t partner = (n + 3) % 6;
        p.partner = static_cast<int>(partner) + 1;
        p.responds = yang[n] != yang[partner];
        if (n < 5) {
            p.above = p.line + 1;
            p.aboveYang = yang[n + 1];
        }
        if (n > 0) {
            p.below = p.line - 1;
            p.belowYang = yang[n - 1];
        }
    }
    return positions;
}

int properPlaceCount(const LinePositions& positions)
{
    return static_cast<int>(std::count_if(positions.begin(), positions.end(),
                                          [](const LinePosition& p) { return p.proper; }));
}

} // namespace lumora::model
