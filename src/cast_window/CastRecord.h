#pragma once

#include "casting/Cast.h"
#include "journal/JournalEntry.h"

#include <cstdint>
#include <string>

namespace lumora::cast_window {

// A finished cast as the journal keeps it: the moment in its time zone, the
// lines with their tosses, both codes and, for the time method, the lunar date.
journal::JournalEntry journalEntryOf(casting::Method method, const casting::CastLines& lines,
                                     const std::string& question, std::int64_t epochMs,
                                     const std::string& timeZone, const std::string& lunarDate);

// The lines of a kept reading back as cast lines.
casting::CastLines castLinesOf(const journal::JournalEntry& entry);

} // namespace lumora::cast_window
