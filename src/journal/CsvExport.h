// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"
#include "journal/ReadableEntry.h"

#include <ostream>
#include <string>
#include <vector>

namespace lumora::journal {

// One reading a row, every field, for spreadsheets: UTF-8 with a byte order
// mark, rows ended by CRLF; written row by row as the source hands them.
Result<void> writeJournalCsv(std::ostream& out, const EntrySource& entries,
                             const EntryNames& names);
std::string journalToCsv(const std::vector<JournalEntry>& entries, const EntryNames& names);

// A field as CSV writes it: its control characters shown (visibleText), then
// quoted when it holds a comma, a quote, a carriage return or a line feed, its
// quotes doubled.
std::string csvField(const std::string& text);

} // namespace lumora::journal
