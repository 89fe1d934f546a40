// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lumora::calendar {

// 五行.
enum class Element
{
    Wood,
    Fire,
    Earth,
    Metal,
    Water,
};

// "木" "火" "土" "金" "水".
std::string_view elementName(Element element);
// 木生火, 火生土, 土生金, 金生水, 水生木.
Element elementGeneratedBy(Element element);
// 木克土, 土克水, 水克火, 火克金, 金克木.
Element elementOvercomeBy(Element element);

// 天干 甲 0 … 癸 9 and 地支 子 0 … 亥 11.
std::string_view stemName(int stem);
std::string_view branchName(int branch);
Element stemElement(int stem);
Element branchElement(int branch);

// A pair of the sixty-day cycle: 甲子 … 癸亥.
struct GanZhi
{
    int stem = 0;
    int branch = 0;
    bool operator==(const GanZhi&) const = default;

    // 0 甲子 … 59 癸亥; any whole number counts by its remainder of 60.
    static GanZhi fromCycleIndex(int index);
    int cycleIndex() const;
    // "丙辰".
    std::string name() const;
};

// The two branches that the day's 旬 leaves empty (旬空): 甲子 … 癸酉 empty
// 戌 and 亥, and so on.
std::array<int, 2> emptyBranchesOf(GanZhi day);

// 六冲: 子午, 丑未, 寅申, 卯酉, 辰戌, 巳亥.
int clashingBranch(int branch);

} // namespace lumora::calendar
