// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "casting/PlumBlossom.h"
#include "chart/ChartText.h"
#include "chart/NajiaChart.h"
#include "chart/PlumBlossomReading.h"
#include "journal/JournalEntry.h"
#include "model/CastLines.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::journal {

// A reading as the diviners read it at its moment: the 纳甲 chart, and for a
// cast by 梅花 its 体 and 用, with the working when it is known.
struct ReadingChart
{
    chart::NajiaChart chart;
    std::optional<chart::PlumBlossomReading> plumBlossom;
    std::optional<casting::PlumBlossomWorking> working;
};

// The chart of a cast by the method of that key at a moment. A 梅花 method's
// cast (one moving line) is read by 体 and 用 too. Fails for a moment outside
// 1901–2100.
Result<ReadingChart> readingChartOf(const model::CastLines& lines, std::string_view method,
                                    std::int64_t momentMs, const chart::ChartSettings& settings);
// A reading of the journal: nothing can be drawn before its moment is given.
// A cast by the time shows its working again when the moment, read under the
// settings, gives the lines it kept.
Result<ReadingChart> readingChartOf(const JournalEntry& entry,
                                    const chart::ChartSettings& settings);

// The chart as the reader copies it: the chart in the classical layout, then
// for 梅花 the working and the reading of 体 and 用; the hexagrams named by
// name (unset, by their full names).
std::string readingChartText(const ReadingChart& reading, const chart::HexagramNamer& name = {});
// The chart's JSON object (with 体, 用 and their relation for 梅花).
std::string readingChartJson(const ReadingChart& reading);

// "2027-01-03 14:30:00 +08:00（Asia/Shanghai）": the reading's moment in the
// zone it was given in; empty without one.
std::string momentText(const JournalEntry& entry);

} // namespace lumora::journal
