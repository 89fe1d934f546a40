// SPDX-License-Identifier: GPL-3.0-or-later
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

model::CastLine castCoinLine(RandomSource& random)
{
    model::CastLine line;
    for (int coin = 0; coin < 3; ++coin) {
        const int face = random.uniform(2) == 1 ? kHeads : kTails;
        line.tosses.push_back(face);
        line.value += face;
    }
    return line;
}

model::CastLine castYarrowLine(RandomSource& random)
{
    model::CastLine line;
    int stalks = kStalksInUse;
    for (int change = 0; change < 3; ++change) {
        const int setAside = yarrowChange(stalks, random);
        line.tosses.push_back(setAside);
        stalks -= setAside;
    }
    line.value = stalks / 4;
    return line;
}

bool coinTossesFit(const model::CastLine& line)
{
    const std::vector<int>& t = line.tosses;
    int sum = 0;
    for (const int face : t)
        sum += face == kTails || face == kHeads ? face : 100;
    return t.size() == 3 && sum == line.value;
}

bool yarrowTossesFit(const model::CastLine& line)
{
    // 5 or 9 set aside in the first change, 4 or 8 in the other two, of 49
    // stalks; what is left counts the line by four.
    const std::vector<int>& t = line.tosses;
    return t.size() == 3 && (t[0] == 5 || t[0] == 9) && (t[1] == 4 || t[1] == 8) &&
           (t[2] == 4 || t[2] == 8) && kStalksInUse - t[0] - t[1] - t[2] == 4 * line.value;
}

} // namespace lumora::casting
