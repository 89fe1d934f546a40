// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/HexagramLibrary.h"
#include "search/Concordance.h"
#include "search/HexagramFinder.h"

#include <vector>

namespace lumora::search {

// What the finders know, from the database's tables.
std::vector<HexagramNames> hexagramNames(const database::HexagramLibrary& library);
// Every passage, its kind a database::PassageKind.
std::vector<ConcordanceText> concordanceTexts(const database::HexagramLibrary& library);

} // namespace lumora::search
