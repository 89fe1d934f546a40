// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/CastRecord.h"

#include "casting/LunarCalendar.h"

namespace lumora::journal {

JournalEntry journalEntryOf(const casting::CastingMethod& method, const model::CastLines& lines,
                            const std::string& question, std::int64_t epochMs,
                            const std::string& timeZone, const std::string& lunarDate,
                            std::optional<std::int64_t> momentMs)
{
    JournalEntry entry;
    const casting::LocalTime local = casting::localTimeAt(epochMs, timeZone);
    entry.castAtMs = epochMs;
    entry.castAt = local.iso8601;
    entry.timeZone = local.timeZone;
    entry.question = question;
    entry.method = std::string(method.key);
    entry.lines = lines;
    entry.primaryCode = model::primaryCodeOf(lines);
    entry.changedCode = model::changedCodeOf(lines);
    entry.lunarDate = lunarDate;
    entry.momentMs = momentMs;
    if (momentMs)
        entry.momentZone = local.timeZone;
    return entry;
}

} // namespace lumora::journal
