// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "calendar/GanZhi.h"
#include "chart/Palaces.h"
#include "model/HexagramCode.h"

#include <string_view>
#include <vector>

namespace lumora::chart {

// The five-element relation of a trigram to 体, from 用's side.
enum class Relation
{
    GeneratesTi,   // 用生体
    OvercomeByTi,  // 体克用
    Same,          // 比和
    GeneratedByTi, // 体生用
    OvercomesTi,   // 用克体
};
// "用生体" … ; for 互 and 变 the same words with their own role ("互生体").
std::string_view relationName(Relation relation);
// The verdict of 梅花's 体用总诀 ("用生体，有进益之喜" …).
std::string_view relationVerdict(Relation relation);
Relation relationToTi(calendar::Element other, calendar::Element ti);

// 旺 相 休 囚 死: an element in a season that is the element of the month's
// branch (寅卯 木, 巳午 火, 申酉 金, 亥子 水, 辰戌丑未 土): the same 旺, born of it
// 相, bearing it 休, overcoming it 囚, overcome by it 死.
enum class Strength
{
    Prosperous,
    Strong,
    Resting,
    Confined,
    Dead,
};
std::string_view strengthName(Strength strength);
Strength strengthInSeason(calendar::Element element, int monthBranch);

struct TrigramReading
{
    std::string_view role; // "体" "用" "互上" "互下" "变"
    Trigram trigram = Trigram::Qian;
    calendar::Element element = calendar::Element::Metal;
    Strength strength = Strength::Prosperous;
    Relation relation = Relation::Same; // to 体; 比和 for 体 itself
};

// 梅花易数's reading of a cast with one moving line: 体 is the trigram without
// it, 用 the one with it; 互卦 from lines 2–4 and 3–5, 变卦 with the line turned.
struct PlumBlossomReading
{
    model::HexagramCode primary;
    model::HexagramCode nuclear;
    model::HexagramCode changed;
    int movingLine = 1;
    int monthBranch = 0;
    Trigram ti = Trigram::Qian;
    Trigram yong = Trigram::Qian;
    Relation relation = Relation::Same; // of 用 to 体
    // 体, 用, 互上, 互下 and 变 (the trigram that 用 becomes), in that order.
    std::vector<TrigramReading> trigrams;
};

Result<PlumBlossomReading> readPlumBlossom(const model::HexagramCode& primary, int movingLine,
                                           int monthBranch);

} // namespace lumora::chart
