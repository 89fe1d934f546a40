// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CastLines.h"

#include "base/Translation.h"

namespace lumora::model {

bool isLineValue(int value)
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

std::string lineValueName(int value)
{
    switch (value) {
    case 6:
        return translate("ReadingText", "老阴 ×");
    case 7:
        return translate("ReadingText", "少阳");
    case 8:
        return translate("ReadingText", "少阴");
    case 9:
        return translate("ReadingText", "老阳 ○");
    default:
        return {};
    }
}

HexagramCode primaryCodeOf(const CastLines& lines)
{
    std::array<bool, 6> yang{};
    for (std::size_t i = 0; i < lines.size(); ++i)
        yang[i] = isYangValue(lines[i].value);
    return HexagramCode::fromLines(yang);
}

HexagramCode changedCodeOf(const CastLines& lines)
{
    return primaryCodeOf(lines).changed(movingLinesOf(lines));
}

MovingLines movingLinesOf(const CastLines& lines)
{
    MovingLines marks{};
    for (std::size_t i = 0; i < lines.size(); ++i)
        marks[i] = isMovingValue(lines[i].value);
    return marks;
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

} // namespace lumora::model
