// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/GanZhi.h"
#include "model/HexagramCode.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::chart {

// The eight trigrams in the order of the eight palaces (八宫): 乾 0, 坎 1, 艮 2,
// 震 3, 巽 4, 离 5, 坤 6, 兑 7.
enum class Trigram
{
    Qian,
    Kan,
    Gen,
    Zhen,
    Xun,
    Li,
    Kun,
    Dui,
};

// "乾" … "兑".
std::string_view trigramName(Trigram trigram);
// Three characters, bottom line first ("111" 乾, "001" 艮 …).
std::string_view trigramKey(Trigram trigram);
std::optional<Trigram> trigramOfKey(std::string_view key);
// 乾兑 金, 离 火, 震巽 木, 坎 水, 艮坤 土.
calendar::Element trigramElement(Trigram trigram);
// The trigram by its 先天 number 乾1 兑2 离3 震4 巽5 坎6 艮7 坤8.
Trigram trigramOfEarlierHeavenNumber(int number);
int earlierHeavenNumber(Trigram trigram);

// A hexagram's place among the eight palaces: 本宫, the five generations
// (一世 … 五世), 游魂 and 归魂.
enum class Rank
{
    Pure,
    First,
    Second,
    Third,
    Fourth,
    Fifth,
    Wandering,
    Returning,
};

// "本宫" "一世" … "五世" "游魂" "归魂".
std::string_view rankName(Rank rank);

struct PalacePlace
{
    Trigram palace = Trigram::Qian;
    Rank rank = Rank::Pure;
};

// Nothing for a code that is not six characters of 0 and 1.
std::optional<PalacePlace> palaceOf(const model::HexagramCode& code);

// The line (1 bottom … 6) that holds 世: 本宫 6, 一世 … 五世 1 … 5, 游魂 4,
// 归魂 3; 应 is three lines away.
int worldLine(Rank rank);
int responseLine(Rank rank);

// The pure hexagram of a palace (乾为天 for 乾).
model::HexagramCode pureHexagram(Trigram palace);

// 纳甲: the stem and branch of a line (1 … 6) of a hexagram, from its lower
// trigram for lines 1–3 and its upper for 4–6.
calendar::GanZhi najiaOf(const model::HexagramCode& code, int line);

} // namespace lumora::chart
