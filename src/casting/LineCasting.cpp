#include "casting/LineCasting.h"

namespace lumora::casting {

namespace {

constexpr int kHeads = 3;
constexpr int kTails = 2;
constexpr int kStalksInUse = 49; // 大衍之数五十，其用四十有九

// Counting off by four leaves 1 to 4: a heap that divides evenly leaves four.
int countOffByFour(int heap)
{
    const int rest = heap % 4;
    return rest == 0 ? 4 : rest;
}

// One change on the stalks in hand; returns the stalks set aside.
int yarrowChange(int stalks, RandomSource& random)
{
    // 分二: both heaps keep at least one stalk, and the right one keeps one
    // more for 挂一, so that neither heap is empty when it is counted off.
    const int left = 1 + static_cast<int>(random.uniform(static_cast<std::uint32_t>(stalks - 2)));
    const int right = stalks - left - 1; // 挂一: one from the right heap between the fingers
    return 1 + countOffByFour(left) + countOffByFour(right);
}

} // namespace

CastLine castCoinLine(RandomSource& random)
{
    CastLine line;
    for (int coin = 0; coin < 3; ++coin) {
        const int face = random.uniform(2) == 1 ? kHeads : kTails;
        line.tosses.push_back(face);
        line.value += face;
    }
    return line;
}

CastLine castYarrowLine(RandomSource& random)
{
    CastLine line;
    int stalks = kStalksInUse;
    for (int change = 0; change < 3; ++change) {
        const int setAside = yarrowChange(stalks, random);
        line.tosses.push_back(setAside);
        stalks -= setAside;
    }
    line.value = stalks / 4;
    return line;
}

CastLine castLine(Method method, RandomSource& random)
{
    return method == Method::Yarrow ? castYarrowLine(random) : castCoinLine(random);
}

} // namespace lumora::casting
