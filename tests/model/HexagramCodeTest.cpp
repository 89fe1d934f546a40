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
        EXPECT_EQ(codeFromItemValue(c.value), c.code) << c.value;
}

TEST(SplitCodeIntoLines, OneItemPerCharacterBottomFirst)
{
    EXPECT_EQ(splitCodeIntoLines("100010"), (HexagramLines{"1", "0", "0", "0", "1", "0"}));
    EXPECT_EQ(splitCodeIntoLines("0000-1"), (HexagramLines{"0", "0", "0", "0", "-", "1"}));
    EXPECT_TRUE(splitCodeIntoLines("").empty());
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
    const HexagramLines lines = splitCodeIntoLines(c.code);
    ASSERT_EQ(lines.size(), 6u);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(lineName(k, lines[k - 1]), c.lineNames[k - 1]) << "line " << k;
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

TEST(TrigramOfShortCode, UsesTheWholeCode)
{
    EXPECT_EQ(lowerTrigramName("01"), "");
    EXPECT_EQ(upperTrigramName("110"), "泽");
    EXPECT_EQ(lowerTrigramName("110"), "泽");
}

} // namespace
