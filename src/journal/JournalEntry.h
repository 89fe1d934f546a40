// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/CastLines.h"
#include "model/HexagramCode.h"

#include <cstdint>
#include <string>

namespace lumora::journal {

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
    std::string notes;

    bool operator==(const JournalEntry&) const = default;
};

} // namespace lumora::journal
