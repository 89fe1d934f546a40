// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casting/RandomSource.h"
#include "model/CastLines.h"

namespace lumora::casting {

// 三钱法: three coins, heads 3 and tails 2; the line is their sum.
model::CastLine castCoinLine(RandomSource& random);
// Three tosses, each 2 or 3, that add up to the line's value.
bool coinTossesFit(const model::CastLine& line);

// 大衍筮法: of fifty stalks one is set aside, then three changes of 分二, 挂一,
// 揲四 and 归奇 on what remains; each change divides the stalks at a uniformly
// random place. The line is the stalks left at the end counted by four;
// tosses holds the stalks set aside in each change (5 or 9, then 4 or 8 twice).
model::CastLine castYarrowLine(RandomSource& random);
// Three changes as the stalks allow, leaving four times the line's value.
bool yarrowTossesFit(const model::CastLine& line);

} // namespace lumora::casting
