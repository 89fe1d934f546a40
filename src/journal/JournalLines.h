#pragma once

#include "journal/JournalEntry.h"

#include <array>
#include <string>

namespace lumora::journal {

// How the six lines are kept in a row: the values as six digits, bottom line
// first ("789968"), and the tosses as six groups joined by ";", each group's
// numbers by "," ("3,2,2;3,3,3;…", a group empty when nothing was tossed).
std::string valuesText(const std::array<EntryLine, 6>& lines);
std::string tossesText(const std::array<EntryLine, 6>& lines);
std::array<EntryLine, 6> linesFromText(const std::string& values, const std::string& tosses);

// The codes the values give: 7 and 9 are yang; 6 and 9 move.
std::string primaryCodeOfLines(const std::array<EntryLine, 6>& lines);
std::string changedCodeOfLines(const std::array<EntryLine, 6>& lines);

} // namespace lumora::journal
