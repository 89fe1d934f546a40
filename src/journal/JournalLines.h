// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"

#include <string>
#include <string_view>

namespace lumora::journal {

// How the six lines are kept in a row: the values as six digits, bottom line
// first ("789968"), and the tosses as six groups joined by ";", each group's
// numbers by "," ("3,2,2;3,3,3;…", a group empty when nothing was tossed).
std::string valuesText(const model::CastLines& lines);
std::string tossesText(const model::CastLines& lines);
// Parts that do not read are left out.
model::CastLines linesFromText(std::string_view values, std::string_view tosses);

} // namespace lumora::journal
