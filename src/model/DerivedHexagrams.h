#pragma once

#include "model/HexagramCode.h"

#include <array>

namespace lumora::model {

// Moving-line marks; [0] is the bottom line.
using MovingLines = std::array<bool, 6>;

// 综: the lines in reverse order, copied unchanged.
HexagramCode inverseCode(const HexagramLines& lines);
// 错: every line turned into its opposite ("1" -> "0", anything else -> "1").
HexagramCode complementCode(const HexagramLines& lines);
// 变: marked lines turned into their opposite, the others kept as "1" or "0".
HexagramCode changedCode(const HexagramLines& lines, const MovingLines& marks);
// 互: lines 2-4 as the lower trigram, lines 3-5 as the upper, copied unchanged.
HexagramCode nuclearCode(const HexagramLines& lines);
// 之卦 of each single moving line: [0] with only the bottom line moving … [5]
// with only the top line.
std::array<HexagramCode, 6> singleLineChanges(const HexagramLines& lines);

} // namespace lumora::model
