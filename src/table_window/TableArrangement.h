#pragma once

#include <array>
#include <string>

namespace lumora::table_window {

// The trigram codes (bottom line first) in earlier-heaven order: 乾 兑 离 震
// 巽 坎 艮 坤.
inline constexpr std::array<const char*, 8> kEarlierHeavenTrigrams{"111", "110", "101", "100",
                                                                   "011", "010", "001", "000"};

// The two ways the table lays out the 64.
enum class Arrangement
{
    Trigrams, // row: upper trigram, column: lower trigram, both in earlier-heaven order
    KingWen,  // King Wen numbers in rows of eight
};

// The code of the cell in the trigram table (row and column from 0).
std::string trigramTableCode(int row, int column);

} // namespace lumora::table_window
