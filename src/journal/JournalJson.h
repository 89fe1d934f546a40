// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "chart/NajiaChart.h"
#include "journal/JournalEntry.h"

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace lumora::journal {

// The largest import file read; anything larger is refused unread. Far above
// any journal (some 1.7 million readings with their charts); the JSON export
// refuses to write more, so that every export imports again.
constexpr std::uintmax_t kMaxImportBytes = std::uintmax_t{4} * 1024 * 1024 * 1024;

// {"format": "lumora-journal", "version": 1, "readings": [...]}, every reading
// with all its fields, lines bottom first, its moment (momentMs, null without
// one, and momentZone) and its chart at that moment drawn under the settings
// (chart, null without a moment; not read back): compact, one reading to a
// line; written reading by reading as the source hands them.
Result<void> writeJournalJson(std::ostream& out, const EntrySource& entries,
                              const chart::ChartSettings& settings = {});
std::string journalToJson(const std::vector<JournalEntry>& entries,
                          const chart::ChartSettings& settings = {});

// Reads an export reading by reading, never more than one reading at a time in
// memory: each is checked in full (fields, values, tosses against the method,
// codes against the values; a reading without momentMs, as older exports have
// it, has no moment) and handed to each as soon as it is read. One fault
// refuses the whole file, and the message says why nothing can be imported:
// the readings handed over before it are to be dropped.
Result<void> readJournalJson(std::istream& in, const EntrySink& each);
// The readings of a whole export in memory.
Result<std::vector<JournalEntry>> journalFromJson(const std::string& text);

} // namespace lumora::journal
