// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casting/CastingMethod.h"
#include "journal/JournalEntry.h"

#include <cstdint>
#include <string>

namespace lumora::journal {

// A finished cast as the journal keeps it: the moment in its time zone, the
// lines with their tosses, both codes and, for the time method, the lunar date.
JournalEntry journalEntryOf(const casting::CastingMethod& method, const model::CastLines& lines,
                            const std::string& question, std::int64_t epochMs,
                            const std::string& timeZone, const std::string& lunarDate);

} // namespace lumora::journal
