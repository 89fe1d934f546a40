// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/Palaces.h"

#include "base/Translation.h"

#include <map>

namespace lumora::chart {

namespace {

using calendar::Element;
using calendar::GanZhi;

struct TrigramFacts
{
    std::string_view name;
    std::string_view key;
    Element element;
    int earlierHeaven;
    // 纳甲: stem and the branches of the three lines as the lower trigram, then
    // as the upper.
    int innerStem;
    std::array<int, 3> inner;
    int outerStem;
    std::array<int, 3> outer;
};

// Stems 甲0 乙1 丙2 丁3 戊4 己5 庚6 辛7 壬8 癸9; branches 子0 丑1 寅2 卯3 辰4 巳5
// 午6 未7 申8 酉9 戌10 亥11.
constexpr std::array<TrigramFacts, 8> kTrigrams{{
    {QT_TRANSLATE_NOOP("Trigram", "乾"), "111", Element::Metal, 1, 0, {0, 2, 4}, 8, {6, 8, 10}},
    {QT_TRANSLATE_NOOP("Trigram", "坎"), "010", Element::Water, 6, 4, {2, 4, 6}, 4, {8, 10, 0}},
    {QT_TRANSLATE_NOOP("Trigram", "艮"), "001", Element::Earth, 7, 2, {4, 6, 8}, 2, {10, 0, 2}},
    {QT_TRANSLATE_NOOP("Trigram", "震"), "100", Element::Wood, 4, 6, {0, 2, 4}, 6, {6, 8, 10}},
    {QT_TRANSLATE_NOOP("Trigram", "巽"), "011", Element::Wood, 5, 7, {1, 11, 9}, 7, {7, 5, 3}},
    {QT_TRANSLATE_NOOP("Trigram", "离"), "101", Element::Fire, 3, 5, {3, 1, 11}, 5, {9, 7, 5}},
    {QT_TRANSLATE_NOOP("Trigram", "坤"), "000", Element::Earth, 8, 1, {7, 5, 3}, 9, {1, 11, 9}},
    {QT_TRANSLATE_NOOP("Trigram", "兑"), "110", Element::Metal, 2, 3, {5, 3, 1}, 3, {11, 9, 7}},
}};

constexpr std::array<std::string_view, 8> kRanks = {
    QT_TRANSLATE_NOOP("Chart", "本宫"), QT_TRANSLATE_NOOP("Chart", "一世"),
    QT_TRANSLATE_NOOP("Chart", "二世"), QT_TRANSLATE_NOOP("Chart", "三世"),
    QT_TRANSLATE_NOOP("Chart", "四世"), QT_TRANSLATE_NOOP("Chart", "五世"),
    QT_TRANSLATE_NOOP("Chart", "游魂"), QT_TRANSLATE_NOOP("Chart", "归魂")};

const TrigramFacts& facts(Trigram trigram)
{
    return kTrigrams[static_cast<std::size_t>(trigram)];
}

char flipped(char line)
{
    return line == '1' ? '0' : '1';
}

// Each palace's eight hexagrams: the generations change the lines from the
// bottom up to the fifth; 游魂 turns the fourth back; 归魂 restores the
// palace's lower trigram.
const std::map<model::HexagramCode, PalacePlace>& palaceTable()
{
    static const std::map<model::HexagramCode, PalacePlace> table = [] {
        std::map<model::HexagramCode, PalacePlace> places;
        for (std::size_t p = 0; p < kTrigrams.size(); ++p) {
            const auto palace = static_cast<Trigram>(p);
            std::string code = pureHexagram(palace).text();
            places[model::HexagramCode(code)] = {palace, Rank::Pure};
            for (int generation = 1; generation <= 5; ++generation) {
                code[static_cast<std::size_t>(generation - 1)] =
                    flipped(code[static_cast<std::size_t>(generation - 1)]);
                places[model::HexagramCode(code)] = {palace, static_cast<Rank>(generation)};
            }
            code[3] = flipped(code[3]);
            places[model::HexagramCode(code)] = {palace, Rank::Wandering};
            code.replace(0, 3, std::string(facts(palace).key));
            places[model::HexagramCode(code)] = {palace, Rank::Returning};
        }
        return places;
    }();
    return table;
}

} // namespace

std::string_view trigramName(Trigram trigram)
{
    return facts(trigram).name;
}

std::string_view trigramKey(Trigram trigram)
{
    return facts(trigram).key;
}

std::optional<Trigram> trigramOfKey(std::string_view key)
{
    for (std::size_t i = 0; i < kTrigrams.size(); ++i) {
        if (kTrigrams[i].key == key)
            return static_cast<Trigram>(i);
    }
    return std::nullopt;
}

Element trigramElement(Trigram trigram)
{
    return facts(trigram).element;
}

Trigram trigramOfEarlierHeavenNumber(int number)
{
    const int counted = ((number % 8) + 8) % 8 == 0 ? 8 : ((number % 8) + 8) % 8;
    for (std::size_t i = 0; i < kTrigrams.size(); ++i) {
        if (kTrigrams[i].earlierHeaven == counted)
            return static_cast<Trigram>(i);
    }
    return Trigram::Kun; // not reached: the numbers 1 … 8 are all there
}

int earlierHeavenNumber(Trigram trigram)
{
    return facts(trigram).earlierHeaven;
}

std::string_view rankName(Rank rank)
{
    return kRanks[static_cast<std::size_t>(rank)];
}

std::optional<PalacePlace> palaceOf(const model::HexagramCode& code)
{
    if (!code.isWellFormed())
        return std::nullopt;
    const auto& table = palaceTable();
    const auto found = table.find(code);
    if (found == table.end())
        return std::nullopt; // not reached: the eight palaces hold all 64
    return found->second;
}

int worldLine(Rank rank)
{
    switch (rank) {
    case Rank::Pure:
        return 6;
    case Rank::Wandering:
        return 4;
    case Rank::Returning:
        return 3;
    default:
        return static_cast<int>(rank);
    }
}

int responseLine(Rank rank)
{
    const int world = worldLine(rank);
    return world > 3 ? world - 3 : world + 3;
}

model::HexagramCode pureHexagram(Trigram palace)
{
    return model::HexagramCode::fromTrigrams(facts(palace).key, facts(palace).key);
}

GanZhi najiaOf(const model::HexagramCode& code, int line)
{
    if (!code.isWellFormed() || line < 1 || line > 6)
        return {};
    const bool inner = line <= 3;
    const std::optional<Trigram> trigram =
        trigramOfKey(inner ? code.lowerTrigramKey() : code.upperTrigramKey());
    const TrigramFacts& f = facts(*trigram);
    const auto place = static_cast<std::size_t>((line - 1) % 3);
    return inner ? GanZhi{f.innerStem, f.inner[place]} : GanZhi{f.outerStem, f.outer[place]};
}

} // namespace lumora::chart
