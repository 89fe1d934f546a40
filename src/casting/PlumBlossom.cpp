// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/PlumBlossom.h"

#include "model/Trigrams.h"

namespace lumora::casting {

namespace {

// Remainder in 1 … divisor, never 0 (0 counts as the divisor itself).
int countedRemainder(std::int64_t number, int divisor)
{
    const auto rest = static_cast<int>(((number % divisor) + divisor) % divisor);
    return rest == 0 ? divisor : rest;
}

} // namespace

std::string trigramKeyOfNumber(std::int64_t number)
{
    return std::string(model::kEarlierHeavenTrigrams[std::size_t(countedRemainder(number, 8) - 1)]);
}

CastLines plumBlossomLines(std::int64_t upper, std::int64_t lower, std::int64_t moving)
{
    const model::HexagramCode code =
        model::HexagramCode::fromTrigrams(trigramKeyOfNumber(lower), trigramKeyOfNumber(upper));
    const int movingLine = countedRemainder(moving, 6);
    CastLines lines;
    for (int line = 1; line <= 6; ++line) {
        const bool yang = code.isYang(line);
        const bool moves = line == movingLine;
        lines[std::size_t(line - 1)].value = yang ? (moves ? 9 : 7) : (moves ? 6 : 8);
    }
    return lines;
}

CastLines plumBlossomByTime(const LunarDate& date)
{
    const std::int64_t dateSum = date.yearBranch() + date.month + date.day;
    const std::int64_t withHour = dateSum + date.hourBranch;
    return plumBlossomLines(dateSum, withHour, withHour);
}

CastLines plumBlossomByNumbers(std::int64_t upper, std::int64_t lower)
{
    return plumBlossomLines(upper, lower, upper + lower);
}

} // namespace lumora::casting
