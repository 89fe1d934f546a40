#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::casting {

enum class Method
{
    Coins,   // 三钱法
    Yarrow,  // 大衍筮法
    Time,    // 梅花易数 by the time
    Numbers, // 梅花易数 by two numbers
    Hand,    // six values given by the user
};

// The key stored in the journal and given on the command line ("coins" …).
std::string_view methodKey(Method method);
std::optional<Method> methodFromKey(std::string_view key);
// The name shown to the user ("三钱法" …).
std::string_view methodName(Method method);
// Whether the method builds its lines one by one from random draws.
bool isRandomMethod(Method method);

// One line as it came: 6 old yin (moving), 7 young yang, 8 young yin, 9 old
// yang (moving); tosses holds what produced it: three coins (3 heads, 2 tails)
// or the stalks set aside in each of the three changes of the yarrow method.
struct CastLine
{
    int value = 0;
    std::vector<int> tosses;

    bool operator==(const CastLine&) const = default;
};

// [0] is the bottom line.
using CastLines = std::array<CastLine, 6>;

bool isValidLineValue(int value);
bool isMovingValue(int value);
bool isYangValue(int value);

// Six "0"/"1" characters, bottom line first, as the hexagram codes are.
std::string primaryCodeOf(const CastLines& lines);
// Moving lines turned into their opposite.
std::string changedCodeOf(const CastLines& lines);
// Positions 1 (bottom) … 6 of the moving lines, from the bottom.
std::vector<int> movingPositionsOf(const CastLines& lines);
// Six digits 6–9, bottom line first ("789968").
std::string valuesTextOf(const CastLines& lines);

} // namespace lumora::casting
