// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/CastLines.h"

#include <gtest/gtest.h>

using namespace lumora::model;

namespace {

TEST(LineValues, EachValueItsKindAndName)
{
    const struct
    {
        int value;
        bool valid, yang, moving;
        const char* name;
    } cases[] = {
        {6, true, false, true, "老阴 ×"}, {7, true, true, false, "少阳"},
        {8, true, false, false, "少阴"},  {9, true, true, true, "老阳 ○"},
        {0, false, false, false, ""},     {5, false, false, false, ""},
        {10, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(isLineValue(c.value), c.valid);
        EXPECT_EQ(isYangValue(c.value), c.yang);
        EXPECT_EQ(isMovingValue(c.value), c.moving);
        EXPECT_EQ(lineValueName(c.value), c.name);
    }
}

CastLines linesOf(const char* values)
{
    CastLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i].value = values[i] - '0';
    return lines;
}

TEST(LineValues, TheCodesTheValuesGive)
{
    const struct
    {
        const char* values; // bottom line first
        const char* primary;
        const char* changed;
        std::vector<int> moving;
    } cases[] = {
        {"789968", "101100", "100010", {3, 4, 5}},
        {"777777", "111111", "111111", {}},
        {"999999", "111111", "000000", {1, 2, 3, 4, 5, 6}},
        {"666666", "000000", "111111", {1, 2, 3, 4, 5, 6}},
        {"878787", "010101", "010101", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values);
        const CastLines lines = linesOf(c.values);
        EXPECT_EQ(primaryCodeOf(lines), c.primary);
        EXPECT_EQ(changedCodeOf(lines), c.changed);
        EXPECT_EQ(movingPositionsOf(lines), c.moving);
        const MovingLines marks = movingLinesOf(lines);
        for (std::size_t n = 0; n < 6; ++n)
            EXPECT_EQ(marks[n], isMovingValue(lines[n].value)) << n;
        EXPECT_EQ(valuesTextOf(lines), c.values);
    }
}

} // namespace
