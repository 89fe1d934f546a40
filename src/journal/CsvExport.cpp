// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/CsvExport.h"

#include "base/Translation.h"

#include "base/VisibleText.h"

#include "calendar/TimeZones.h"
#include "journal/ReadingChart.h"

#include <sstream>
#include <utility>

namespace lumora::journal {

namespace {

std::string csvRow(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row += (i > 0 ? "," : "") + csvField(fields[i]);
    return row + "\r\n";
}

} // namespace

std::string csvField(const std::string& field)
{
    const std::string text = visibleText(field);
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

Result<void> writeJournalCsv(std::ostream& out, const EntrySource& entries, const EntryNames& names)
{
    // The byte order mark lets spreadsheet programs read the file as UTF-8.
    // The moment and the chart come after the columns of older exports.
    // The columns' names follow the interface's language.
    out << "\xEF\xBB\xBF" +
               csvRow({translate("JournalText", "时间"), translate("JournalText", "时区"),
                       translate("JournalText", "所问"), translate("JournalText", "起卦法"),
                       translate("JournalText", "爻值（初至上）"),
                       translate("JournalText", "所得（初至上）"), translate("JournalText", "本卦"),
                       translate("JournalText", "之卦"), translate("JournalText", "动爻"),
                       translate("JournalText", "农历"), translate("JournalText", "笔记"), "uid",
                       translate("JournalText", "占时"), translate("JournalText", "占时时区"),
                       translate("JournalText", "排盘")});
    return entries([&](const JournalEntry& entry) {
        std::string tosses;
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            tosses += (i > 0 ? "; " : "") + tossesOf(entry.lines[i]);
        std::string values;
        for (const model::CastLine& line : entry.lines)
            values += std::to_string(line.value);
        out << csvRow({entry.castAt, entry.timeZone, entry.question, methodNameOf(entry.method),
                       values, tosses, hexagramTitle(names, entry.primaryCode),
                       isStill(entry) ? std::string() : hexagramTitle(names, entry.changedCode),
                       movingLinesText(entry), entry.lunarDate, entry.notes, entry.uid,
                       entry.momentMs
                           ? calendar::localTimeAt(*entry.momentMs, entry.momentZone).iso8601
                           : std::string(),
                       entry.momentMs ? entry.momentZone : std::string(),
                       entry.momentMs ? chartTextOf(entry, names) : std::string()});
        return Result<void>();
    });
}

std::string journalToCsv(const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    std::ostringstream out;
    static_cast<void>(writeJournalCsv(out, entriesOf(entries), names)); // a string takes all
    return std::move(out).str();
}

} // namespace lumora::journal
