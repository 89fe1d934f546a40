#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lumora::journal {

// One line of a kept reading: its value 6–9 and what produced it (three coins,
// or the stalks set aside in three changes; empty for the other methods).
struct EntryLine
{
    int value = 0;
    std::vector<int> tosses;

    bool operator==(const EntryLine&) const = default;
};

// One reading as the journal keeps it.
struct JournalEntry
{
    std::int64_t id = 0;       // row id in this file; 0 until saved
    std::string uid;           // 32 hex digits, the same in every file it is copied to
    std::int64_t castAtMs = 0; // milliseconds since 1970 UTC
    std::string castAt;        // local time with its offset, "2024-02-10T12:00:00+08:00"
    std::string timeZone;      // "Asia/Shanghai"
    std::string question;
    std::string method;             // "coins", "yarrow", "time", "numbers", "hand"
    std::array<EntryLine, 6> lines; // [0] is the bottom line
    std::string primaryCode;        // six "0"/"1", bottom line first
    std::string changedCode;
    std::string lunarDate; // for the time method, e.g. "甲辰年正月初一 午时"
    std::string notes;

    bool operator==(const JournalEntry&) const = default;
};

} // namespace lumora::journal
