// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/MarkdownExport.h"

#include "base/Translation.h"
#include "base/VisibleText.h"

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

} // namespace

std::string journalToMarkdown(const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    std::string markdown = "# " + translate("JournalText", "占卜记录") + "\n";
    for (const JournalEntry& entry : entries) {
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
                block +=
                    "- " + translate("JournalText", "所读：") + "\n\n  " + indented(read) + "\n";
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
        markdown += visibleText(block);
    }
    return markdown;
}

} // namespace lumora::journal
