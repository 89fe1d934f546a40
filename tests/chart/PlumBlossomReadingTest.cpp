// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/PlumBlossomReading.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::chart;

namespace {

struct ReadingCase
{
    const char* what;
    const char* code;
    int moving;
    int monthBranch;
    const char* ti;
    const char* yong;
    const char* relation;
    const char* nuclear;
    const char* changed;
    const char* strengths; // 体 用 互上 互下 变, each trigram and its strength
};

class PlumBlossomReadings : public ::testing::TestWithParam<ReadingCase>
{
};

TEST_P(PlumBlossomReadings, NameTiAndYongTheirRelationAndStrengths)
{
    const ReadingCase& c = GetParam();
    const auto reading = readPlumBlossom(c.code, c.moving, c.monthBranch);
    ASSERT_TRUE(reading.ok()) << reading.error();
    EXPECT_EQ(trigramName(reading->ti), c.ti) << c.what;
    EXPECT_EQ(trigramName(reading->yong), c.yong) << c.what;
    EXPECT_EQ(relationName(reading->relation), c.relation) << c.what;
    EXPECT_EQ(reading->nuclear, c.nuclear) << c.what;
    EXPECT_EQ(reading->changed, c.changed) << c.what;
    std::string strengths;
    for (const TrigramReading& t : reading->trigrams)
        strengths += (strengths.empty() ? "" : " ") + std::string(t.role) +
                     std::string(trigramName(t.trigram)) + std::string(strengthName(t.strength));
    EXPECT_EQ(strengths, c.strengths) << c.what;
}

// Month branches: 寅 2 (木 spring), 午 6 (火 summer), 酉 9 (金 autumn), 子 0
// (水 winter), 辰 4 (土).
INSTANTIATE_TEST_SUITE_P(
    OnePerRelation, PlumBlossomReadings,
    ::testing::Values(
        ReadingCase{"蒙, line 2, in spring: 艮 土 overcomes 坎 水", "010001", 2, 2, "艮", "坎",
                    "体克用", "100000", "000001", "体艮死 用坎休 互上坤死 互下震旺 变坤死"},
        ReadingCase{"否, line 1, in autumn: 坤 土 bears 乾 金", "000111", 1, 9, "乾", "坤",
                    "用生体", "001011", "100111", "体乾旺 用坤休 互上巽死 互下艮休 变震死"},
        ReadingCase{"乾, line 5, in winter: 比和", "111111", 5, 0, "乾", "乾", "比和", "111111",
                    "111101", "体乾休 用乾休 互上乾休 互下乾休 变离死"},
        ReadingCase{"屯, line 1, in summer: 坎 水 bears 震 木", "100010", 1, 6, "坎", "震",
                    "体生用", "000001", "000010", "体坎囚 用震休 互上艮相 互下坤相 变坤相"},
        ReadingCase{"同人, line 2, in a 辰 month: 离 火 overcomes 乾 金", "101111", 2, 4, "乾",
                    "离", "用克体", "011111", "111111", "体乾相 用离休 互上乾相 互下巽囚 变乾相"}));

TEST(PlumBlossomReading, TheStrengthOfEachElementInEachSeason)
{
    const struct
    {
        int monthBranch;
        const char* byElement; // 木 火 土 金 水
    } seasons[] = {
        {2, "旺相死囚休"},  {3, "旺相死囚休"}, {5, "休旺相死囚"}, {9, "死囚休旺相"},
        {11, "相死囚休旺"}, {4, "囚休旺相死"}, {1, "囚休旺相死"},
    };
    for (const auto& s : seasons) {
        std::string text;
        for (int e = 0; e < 5; ++e)
            text +=
                strengthName(strengthInSeason(static_cast<calendar::Element>(e), s.monthBranch));
        EXPECT_EQ(text, s.byElement) << calendar::branchName(s.monthBranch);
    }
}

TEST(PlumBlossomReading, VerdictsAndRefusals)
{
    EXPECT_EQ(relationVerdict(Relation::GeneratesTi), "用生体，有进益之喜");
    EXPECT_EQ(relationVerdict(Relation::OvercomesTi), "用克体，诸事凶");
    EXPECT_FALSE(readPlumBlossom("111111", 0, 2).ok());
    EXPECT_FALSE(readPlumBlossom("111111", 7, 2).ok());
    EXPECT_FALSE(readPlumBlossom("1111", 1, 2).ok());
}

} // namespace
