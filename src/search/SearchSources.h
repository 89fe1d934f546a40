// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/HexagramLibrary.h"
#include "search/Concordance.h"
#include "search/HexagramFinder.h"
#include "search/TextKinds.h"

#include <vector>

namespace lumora::search {

// What the finders know, from the database's tables.
std::vector<HexagramNames> hexagramNames(const database::HexagramLibrary& library);
// Every text the concordance searches, in the order its hits are listed: the
// passages of 经文 (hexagram by hexagram, in reading order), the paragraphs of
// the other wings (book by book), the notes of 王弼 and then of 朱熹 (hexagram
// by hexagram). Kinds as TextKinds.h numbers them. Reads the library's
// classic texts, the first time at some cost (ClassicTexts).
std::vector<ConcordanceText> concordanceTexts(const database::HexagramLibrary& library);

} // namespace lumora::search
