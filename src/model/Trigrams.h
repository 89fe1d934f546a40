// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <array>
#include <string>
#include <string_view>

namespace lumora::model {

// The trigram keys (three lines, bottom line first) in earlier-heaven (先天)
// order: 乾 1, 兑 2, 离 3, 震 4, 巽 5, 坎 6, 艮 7, 坤 8.
inline constexpr std::array<std::string_view, 8> kEarlierHeavenTrigrams{"111", "110", "101", "100",
                                                                        "011", "010", "001", "000"};

// Name of a three-line key read bottom line first ("111" 天 … "000" 地); the
// empty text for anything else.
std::string trigramName(std::string_view key);

// trigramName of the code's lower and upper trigram keys.
std::string lowerTrigramName(const HexagramCode& code);
std::string upperTrigramName(const HexagramCode& code);

} // namespace lumora::model
