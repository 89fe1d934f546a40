#pragma once

#include "casting/Cast.h"
#include "casting/RandomSource.h"

namespace lumora::casting {

// 三钱法: three coins, heads 3 and tails 2; the line is their sum.
CastLine castCoinLine(RandomSource& random);

// 大衍筮法: of fifty stalks one is set aside, then three changes of 分二, 挂一,
// 揲四 and 归奇 on what remains; each change divides the stalks at a uniformly
// random place. The line is the stalks left at the end counted by four;
// tosses holds the stalks set aside in each change (5 or 9, then 4 or 8 twice).
CastLine castYarrowLine(RandomSource& random);

// One line of a random method.
CastLine castLine(Method method, RandomSource& random);

} // namespace lumora::casting
