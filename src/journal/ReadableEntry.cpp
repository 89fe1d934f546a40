// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ReadableEntry.h"

#include "base/Translation.h"
#include "base/VisibleText.h"

#include "casting/CastingMethod.h"
#include "casting/LunarCalendar.h"
#include "database/HexagramLibrary.h"
#include "database/ShownNames.h"
#include "journal/ReadingChart.h"

#include <algorithm>

namespace lumora::journal {

EntryNames entryNamesOf(const database::HexagramLibrary& library, const ReaderChoices& choices)
{
    EntryNames names;
    names.hexagram = [&library, choices](const model::HexagramCode& code) {
        const database::HexagramEntry* entry = library.entryByCode(code);
        return entry ? HexagramLabel{database::shownName(*entry, choices), entry->number}
                     : HexagramLabel{};
    };
    if (choices.english()) {
        names.chartNames = [&library, choices](const model::HexagramCode& code) {
            const database::HexagramEntry* entry = library.entryByCode(code);
            return entry ? database::shownName(*entry, choices) : code.text();
        };
    }
    return names;
}

std::string hexagramTitle(const EntryNames& names, const model::HexagramCode& code)
{
    const HexagramLabel label = names.hexagram(code);
    if (label.name.empty())
        return code.text();
    return fillIn(translate("JournalText", "第%1卦 %2"),
                  {std::to_string(label.number), label.name});
}

std::string displayTime(const std::string& castAt)
{
    std::string text = castAt;
    if (text.size() > 10 && text[10] == 'T')
        text[10] = ' ';
    if (text.size() > 19)
        text.insert(19, " ");
    return text;
}

std::string tossesOf(const model::CastLine& line)
{
    std::string text;
    for (const int toss : line.tosses)
        text += (text.empty() ? "" : " ") + std::to_string(toss);
    return text;
}

std::string methodNameOf(const std::string& key)
{
    const casting::CastingMethod* method = casting::castingMethod(key);
    return method ? casting::nameOf(*method) : key;
}

std::string movingLinesText(const JournalEntry& entry)
{
    std::string text;
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const int value = entry.lines[i].value;
        if (model::isMovingValue(value))
            text += (text.empty() ? "" : translate("JournalText", "、")) +
                    model::lineName(static_cast<int>(i) + 1, model::isYangValue(value));
    }
    return text.empty() ? translate("JournalText", "无") : text;
}

bool isStill(const JournalEntry& entry)
{
    return std::none_of(entry.lines.begin(), entry.lines.end(), [](const model::CastLine& line) {
        return model::isMovingValue(line.value);
    });
}

std::string hexagramsText(const EntryNames& names, const JournalEntry& entry, bool shortNames)
{
    auto title = [&](const model::HexagramCode& code) {
        if (!shortNames)
            return hexagramTitle(names, code);
        const std::string name = names.hexagram(code).name;
        return name.empty() ? code.text() : name;
    };
    if (isStill(entry))
        return fillIn(translate("JournalText", "%1（静卦）"), {title(entry.primaryCode)});
    return fillIn(shortNames ? translate("JournalText", "%1 → %2")
                             : translate("JournalText", "%1 → 之卦：%2"),
                  {title(entry.primaryCode), title(entry.changedCode)});
}

std::vector<std::string> entryLines(const JournalEntry& entry, const EntryNames& names)
{
    std::vector<std::string> out;
    out.push_back(fillIn(translate("JournalText", "时间：%1（%2）"),
                         {displayTime(entry.castAt), entry.timeZone}));
    if (!entry.momentMs)
        out.push_back(translate("JournalText", "占时：未记"));
    else if (*entry.momentMs != entry.castAtMs)
        out.push_back(fillIn(translate("JournalText", "占时：%1"), {momentText(entry)}));
    if (!entry.lunarDate.empty())
        out.push_back(fillIn(translate("JournalText", "农历：%1"),
                             {casting::shownLunarDateText(entry.lunarDate)}));
    // The reader's own question stays as it was written.
    out.push_back(
        fillIn(translate("JournalText", "所问：%1"),
               {entry.question.empty() ? translate("JournalText", "（未写）") : entry.question}));
    out.push_back(fillIn(translate("JournalText", "起卦法：%1"), {methodNameOf(entry.method)}));
    out.push_back(
        fillIn(translate("JournalText", "本卦：%1"), {hexagramsText(names, entry, false)}));
    out.push_back(fillIn(translate("JournalText", "动爻：%1"), {movingLinesText(entry)}));
    return out;
}

std::vector<std::string> lineTable(const JournalEntry& entry)
{
    std::vector<std::string> out;
    for (int position = 6; position >= 1; --position) {
        const model::CastLine& line = entry.lines[static_cast<std::size_t>(position - 1)];
        std::string row = fillIn(translate("JournalText", "%1　%2 %3"),
                                 {model::lineName(position, model::isYangValue(line.value)),
                                  std::to_string(line.value), model::lineValueName(line.value)});
        if (!line.tosses.empty())
            row += fillIn(translate("JournalText", "（%1）"), {tossesOf(line)});
        out.push_back(row);
    }
    return out;
}

std::string chartTextOf(const JournalEntry& entry, const EntryNames& names)
{
    const Result<ReadingChart> reading = readingChartOf(entry, names.chartSettings);
    return reading ? readingChartText(*reading, names.chartNames) : reading.error() + "\n";
}

std::string entryToText(const JournalEntry& entry, const EntryNames& names)
{
    std::string text;
    for (const std::string& line : entryLines(entry, names))
        text += line + "\n";
    text += translate("JournalText", "六爻（自上而下）：") + "\n";
    for (const std::string& line : lineTable(entry))
        text += fillIn(translate("JournalText", "　%1"), {line}) + "\n";
    if (!entry.notes.empty())
        text += fillIn(translate("JournalText", "笔记：%1"), {entry.notes}) + "\n";
    text += translate("JournalText", "排盘：") + "\n" + chartTextOf(entry, names);
    return visibleText(text);
}

} // namespace lumora::journal
