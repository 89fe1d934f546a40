// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "casting/CastingMethod.h"
#include "journal/JournalEntry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumora::journal {

// A finished cast as the journal keeps it: when it was saved in its time
// zone, the lines with their tosses, both codes, for the time method the lunar
// date, and the moment it is read at.
JournalEntry journalEntryOf(const casting::CastingMethod& method, const model::CastLines& lines,
                            const std::string& question, std::int64_t epochMs,
                            const std::string& timeZone, const std::string& lunarDate,
                            std::optional<std::int64_t> momentMs);

} // namespace lumora::journal
