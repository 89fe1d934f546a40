#pragma once

#include "database/HexagramLibrary.h"
#include "search/Concordance.h"
#include "search/HexagramFinder.h"

#include <vector>

namespace lumora::app {

// What the finders know, from the database's tables.
std::vector<search::HexagramNames> hexagramNames(const database::HexagramLibrary& library);
// Every passage, its kind a database::PassageKind.
std::vector<search::ConcordanceText> concordanceTexts(const database::HexagramLibrary& library);

} // namespace lumora::app
