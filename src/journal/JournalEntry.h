// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "model/CastLines.h"
#include "model/HexagramCode.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::journal {

// The longest question and the longest notes a reading keeps, in bytes of
// UTF-8 (some 350,000 Chinese characters): what an import reads back, so that
// every reading saved exports and imports again.
constexpr std::size_t kMaxReadingText = std::size_t{1} << 20;

// One reading as the journal keeps it.
struct JournalEntry
{
    std::int64_t id = 0;       // row id in this file; 0 until saved
    std::string uid;           // 32 hex digits, the same in every file it is copied to
    std::int64_t castAtMs = 0; // milliseconds since 1970 UTC
    std::string castAt;        // local time with its offset, "2024-02-10T12:00:00+08:00"
    std::string timeZone;      // "Asia/Shanghai"
    std::string question;
    std::string method;     // "coins", "yarrow", "time", "numbers", "hand"
    model::CastLines lines; // [0] is the bottom line
    model::HexagramCode primaryCode;
    model::HexagramCode changedCode;
    std::string lunarDate; // for the time method, e.g. "甲辰年正月初一 午时"
    // The moment the reading is read at (its chart's 占时): the moment of the
    // cast, or the one the reader gave for it; nothing for a cast by hand
    // whose time was never given. Milliseconds since 1970 UTC, and the zone
    // it was given in.
    std::optional<std::int64_t> momentMs;
    std::string momentZone;
    std::string notes;

    bool operator==(const JournalEntry&) const = default;
};

// Receives readings one by one (an import as it is read); a failure stops it.
using EntrySink = std::function<Result<void>(const JournalEntry& entry)>;
// Hands readings one by one to the sink it is given (a journal as it is read,
// an import's file); stops at the sink's failure and returns it.
using EntrySource = std::function<Result<void>(const EntrySink& each)>;

// The readings of a list, in its order; the list outlives the source.
inline EntrySource entriesOf(const std::vector<JournalEntry>& entries)
{
    return [&entries](const EntrySink& each) -> Result<void> {
        for (const JournalEntry& entry : entries) {
            if (Result<void> taken = each(entry); !taken)
                return taken;
        }
        return {};
    };
}

} // namespace lumora::journal
