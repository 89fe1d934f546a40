// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/ChartText.h"
#include "chart/NajiaChart.h"

#include <QString>
#include <QStringList>

namespace lumora::chart_view {

// The columns of the chart in the classical layout, left to right.
enum class ChartColumn
{
    Spirit,  // 六神
    Hidden,  // 伏神
    Primary, // 本卦: 六亲 干支 五行, 空 and 破
    Picture, // the line, 世 or 应, ○ old yang and × old yin
    Changed, // what a moving line becomes
};
constexpr int kChartColumns = 5;
constexpr int kChartRows = 6; // row 0 is the top line

// The line (6 top … 1 bottom) shown in a row.
int positionOfRow(int row);
// "六神", "伏神", "本卦 火山旅", "卦象", "变卦 山风蛊", in the interface's words;
// the hexagrams named by name (unset, by their full names).
QString columnTitle(const chart::NajiaChart& chart, ChartColumn column,
                    const chart::HexagramNamer& name = {});
// The line's name, "上九" … "初六".
QString rowTitle(const chart::NajiaChart& chart, int row);
// What a cell shows, in the interface's words: "朱雀", "父母己卯木", "子孙丙辰土", "━━ ━━ 世 ×",
// "━━━━━ 官鬼辛亥水 破"; empty where nothing stands.
QString cellText(const chart::NajiaChart& chart, int row, ChartColumn column);
// What a screen reader says of a cell, word by word and with its line and
// column: "初六 伏神：父母 己卯 木，飞神 丙辰".
QString cellSpeech(const chart::NajiaChart& chart, int row, ChartColumn column,
                   const chart::HexagramNamer& name = {});

// A cell or title that begins in English broken before its Chinese, which
// keeps the column narrow ("Flying Serpent\n螣蛇"); Chinese stays as it is.
QString narrowed(const QString& shown);

// The lines above the table as the chart's text gives them: the hexagrams
// and the palace, the moment, the pillars with 旬空, 月建 and 月破, the rules.
QStringList summaryLines(const chart::NajiaChart& chart, const chart::HexagramNamer& name = {});

} // namespace lumora::chart_view
