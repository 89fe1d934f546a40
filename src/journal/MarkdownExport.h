// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"
#include "journal/ReadableEntry.h"

#include <ostream>
#include <string>
#include <vector>

namespace lumora::journal {

// A heading a reading, its fields as a list, the six lines top first; written
// reading by reading as the source hands them.
Result<void> writeJournalMarkdown(std::ostream& out, const EntrySource& entries,
                                  const EntryNames& names);
std::string journalToMarkdown(const std::vector<JournalEntry>& entries, const EntryNames& names);

} // namespace lumora::journal
