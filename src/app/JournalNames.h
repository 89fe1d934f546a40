#pragma once

#include "journal/JournalEntry.h"
#include "journal/JournalExport.h"

#include <string>

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::app {

// Hexagram, method and line names for the journal's readable formats, from the
// library (which must outlive what is returned).
journal::EntryNames journalEntryNames(const database::HexagramLibrary& library);

// The texts a kept reading reads by the rule, as plain text.
std::string readingTextsOf(const journal::JournalEntry& entry,
                           const database::HexagramLibrary& library);

} // namespace lumora::app
