#include "casting/PlumBlossom.h"

namespace lumora::casting {

namespace {

// 先天 order, bottom line first.
constexpr const char* kTrigramKeys[8] = {"111", "110", "101", "100", "011", "010", "001", "000"};

// Remainder in 1 … divisor, never 0 (0 counts as the divisor itself).
int countedRemainder(std::int64_t number, int divisor)
{
    const auto rest = static_cast<int>(((number % divisor) + divisor) % divisor);
    return rest == 0 ? divisor : rest;
}

} // namespace

std::string trigramKeyOfNumber(std::int64_t number)
{
    return kTrigramKeys[countedRemainder(number, 8) - 1];
}

CastLines plumBlossomLines(std::int64_t upper, std::int64_t lower, std::int64_t moving)
{
    const std::string code = trigramKeyOfNumber(lower) + trigramKeyOfNumber(upper);
    const int movingLine = countedRemainder(moving, 6);
    CastLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool yang = code[i] == '1';
        const bool moves = static_cast<int>(i) + 1 == movingLine;
        lines[i].value = yang ? (moves ? 9 : 7) : (moves ? 6 : 8);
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
