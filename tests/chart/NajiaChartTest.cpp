// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/NajiaChart.h"

#include "ChartMoments.h"

#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::chart;
using lumora::chart::testing::momentAt;
using lumora::chart::testing::wuChenDay;

namespace {

model::MovingLines movingAt(std::initializer_list<int> positions)
{
    model::MovingLines marks{};
    for (const int position : positions)
        marks[static_cast<std::size_t>(position - 1)] = true;
    return marks;
}

std::string lineText(const ChartLine& line)
{
    std::string text = line.ganZhi.name() + std::string(kinshipName(line.kinship)) +
                       std::string(spiritName(line.spirit));
    if (line.world)
        text += "世";
    if (line.response)
        text += "应";
    if (line.changesTo)
        text +=
            "→" + line.changesTo->ganZhi.name() + std::string(kinshipName(line.changesTo->kinship));
    return text;
}

// 卜筮正宗, 王洪绪's own cast: 戊辰年 辰月 丙辰日, 火山旅 之 山风蛊, lines 2 and 4 moving.
TEST(NajiaChart, TheWorkedExampleMatchesLineForLine)
{
    const auto chart = buildNajiaChart("001101", movingAt({2, 4}), wuChenDay());
    ASSERT_TRUE(chart.ok()) << chart.error();
    EXPECT_EQ(chart->changed, "011001"); // 山风蛊
    EXPECT_EQ(trigramName(chart->palace), "离");
    EXPECT_EQ(rankName(chart->rank), "一世");
    EXPECT_EQ(calendar::elementName(chart->palaceElement), "火");
    EXPECT_EQ(chart->world, 1);
    EXPECT_EQ(chart->response, 4);
    const char* expected[6] = {
        "丙辰子孙朱雀世",          "丙午兄弟勾陈→辛亥官鬼", "丙申妻财螣蛇",
        "己酉妻财白虎应→丙戌子孙", "己未子孙玄武",          "己巳兄弟青龙",
    };
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(lineText(chart->lines[i]), expected[i]) << "line " << i + 1;
    ASSERT_EQ(chart->hidden.size(), 2u);
    EXPECT_EQ(chart->hidden[0].position, 1);
    EXPECT_EQ(chart->hidden[0].ganZhi.name() + std::string(kinshipName(chart->hidden[0].kinship)),
              "己卯父母");
    EXPECT_EQ(chart->hidden[0].flying.name(), "丙辰");
    EXPECT_EQ(chart->hidden[1].position, 3);
    EXPECT_EQ(chart->hidden[1].ganZhi.name() + std::string(kinshipName(chart->hidden[1].kinship)),
              "己亥官鬼");
    EXPECT_EQ(chart->hidden[1].flying.name(), "丙申");
    EXPECT_EQ(calendar::branchName(chart->emptyBranches[0]), "子");
    EXPECT_EQ(calendar::branchName(chart->emptyBranches[1]), "丑");
    EXPECT_EQ(calendar::branchName(chart->monthBranch), "辰");
    EXPECT_EQ(calendar::branchName(chart->brokenBranch), "戌");
    EXPECT_EQ(chart->day.name(), "丙辰");
    // 丙戌, what the fourth line becomes, clashes with the 辰 month.
    EXPECT_TRUE(chart->lines[3].changesTo->touches.monthBroken);
    for (const ChartLine& line : chart->lines)
        EXPECT_FALSE(line.touches.empty || line.touches.monthBroken) << line.position;
    EXPECT_EQ(chart->settings.changedKinship, ChangedKinship::PrimaryPalace);
}

struct PalaceCase
{
    const char* name;
    const char* code;
    const char* palace;
    const char* rank;
    int world;
    int response;
    const char* lines;  // bottom first: 干支 and 六亲
    const char* hidden; // position, 伏神 and its 飞神
};

class Palaces : public ::testing::TestWithParam<PalaceCase>
{
};

TEST_P(Palaces, PlaceTheHexagramAndGiveItsLinesAndHiddenRelations)
{
    const PalaceCase& c = GetParam();
    const auto chart = buildNajiaChart(c.code, {}, wuChenDay());
    ASSERT_TRUE(chart.ok()) << chart.error();
    EXPECT_EQ(trigramName(chart->palace), c.palace) << c.name;
    EXPECT_EQ(rankName(chart->rank), c.rank) << c.name;
    EXPECT_EQ(chart->world, c.world) << c.name;
    EXPECT_EQ(chart->response, c.response) << c.name;
    std::string lines, hidden;
    for (const ChartLine& line : chart->lines)
        lines += (lines.empty() ? "" : " ") + line.ganZhi.name() +
                 std::string(kinshipName(line.kinship));
    for (const HiddenLine& h : chart->hidden)
        hidden += (hidden.empty() ? "" : " ") + std::to_string(h.position) + h.ganZhi.name() +
                  std::string(kinshipName(h.kinship)) + "/" + h.flying.name();
    EXPECT_EQ(lines, c.lines) << c.name;
    EXPECT_EQ(hidden, c.hidden) << c.name;
    EXPECT_EQ(chart->changed, chart->primary);
}

INSTANTIATE_TEST_SUITE_P(
    OnePerRank, Palaces,
    ::testing::Values(
        PalaceCase{"乾为天", "111111", "乾", "本宫", 6, 3,
                   "甲子子孙 甲寅妻财 甲辰父母 壬午官鬼 壬申兄弟 壬戌父母", ""},
        PalaceCase{"天风姤", "011111", "乾", "一世", 1, 4,
                   "辛丑父母 辛亥子孙 辛酉兄弟 壬午官鬼 壬申兄弟 壬戌父母", "2甲寅妻财/辛亥"},
        PalaceCase{"天山遁", "001111", "乾", "二世", 2, 5,
                   "丙辰父母 丙午官鬼 丙申兄弟 壬午官鬼 壬申兄弟 壬戌父母",
                   "1甲子子孙/丙辰 2甲寅妻财/丙午"},
        PalaceCase{"天地否", "000111", "乾", "三世", 3, 6,
                   "乙未父母 乙巳官鬼 乙卯妻财 壬午官鬼 壬申兄弟 壬戌父母", "1甲子子孙/乙未"},
        PalaceCase{"风地观", "000011", "乾", "四世", 4, 1,
                   "乙未父母 乙巳官鬼 乙卯妻财 辛未父母 辛巳官鬼 辛卯妻财",
                   "1甲子子孙/乙未 5壬申兄弟/辛巳"},
        PalaceCase{"山地剥", "000001", "乾", "五世", 5, 2,
                   "乙未父母 乙巳官鬼 乙卯妻财 丙戌父母 丙子子孙 丙寅妻财", "5壬申兄弟/丙子"},
        PalaceCase{"火地晋", "000101", "乾", "游魂", 4, 1,
                   "乙未父母 乙巳官鬼 乙卯妻财 己酉兄弟 己未父母 己巳官鬼", "1甲子子孙/乙未"},
        PalaceCase{"火天大有", "111101", "乾", "归魂", 3, 6,
                   "甲子子孙 甲寅妻财 甲辰父母 己酉兄弟 己未父母 己巳官鬼", ""},
        PalaceCase{"地雷复", "100000", "坤", "一世", 1, 4,
                   "庚子妻财 庚寅官鬼 庚辰兄弟 癸丑兄弟 癸亥妻财 癸酉子孙", "2乙巳父母/庚寅"},
        PalaceCase{"泽水困", "010110", "兑", "一世", 1, 4,
                   "戊寅妻财 戊辰父母 戊午官鬼 丁亥子孙 丁酉兄弟 丁未父母", ""},
        PalaceCase{"山风蛊", "011001", "巽", "归魂", 3, 6,
                   "辛丑妻财 辛亥父母 辛酉官鬼 丙戌妻财 丙子父母 丙寅兄弟", "5辛巳子孙/丙子"}));

TEST(NajiaChart, EveryHexagramHasOnePlaceAndEachPalaceEight)
{
    std::map<std::string, int> perPalace;
    for (int value = 0; value < 64; ++value) {
        std::string code;
        for (int bit = 0; bit < 6; ++bit)
            code += (value >> bit & 1) ? '1' : '0';
        const std::optional<PalacePlace> place = palaceOf(model::HexagramCode(code));
        ASSERT_TRUE(place) << code;
        ++perPalace[std::string(trigramName(place->palace))];
    }
    EXPECT_EQ(perPalace.size(), 8u);
    for (const auto& [palace, count] : perPalace)
        EXPECT_EQ(count, 8) << palace;
    EXPECT_FALSE(palaceOf("00110"));
    EXPECT_FALSE(palaceOf("0011012"));
    EXPECT_FALSE(buildNajiaChart("abcdef", {}, wuChenDay()).ok());
}

TEST(NajiaChart, TheSixSpiritsStartFromTheDaysStem)
{
    const char* firstByStem[10] = {"青龙", "青龙", "朱雀", "朱雀", "勾陈",
                                   "螣蛇", "白虎", "白虎", "玄武", "玄武"};
    for (int stem = 0; stem < 10; ++stem)
        EXPECT_EQ(spiritName(spiritOfLine(stem, 1)), firstByStem[stem]) << stem;
    // 壬 day: 玄武 at the bottom, then 青龙 … 白虎 upward.
    EXPECT_EQ(spiritName(spiritOfLine(8, 2)), "青龙");
    EXPECT_EQ(spiritName(spiritOfLine(8, 6)), "白虎");
}

// 2024-06-20 is 乙卯, in the 甲寅旬 (子丑 empty), in the 午 month (子 broken).
TEST(NajiaChart, MarksTheLinesThatTheDayEmptiesAndTheMonthBreaks)
{
    const auto chart =
        buildNajiaChart("111111", movingAt({1}), momentAt({{2024, 6, 20}, 10, 0, 0}));
    ASSERT_TRUE(chart.ok());
    EXPECT_EQ(chart->day.name(), "乙卯");
    EXPECT_EQ(calendar::branchName(chart->monthBranch), "午");
    EXPECT_TRUE(chart->lines[0].touches.empty);       // 甲子
    EXPECT_TRUE(chart->lines[0].touches.monthBroken); // 子 against 午
    for (std::size_t i = 1; i < 6; ++i)
        EXPECT_FALSE(chart->lines[i].touches.empty || chart->lines[i].touches.monthBroken);
    // The bottom line of 乾 turned makes 姤: 辛丑, empty as well.
    ASSERT_TRUE(chart->lines[0].changesTo);
    EXPECT_EQ(chart->lines[0].changesTo->ganZhi.name(), "辛丑");
    EXPECT_TRUE(chart->lines[0].changesTo->touches.empty);
    EXPECT_FALSE(chart->lines[0].changesTo->touches.monthBroken);
}

TEST(NajiaChart, ChangedLinesCountByTheChosenPalace)
{
    ChartSettings own;
    own.changedKinship = ChangedKinship::OwnPalace;
    const auto chart = buildNajiaChart("001101", movingAt({2, 4}), wuChenDay(), own);
    ASSERT_TRUE(chart.ok());
    // 蛊 is of the 巽 palace (木): 辛亥 水 is 父母, 丙戌 土 is 妻财.
    EXPECT_EQ(kinshipName(chart->lines[1].changesTo->kinship), "父母");
    EXPECT_EQ(kinshipName(chart->lines[3].changesTo->kinship), "妻财");
    EXPECT_EQ(chart->settings.changedKinship, ChangedKinship::OwnPalace);
    EXPECT_EQ(changedKinshipFromKey(changedKinshipKey(ChangedKinship::OwnPalace)),
              ChangedKinship::OwnPalace);
    EXPECT_FALSE(changedKinshipFromKey("by-moon"));
}

// Under 子初换日 a cast at 23:30 takes the next day's stem for its spirits.
TEST(NajiaChart, TheDayBoundaryDecidesTheSpiritsAtNight)
{
    const calendar::BeijingTime lateNight{{1988, 4, 30}, 23, 30, 0}; // 乙卯, then 丙辰
    const auto midnight = buildNajiaChart("001101", {}, momentAt(lateNight));
    ChartSettings zi;
    zi.dayBoundary = calendar::DayBoundary::ZiHour;
    const auto ziHour =
        buildNajiaChart("001101", {}, momentAt(lateNight, calendar::DayBoundary::ZiHour), zi);
    ASSERT_TRUE(midnight.ok() && ziHour.ok());
    EXPECT_EQ(midnight->day.name(), "乙卯");
    EXPECT_EQ(spiritName(midnight->lines[0].spirit), "青龙");
    EXPECT_EQ(ziHour->day.name(), "丙辰");
    EXPECT_EQ(spiritName(ziHour->lines[0].spirit), "朱雀");
}

} // namespace
