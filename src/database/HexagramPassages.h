// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/HexagramLibrary.h"

#include <array>
#include <string>

namespace lumora::database {

// The passages of one hexagram by kind; null where the database has none.
struct HexagramPassages
{
    const Passage* judgement = nullptr;
    const Passage* tuan = nullptr;
    const Passage* greatImage = nullptr;
    std::array<const Passage*, 6> lineTexts{}; // [0] the bottom line
    std::array<const Passage*, 6> smallImages{};
    const Passage* useText = nullptr; // 用九 / 用六
    const Passage* useImage = nullptr;
    const Passage* wenyan = nullptr;
};

HexagramPassages passagesByKind(const HexagramLibrary& library, int number);

// The passage in traditional or simplified characters; the simplified text
// where the database has no traditional one. Empty for no passage.
const std::string& passageText(const Passage* passage, bool traditional);

} // namespace lumora::database
