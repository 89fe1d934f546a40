// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarMoment.h"
#include "calendar/GanZhi.h"
#include "chart/Palaces.h"
#include "model/HexagramCode.h"

#include "base/Result.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace lumora::chart {

// 六亲, each line's branch against the palace's element: 生我 父母, 比和 兄弟,
// 我生 子孙, 我克 妻财, 克我 官鬼.
enum class Kinship
{
    Parents,
    Siblings,
    Offspring,
    Wealth,
    Officer,
};
std::string_view kinshipName(Kinship kinship);
Kinship kinshipOf(calendar::Element line, calendar::Element palace);

// 六神, from the bottom line by the day's stem: 甲乙 青龙, 丙丁 朱雀, 戊 勾陈,
// 己 螣蛇, 庚辛 白虎, 壬癸 玄武, then in that order upward.
enum class Spirit
{
    AzureDragon,
    VermilionBird,
    HookedArray,
    FlyingSerpent,
    WhiteTiger,
    BlackTortoise,
};
std::string_view spiritName(Spirit spirit);
Spirit spiritOfLine(int dayStem, int line);

// Where schools differ, and the common choice first. The 六亲 of the lines a
// moving line becomes count against the primary hexagram's palace (the
// common rule), or against the changed hexagram's own palace.
enum class ChangedKinship
{
    PrimaryPalace,
    OwnPalace,
};
std::string_view changedKinshipKey(ChangedKinship rule); // "primary-palace" / "own-palace"
std::optional<ChangedKinship> changedKinshipFromKey(std::string_view key);
std::string_view changedKinshipName(ChangedKinship rule); // "变爻六亲依本卦宫" …

struct ChartSettings
{
    calendar::DayBoundary dayBoundary = calendar::DayBoundary::Midnight;
    ChangedKinship changedKinship = ChangedKinship::PrimaryPalace;
};

// What the moment's month and day do to a line's branch.
struct Touches
{
    bool empty = false;       // 旬空: the day's 旬 leaves the branch empty
    bool monthBroken = false; // 月破: the branch clashes with the month's
};

struct ChangedLine
{
    calendar::GanZhi ganZhi;
    calendar::Element element = calendar::Element::Wood;
    Kinship kinship = Kinship::Parents;
    Touches touches;
};

struct ChartLine
{
    int position = 1; // 1 bottom … 6 top
    bool yang = false;
    bool moving = false;
    calendar::GanZhi ganZhi;
    calendar::Element element = calendar::Element::Wood;
    Kinship kinship = Kinship::Parents;
    Spirit spirit = Spirit::AzureDragon;
    bool world = false;    // 世
    bool response = false; // 应
    Touches touches;
    std::optional<ChangedLine> changesTo;
};

// 伏神: a relation the hexagram lacks, from its palace's pure hexagram at the
// same place, hidden under that place's line (its 飞神).
struct HiddenLine
{
    int position = 1;
    calendar::GanZhi ganZhi;
    calendar::Element element = calendar::Element::Wood;
    Kinship kinship = Kinship::Parents;
    calendar::GanZhi flying;
    Kinship flyingKinship = Kinship::Parents;
};

// The 纳甲 chart (六爻排盘) of a cast at a moment.
struct NajiaChart
{
    model::HexagramCode primary;
    model::HexagramCode changed; // the primary itself when no line moves
    Trigram palace = Trigram::Qian;
    Rank rank = Rank::Pure;
    calendar::Element palaceElement = calendar::Element::Metal;
    int world = 6;
    int response = 3;
    std::array<ChartLine, 6> lines; // [0] is the bottom line
    std::vector<HiddenLine> hidden; // bottom first
    calendar::CalendarMoment moment;
    int monthBranch = 0;  // 月建
    int brokenBranch = 0; // 月破
    calendar::GanZhi day; // 日辰
    std::array<int, 2> emptyBranches{};
    ChartSettings settings;
};

// The chart of a primary hexagram (six characters, bottom line first) with
// its moving lines, read at a moment under the settings.
Result<NajiaChart> buildNajiaChart(const model::HexagramCode& primary,
                                   const model::MovingLines& moving,
                                   const calendar::CalendarMoment& moment,
                                   const ChartSettings& settings = {});

} // namespace lumora::chart
