// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/MarkdownExport.h"

#include "base/Translation.h"
#include "base/VisibleText.h"

#include <sstream>
#include <utility>

namespace lumora::journal {

namespace {

// A text that runs over several lines, indented to stay inside its list item.
std::string indented(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        out += c;
        if (c == '\n')
            out += "  ";
    }
    return out;
}

// The block of one reading, its control characters shown.
std::string markdownBlock(const JournalEntry& entry, const EntryNames& names)
{
    std::string block =
        "\n## " + displayTime(entry.castAt) + "　" + hexagramsText(names, entry, true) + "\n\n";
    for (const std::string& line : entryLines(entry, names))
        block += "- " + indented(line) + "\n";
    block += "- " + translate("JournalText", "六爻（自上而下）：") + "\n";
    for (const std::string& line : lineTable(entry))
        block += "  - " + line + "\n";
    if (names.readingText) {
        std::string read = names.readingText(entry);
        while (read.ends_with('\n'))
            read.pop_back();
        if (!read.empty())
            block += "- " + translate("JournalText", "所读：") + "\n\n  " + indented(read) + "\n";
    }
    if (!entry.notes.empty())
        block +=
            "- " + fillIn(translate("JournalText", "笔记：%1"), {indented(entry.notes)}) + "\n";
    // The chart's columns line up only in a fixed block.
    block += "- " + translate("JournalText", "排盘：") + "\n\n  ```text\n  " +
             indented(chartTextOf(entry, names));
    if (!block.ends_with("\n  "))
        block += "\n  ";
    block += "```\n";
    // Control characters of the texts are shown, never written raw.
    return visibleText(block);
}

} // namespace

Result<void> writeJournalMarkdown(std::ostream& out, const EntrySource& entries,
                                  const EntryNames& names)
{
    out << "# " + translate("JournalText", "占卜记录") + "\n";
    return entries([&](const JournalEntry& entry) {
        out << markdownBlock(entry, names);
        return Result<void>();
    });
}

std::string journalToMarkdown(const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    std::ostringstream out;
    static_cast<void>(writeJournalMarkdown(out, entriesOf(entries), names)); // a string takes all
    return std::move(out).str();
}

} // namespace lumora::journal
