// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"
#include "journal/ReadableEntry.h"

#include <string>
#include <vector>

namespace lumora::journal {

// A heading a reading, its fields as a list, the six lines top first.
std::string journalToMarkdown(const std::vector<JournalEntry>& entries, const EntryNames& names);

} // namespace lumora::journal
