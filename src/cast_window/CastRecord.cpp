#include "cast_window/CastRecord.h"

#include "casting/LunarCalendar.h"

namespace lumora::cast_window {

journal::JournalEntry journalEntryOf(casting::Method method, const casting::CastLines& lines,
                                     const std::string& question, std::int64_t epochMs,
                                     const std::string& timeZone, const std::string& lunarDate)
{
    journal::JournalEntry entry;
    const casting::LocalTime local = casting::localTimeAt(epochMs, timeZone);
    entry.castAtMs = epochMs;
    entry.castAt = local.iso8601;
    entry.timeZone = local.timeZone;
    entry.question = question;
    entry.method = std::string(casting::methodKey(method));
    for (std::size_t i = 0; i < lines.size(); ++i)
        entry.lines[i] = {lines[i].value, lines[i].tosses};
    entry.primaryCode = casting::primaryCodeOf(lines);
    entry.changedCode = casting::changedCodeOf(lines);
    entry.lunarDate = lunarDate;
    return entry;
}

casting::CastLines castLinesOf(const journal::JournalEntry& entry)
{
    casting::CastLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = {entry.lines[i].value, entry.lines[i].tosses};
    return lines;
}

} // namespace lumora::cast_window
