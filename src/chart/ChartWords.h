// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarMoment.h"
#include "chart/NajiaChart.h"
#include "chart/PlumBlossomReading.h"

#include <string>
#include <string_view>

namespace lumora::chart {

// The chart's words as the interface shows them: the books' own Chinese, or in
// English the usual renderings with the Chinese beside them where a reader of
// the Chinese sources needs it ("Parents 父母", "White Tiger 白虎"). 干支 stay
// as they are written: they are names. The JSON keeps the Chinese words.
std::string shownKinship(Kinship kinship);
std::string shownSpirit(Spirit spirit);
std::string shownElement(calendar::Element element);
std::string shownTrigram(Trigram trigram);
std::string shownRank(Rank rank);
std::string shownDayBoundary(calendar::DayBoundary boundary);
std::string shownChangedKinship(ChangedKinship rule);
std::string shownRelation(Relation relation);
std::string shownVerdict(Relation relation);
std::string shownStrength(Strength strength);
// 体, 用, 互上, 互下, 变.
std::string shownRole(std::string_view role);
// 世 and 应 as they mark a line.
std::string shownWorldMark();
std::string shownResponseMark();
// 空 (旬空) and 破 (月破) as they mark a branch.
std::string shownEmptyMark();
std::string shownBrokenMark();

// The width of a text where it is shown in columns (a terminal, the chart's
// text): a CJK or full-width character takes two, any other one.
int displayWidth(std::string_view utf8);

} // namespace lumora::chart
