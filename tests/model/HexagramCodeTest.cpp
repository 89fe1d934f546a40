// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/HexagramCode.h"
#include "model/Trigrams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lumora::model;

namespace {

TEST(CodeFromItemValue, RestoresLeadingZerosAndNeverCuts)
{
    const struct
    {
        std::int32_t value;
        const char* code;
    } cases[] = {
        {0, "000000"},   {1, "000001"},        {10, "000010"},
        {111, "000111"}, {100010, "100010"},   {111111, "111111"},
        {-1, "0000-1"},  {1234567, "1234567"}, {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexagramCode::fromItemValue(c.value), c.code) << c.value;
}

// The lines of a code as one-character texts, bottom line first.
std::vector<std::string> linesOf(const HexagramCode& code)
{
    std::vector<std::string> lines;
    for (int line = 1; line <= code.lineCount(); ++line)
        lines.push_back(code.lineText(line));
    return lines;
}

TEST(LineText, OneItemPerCharacterBottomFirst)
{
    using Lines = std::vector<std::string>;
    EXPECT_EQ(linesOf("100010"), (Lines{"1", "0", "0", "0", "1", "0"}));
    EXPECT_EQ(linesOf("0000-1"), (Lines{"0", "0", "0", "0", "-", "1"}));
    EXPECT_TRUE(linesOf("").empty());
    // A line the code lacks reads as the empty text, so as yin.
    EXPECT_EQ(HexagramCode("11").lineText(3), "");
    EXPECT_FALSE(HexagramCode("11").isYang(3));
    EXPECT_EQ(HexagramCode("111111").lineText(0), "");
    EXPECT_EQ(HexagramCode("111111").lineText(7), "");
}

TEST(IsWellFormed, SixCharactersOfZeroAndOne)
{
    for (const char* code : {"000000", "111111", "100010"})
        EXPECT_TRUE(HexagramCode(code).isWellFormed()) << code;
    for (const char* code : {"", "11111", "1111111", "0000-1", "10001x", "１00010"})
        EXPECT_FALSE(HexagramCode(code).isWellFormed()) << code;
}

TEST(FromLines, BottomLineFirst)
{
    EXPECT_EQ(HexagramCode::fromLines({true, false, false, false, true, false}), "100010");
    EXPECT_EQ(HexagramCode::fromTrigrams("100", "010"), "100010");
}

TEST(IsYangLine, OnlyExactlyOne)
{
    EXPECT_TRUE(isYangLine("1"));
    for (const char* text : {"0", "", "-", "11", "I", " 1"})
        EXPECT_FALSE(isYangLine(text)) << text;
}

// Names of all six lines and both trigrams of one code.
struct NamingCase
{
    const char* code;
    std::vector<std::string> lineNames; // bottom line first
    const char* lower;
    const char* upper;
};

class CodeNaming : public ::testing::TestWithParam<NamingCase>
{
};

TEST_P(CodeNaming, LinesAndTrigrams)
{
    const NamingCase& c = GetParam();
    const HexagramCode code(c.code);
    ASSERT_EQ(code.lineCount(), 6);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(code.lineName(k), c.lineNames[k - 1]) << "line " << k;
    EXPECT_EQ(lowerTrigramName(c.code), c.lower);
    EXPECT_EQ(upperTrigramName(c.code), c.upper);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodeNaming,
    ::testing::Values(
        NamingCase{"111111", {"初九", "九二", "九三", "九四", "九五", "上九"}, "天", "天"},
        NamingCase{"000000", {"初六", "六二", "六三", "六四", "六五", "上六"}, "地", "地"},
        NamingCase{"100010", {"初九", "六二", "六三", "六四", "九五", "上六"}, "雷", "水"},
        NamingCase{"011001", {"初六", "九二", "九三", "六四", "六五", "上九"}, "风", "山"},
        // The code of the list value -1: a minus sign is a yin line, "0-1" no trigram.
        NamingCase{"0000-1", {"初六", "六二", "六三", "六四", "六五", "上九"}, "地", ""},
        NamingCase{"1x1101", {"初九", "六二", "九三", "九四", "六五", "上九"}, "", "火"}));

TEST(TrigramName, EveryKeyAndNonKeys)
{
    const struct
    {
        const char* key;
        const char* name;
    } cases[] = {
        {"111", "天"}, {"011", "风"}, {"101", "火"}, {"001", "山"}, {"110", "泽"},
        {"010", "水"}, {"100", "雷"}, {"000", "地"}, {"0-1", ""},   {"01", ""},
        {"1a1", ""},   {"", ""},      {"1111", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trigramName(c.key), c.name) << c.key;
}

TEST(LineName, OutsideOneToSixIsEmpty)
{
    EXPECT_EQ(lineName(0, true), "");
    EXPECT_EQ(lineName(7, false), "");
    EXPECT_EQ(HexagramCode("111111").lineName(0), "");
}

TEST(EarlierHeavenTrigrams, QianFirstKunLast)
{
    // 乾 1, 兑 2, 离 3, 震 4, 巽 5, 坎 6, 艮 7, 坤 8.
    const char* names[] = {"天", "泽", "火", "雷", "风", "水", "山", "地"};
    for (std::size_t n = 0; n < kEarlierHeavenTrigrams.size(); ++n)
        EXPECT_EQ(trigramName(kEarlierHeavenTrigrams[n]), names[n]) << n + 1;
}

TEST(TrigramOfShortCode, UsesTheWholeCode)
{
    EXPECT_EQ(lowerTrigramName("01"), "");
    EXPECT_EQ(upperTrigramName("110"), "泽");
    EXPECT_EQ(lowerTrigramName("110"), "泽");
}

} // namespace
