#pragma once

#include "journal/JournalEntry.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumora::journal {

// The largest import file read; anything larger is refused unread.
constexpr std::uintmax_t kMaxImportBytes = 64u * 1024 * 1024;

// {"format": "lumora-journal", "version": 1, "readings": [...]}, every reading
// with all its fields, lines bottom first.
std::string journalToJson(const std::vector<JournalEntry>& entries);

struct ParsedImport
{
    bool ok = false;
    std::string error; // why nothing can be imported
    std::vector<JournalEntry> entries;
};

// Reads an export back. Every reading is checked in full (fields, values,
// tosses against the method, codes against the values); one fault refuses
// the whole file.
ParsedImport journalFromJson(const std::string& text);
ParsedImport readImportFile(const std::filesystem::path& file);

} // namespace lumora::journal
