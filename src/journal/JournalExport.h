// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/Journal.h"
#include "journal/JournalEntry.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::journal {

enum class ExportFormat
{
    Json,
    Csv,
    Markdown,
};

// .json, .csv, .md (any case); nothing for another extension.
std::optional<ExportFormat> formatFromExtension(const std::filesystem::path& file);

struct HexagramLabel
{
    std::string name; // "屯"
    int number = 0;   // King Wen number, 1 … 64; 0 when unknown
};

// The hexagram names the readable formats show; the methods and lines are
// named by casting and the vocabulary.
struct EntryNames
{
    std::function<HexagramLabel(const model::HexagramCode& code)> hexagram;
};

// The names of the library, which must outlive what is returned.
EntryNames entryNamesOf(const database::HexagramLibrary& library);

// "第3卦 屯" or the code itself when the name is unknown.
std::string hexagramTitle(const EntryNames& names, const model::HexagramCode& code);

std::string journalToCsv(const std::vector<JournalEntry>& entries, const EntryNames& names);
std::string journalToMarkdown(const std::vector<JournalEntry>& entries, const EntryNames& names);
// One reading as plain text, as it is copied to the clipboard.
std::string entryToText(const JournalEntry& entry, const EntryNames& names);

// Writes the export beside the file and renames it into place, so that a
// failed export never leaves half a file.
Outcome writeExport(const std::filesystem::path& file, ExportFormat format,
                    const std::vector<JournalEntry>& entries, const EntryNames& names);

} // namespace lumora::journal
