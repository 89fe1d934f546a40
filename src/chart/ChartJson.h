// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "chart/NajiaChart.h"
#include "chart/PlumBlossomReading.h"

#include <string>

namespace lumora::chart {

// The chart as one JSON object for scripts (every name in simplified
// characters): palace, palace_element, rank, shi, ying, primary and changed
// ({code, name, full_name}), lines bottom first ({position, yang, ganzhi,
// element, liuqin, liushen, moving, shi, ying, kong, po, changes_to: null or
// {ganzhi, element, liuqin, kong, po}}), fushen ([{position, ganzhi, element,
// liuqin, feishen}]), moment ({beijing, epoch_ms, lunar {year, month, day,
// leap}, pillars {year, month, day, hour}, xunkong, yuejian, yuepo, richen,
// jieqi}), settings ({day_boundary, changed_liuqin}); with a 梅花 reading also
// ti, yong, relation and meihua ({verdict, moving_line, nuclear, changed,
// trigrams [{role, trigram, element, strength, relation}]}).
std::string chartJson(const NajiaChart& chart, const PlumBlossomReading* plumBlossom = nullptr);

} // namespace lumora::chart
