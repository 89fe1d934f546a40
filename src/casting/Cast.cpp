#include "casting/Cast.h"

namespace lumora::casting {

namespace {

struct MethodRow
{
    Method method;
    std::string_view key;
    std::string_view name;
};

constexpr MethodRow kMethods[] = {
    {Method::Coins, "coins", "三钱法"},          {Method::Yarrow, "yarrow", "大衍筮法"},
    {Method::Time, "time", "梅花易数·时间起卦"}, {Method::Numbers, "numbers", "梅花易数·数字起卦"},
    {Method::Hand, "hand", "手动输入"},
};

const MethodRow& rowOf(Method method)
{
    for (const MethodRow& row : kMethods) {
        if (row.method == method)
            return row;
    }
    return kMethods[0];
}

} // namespace

std::string_view methodKey(Method method)
{
    return rowOf(method).key;
}

std::optional<Method> methodFromKey(std::string_view key)
{
    for (const MethodRow& row : kMethods) {
        if (row.key == key)
            return row.method;
    }
    return std::nullopt;
}

std::string_view methodName(Method method)
{
    return rowOf(method).name;
}

bool isRandomMethod(Method method)
{
    return method == Method::Coins || method == Method::Yarrow;
}

bool isValidLineValue(int value)
{
    return value >= 6 && value <= 9;
}

bool isMovingValue(int value)
{
    return value == 6 || value == 9;
}

bool isYangValue(int value)
{
    return value == 7 || value == 9;
}

std::string primaryCodeOf(const CastLines& lines)
{
    std::string code;
    for (const CastLine& line : lines)
        code += isYangValue(line.value) ? '1' : '0';
    return code;
}

std::string changedCodeOf(const CastLines& lines)
{
    std::string code;
    for (const CastLine& line : lines)
        code += isYangValue(line.value) != isMovingValue(line.value) ? '1' : '0';
    return code;
}

std::vector<int> movingPositionsOf(const CastLines& lines)
{
    std::vector<int> positions;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (isMovingValue(lines[i].value))
            positions.push_back(static_cast<int>(i) + 1);
    }
    return positions;
}

std::string valuesTextOf(const CastLines& lines)
{
    std::string text;
    for (const CastLine& line : lines)
        text += static_cast<char>('0' + line.value);
    return text;
}

} // namespace lumora::casting
