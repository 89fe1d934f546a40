// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartJson.h"
#include "chart/ChartText.h"

#include "ChartMoments.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace lumora;
using namespace lumora::chart;
using lumora::chart::testing::wuChenDay;

namespace {

NajiaChart workedExample()
{
    model::MovingLines moving{};
    moving[1] = moving[3] = true;
    return buildNajiaChart("001101", moving, wuChenDay()).value();
}

TEST(ChartText, LaysTheChartOutTopLineFirst)
{
    const std::string expected =
        "火山旅 之 山风蛊　离宫一世（火）　世1 应4\n"
        "北京时间 1988-05-01 10:00:00　农历戊辰年三月十六\n"
        "戊辰年 丙辰月 丙辰日 癸巳时　旬空 子丑　月建 辰　月破 戌　日辰 丙辰\n"
        "依 子正换日、变爻六亲依本卦宫\n"
        "\n"
        "六神　伏神　　　　本卦\n"
        "青龙　　　　　　　兄弟己巳火　　 ━━━━━\n"
        "玄武　　　　　　　子孙己未土　　 ━━ ━━\n"
        "白虎　　　　　　　妻财己酉金　　 ━━━━━ 应 ○ → ━━ ━━ 子孙丙戌土　破\n"
        "螣蛇　官鬼己亥水　妻财丙申金　　 ━━━━━\n"
        "勾陈　　　　　　　兄弟丙午火　　 ━━ ━━ 　 × → ━━━━━ 官鬼辛亥水\n"
        "朱雀　父母己卯木　子孙丙辰土　　 ━━ ━━ 世\n";
    EXPECT_EQ(chartText(workedExample()), expected);
}

TEST(ChartJson, CarriesTheFieldsScriptsRead)
{
    const nlohmann::json json = nlohmann::json::parse(chartJson(workedExample()));
    EXPECT_EQ(json["palace"], "离");
    EXPECT_EQ(json["rank"], "一世");
    EXPECT_EQ(json["shi"], 1);
    EXPECT_EQ(json["ying"], 4);
    EXPECT_EQ(json["primary"]["full_name"], "火山旅");
    EXPECT_EQ(json["changed"]["full_name"], "山风蛊");
    ASSERT_EQ(json["lines"].size(), 6u);
    const auto& bottom = json["lines"][0];
    EXPECT_EQ(bottom["ganzhi"], "丙辰");
    EXPECT_EQ(bottom["element"], "土");
    EXPECT_EQ(bottom["liuqin"], "子孙");
    EXPECT_EQ(bottom["liushen"], "朱雀");
    EXPECT_EQ(bottom["moving"], false);
    EXPECT_TRUE(bottom["changes_to"].is_null());
    const auto& second = json["lines"][1];
    EXPECT_EQ(second["moving"], true);
    EXPECT_EQ(second["changes_to"]["ganzhi"], "辛亥");
    EXPECT_EQ(second["changes_to"]["liuqin"], "官鬼");
    EXPECT_EQ(json["lines"][3]["changes_to"]["po"], true);
    ASSERT_EQ(json["fushen"].size(), 2u);
    EXPECT_EQ(json["fushen"][0]["position"], 1);
    EXPECT_EQ(json["fushen"][0]["ganzhi"], "己卯");
    EXPECT_EQ(json["fushen"][0]["liuqin"], "父母");
    EXPECT_EQ(json["fushen"][1]["feishen"], "丙申");
    const auto& moment = json["moment"];
    EXPECT_EQ(moment["lunar"]["year"], "戊辰");
    EXPECT_EQ(moment["lunar"]["month"], 3);
    EXPECT_EQ(moment["lunar"]["day"], 16);
    EXPECT_EQ(moment["lunar"]["leap"], false);
    EXPECT_EQ(moment["pillars"]["year"], "戊辰");
    EXPECT_EQ(moment["pillars"]["month"], "丙辰");
    EXPECT_EQ(moment["pillars"]["day"], "丙辰");
    EXPECT_EQ(moment["pillars"]["hour"], "癸巳");
    EXPECT_EQ(moment["xunkong"], "子丑");
    EXPECT_EQ(moment["yuejian"], "辰");
    EXPECT_EQ(json["settings"]["day_boundary"], "midnight");
    EXPECT_FALSE(json.contains("ti"));
}

TEST(ChartJson, AddsTiYongAndTheirRelationForPlumBlossom)
{
    const auto chart = buildNajiaChart(
        "010001",
        [] {
            model::MovingLines moving{};
            moving[1] = true;
            return moving;
        }(),
        wuChenDay());
    ASSERT_TRUE(chart.ok());
    const auto reading = readPlumBlossom("010001", 2, chart->monthBranch);
    ASSERT_TRUE(reading.ok());
    const nlohmann::json json = nlohmann::json::parse(chartJson(*chart, &*reading));
    EXPECT_EQ(json["ti"], "艮");
    EXPECT_EQ(json["yong"], "坎");
    EXPECT_EQ(json["relation"], "体克用");
    EXPECT_EQ(json["meihua"]["verdict"], "体克用，诸事吉");
    EXPECT_EQ(json["meihua"]["trigrams"].size(), 5u);
    EXPECT_EQ(plumBlossomText(*reading),
              "本卦 山水蒙　互卦 地雷复　变卦 山地剥　动2爻\n"
              "体卦 艮（土）　用卦 坎（水）　体克用：体克用，诸事吉\n"
              "辰月　体艮土旺　用坎水死　互上坤土旺　互下震木囚　变坤土旺\n");
}

} // namespace
