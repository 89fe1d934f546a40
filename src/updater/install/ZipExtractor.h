// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/install/EntryName.h"

#include <filesystem>
#include <string>

namespace lumora::update {

enum class ExtractResult
{
    Ok,
    NotAnArchive, // missing file or not a zip archive
    UnsafeEntry,  // an entry would land outside the destination, or is a link
    Damaged,      // an entry cannot be read or fails its checksum
    WriteFailed,  // the destination cannot be written
};

struct ExtractReport
{
    ExtractResult result = ExtractResult::Ok;
    std::string entry; // the entry that failed, as named in the archive
};

// When the unpacked files go to the disk: whenever the system sees fit, or
// starting at once, while the next entries unpack, for a caller that syncs
// them afterwards.
enum class WriteBack
{
    Later,
    Now,
};

// Unpacks every entry below destination, creating folders as needed and
// replacing files already there. Every entry name is checked before anything
// is written, so an archive with an unsafe entry writes nothing.
ExtractReport extractArchive(const std::filesystem::path& archive,
                             const std::filesystem::path& destination,
                             WriteBack writeBack = WriteBack::Later);

} // namespace lumora::update
