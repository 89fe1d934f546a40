// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/NajiaChart.h"
#include "chart/PlumBlossomReading.h"

#include <functional>
#include <string>

namespace lumora::chart {

// How a chart's text names a hexagram; unset, by its full name ("火山旅").
using HexagramNamer = std::function<std::string(const model::HexagramCode& code)>;

// The chart in the classical layout as plain text, top line first: 六神, 伏神,
// 六亲 干支 五行 with 空/破, the line with 世/应 and ○ (old yang) × (old yin),
// and what a moving line becomes; above it the hexagrams, the palace, the
// moment's pillars, 旬空, 月建, 月破 and the rules it was read by. The words
// are the interface's (chart/ChartWords.h); the columns line up by their
// width on a terminal, a Chinese character taking two.
std::string chartText(const NajiaChart& chart, const HexagramNamer& name = {});

// 梅花's reading: 体 and 用, their relation and verdict, 互 and 变, and each
// trigram's strength in the season.
std::string plumBlossomText(const PlumBlossomReading& reading, const HexagramNamer& name = {});

// "2027-01-03 14:30:00".
std::string beijingTimeText(const calendar::BeijingTime& time);

} // namespace lumora::chart
