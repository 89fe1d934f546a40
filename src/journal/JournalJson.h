// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "chart/NajiaChart.h"
#include "journal/JournalEntry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumora::journal {

// The largest import file read; anything larger is refused unread.
constexpr std::uintmax_t kMaxImportBytes = 64u * 1024 * 1024;

// {"format": "lumora-journal", "version": 1, "readings": [...]}, every reading
// with all its fields, lines bottom first, its moment (momentMs, null without
// one, and momentZone) and its chart at that moment drawn under the settings
// (chart, null without a moment; not read back).
std::string journalToJson(const std::vector<JournalEntry>& entries,
                          const chart::ChartSettings& settings = {});

// Reads an export back. Every reading is checked in full (fields, values,
// tosses against the method, codes against the values; a reading without
// momentMs, as older exports have it, has no moment); one fault refuses
// the whole file, and the message says why nothing can be imported.
Result<std::vector<JournalEntry>> journalFromJson(const std::string& text);
Result<std::vector<JournalEntry>> readImportFile(const std::filesystem::path& file);

} // namespace lumora::journal
