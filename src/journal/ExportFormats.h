// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "journal/JournalEntry.h"
#include "journal/ReadableEntry.h"

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::journal {

// One format the journal exports to: a row of the table in ExportFormats.cpp.
// The journal window's file dialog, --export-journal and --help all read it.
struct ExportFormat
{
    std::string_view extension; // ".md"; a file's extension matches in any case
    std::string_view label;     // the file dialog's name of it: "Markdown"
    // The file dialog's first choice, whose extension the proposed name has.
    bool offeredFirst = false;
    // Writes the readings as the source hands them, one at a time.
    Result<void> (*write)(std::ostream& out, const EntrySource& entries, const EntryNames& names);
    // The largest export written; 0: any size. The JSON export stays within
    // what the import reads.
    std::uintmax_t maxBytes = 0;
};

// Every format, in the order the messages name them.
std::span<const ExportFormat> exportFormats();
// The format of a file by its extension; null for an extension no format has.
const ExportFormat* exportFormatOf(const std::filesystem::path& file);
// The format the file dialog offers first.
const ExportFormat& firstOfferedFormat();
// Every extension joined by "、" (in the interface's language), the last one
// by lastJoin: ".json、.csv 或 .md".
std::string extensionList(std::string_view lastJoin);

// Writes the export beside the file as the readings come and renames it into
// place (replaceFile), so that a failed export never leaves half a file and
// its memory stays that of one reading, and refuses a name that is not a
// regular file or a new one. The number of readings written.
Result<std::size_t> writeExport(const std::filesystem::path& file, const ExportFormat& format,
                                const EntrySource& entries, const EntryNames& names);
Result<std::size_t> writeExport(const std::filesystem::path& file, const ExportFormat& format,
                                const std::vector<JournalEntry>& entries, const EntryNames& names);

} // namespace lumora::journal
