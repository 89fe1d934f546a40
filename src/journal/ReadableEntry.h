// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ReaderChoices.h"
#include "chart/ChartText.h"
#include "chart/NajiaChart.h"
#include "journal/JournalEntry.h"
#include "model/CastLines.h"
#include "model/HexagramCode.h"

#include <functional>
#include <string>
#include <vector>

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::journal {

struct HexagramLabel
{
    std::string name; // "屯"
    int number = 0;   // King Wen number, 1 … 64; 0 when unknown
};

// The hexagram names the readable formats show, and the conventions their
// charts are drawn by; the methods and lines are named by casting and the
// vocabulary.
struct EntryNames
{
    std::function<HexagramLabel(const model::HexagramCode& code)> hexagram;
    chart::ChartSettings chartSettings;
    // How the charts name the hexagrams: unset, by their full names (火山旅) as
    // the books write them; in English as the interface names them.
    chart::HexagramNamer chartNames;
    // The rule and the texts the reading says to read, as lines; unset, the
    // formats leave them out.
    std::function<std::string(const JournalEntry& entry)> readingText;
};

// The names of the library in the reader's script (in English with their
// pinyin and Legge's title); the library must outlive what is returned. The
// formats' own words follow the interface's language (context "JournalText").
EntryNames entryNamesOf(const database::HexagramLibrary& library,
                        const ReaderChoices& choices = {});

// What the readable formats write of a reading.
// "第3卦 屯" or the code itself when the name is unknown.
std::string hexagramTitle(const EntryNames& names, const model::HexagramCode& code);
// "2024-02-10T12:00:00+08:00" as "2024-02-10 12:00:00 +08:00".
std::string displayTime(const std::string& castAt);
// The tosses of a line, "3 3 2".
std::string tossesOf(const model::CastLine& line);
// The method's name; the key itself for a method this build does not know.
std::string methodNameOf(const std::string& key);
// "九三、六五"; "无" without a moving line.
std::string movingLinesText(const JournalEntry& entry);
// A reading without a moving line (静卦) changes into no other hexagram.
bool isStill(const JournalEntry& entry);
// "第3卦 屯 → 之卦：第8卦 比", "第1卦 乾（静卦）"; short: "屯 → 比", "乾（静卦）".
std::string hexagramsText(const EntryNames& names, const JournalEntry& entry, bool shortNames);
// The reading as lines of "label：value"; 占时 when the reading is read at
// another moment than it was saved at, or has none.
std::vector<std::string> entryLines(const JournalEntry& entry, const EntryNames& names);
// The six lines, top line first: name, value, the value's name, the tosses.
std::vector<std::string> lineTable(const JournalEntry& entry);

// The reading's chart at its moment as text, or why there is none.
std::string chartTextOf(const JournalEntry& entry, const EntryNames& names);

// One reading as plain text, as it is copied to the clipboard, its chart last.
std::string entryToText(const JournalEntry& entry, const EntryNames& names);

} // namespace lumora::journal
