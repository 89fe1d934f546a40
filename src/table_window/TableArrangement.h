// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

namespace lumora::table_window {

// The two ways the table lays out the 64.
enum class Arrangement
{
    Trigrams, // row: upper trigram, column: lower trigram, both in earlier-heaven order
    KingWen,  // King Wen numbers in rows of eight
};

// The code of the cell in the trigram table (row and column from 0, both in
// earlier-heaven order); empty outside the table.
model::HexagramCode trigramTableCode(int row, int column);

} // namespace lumora::table_window
