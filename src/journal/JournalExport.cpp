// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalExport.h"

#include "casting/Cast.h"
#include "database/HexagramLibrary.h"
#include "journal/JournalJson.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string_view>

namespace lumora::journal {

namespace {

// "2024-02-10T12:00:00+08:00" as "2024-02-10 12:00:00 +08:00".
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

// The method's name; the key itself for a method this build does not know.
std::string methodNameOf(const std::string& key)
{
    const std::optional<casting::Method> method = casting::methodFromKey(key);
    return method ? std::string(casting::methodName(*method)) : key;
}

std::string movingLinesText(const JournalEntry& entry)
{
    std::string text;
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const int value = entry.lines[i].value;
        if (model::isMovingValue(value))
            text += (text.empty() ? "" : "、") +
                    model::lineName(static_cast<int>(i) + 1, model::isYangValue(value));
    }
    return text.empty() ? "无" : text;
}

// The reading as lines of "label：value"; the line table top line first.
std::vector<std::string> entryLines(const JournalEntry& entry, const EntryNames& names)
{
    std::vector<std::string> out;
    out.push_back("时间：" + displayTime(entry.castAt) + "（" + entry.timeZone + "）");
    if (!entry.lunarDate.empty())
        out.push_back("农历：" + entry.lunarDate);
    out.push_back("所问：" + (entry.question.empty() ? std::string("（未写）") : entry.question));
    out.push_back("起卦法：" + methodNameOf(entry.method));
    out.push_back("本卦：" + hexagramTitle(names, entry.primaryCode) + " → 之卦：" +
                  hexagramTitle(names, entry.changedCode));
    out.push_back("动爻：" + movingLinesText(entry));
    return out;
}

std::vector<std::string> lineTable(const JournalEntry& entry)
{
    std::vector<std::string> out;
    for (int position = 6; position >= 1; --position) {
        const model::CastLine& line = entry.lines[static_cast<std::size_t>(position - 1)];
        std::string row = model::lineName(position, model::isYangValue(line.value)) + "　" +
                          std::to_string(line.value) + " " +
                          std::string(model::lineValueName(line.value));
        if (!line.tosses.empty())
            row += "（" + tossesOf(line) + "）";
        out.push_back(row);
    }
    return out;
}

std::string csvField(const std::string& text)
{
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

std::string csvRow(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t i = 0; i < fields.size(); ++i)
        row += (i > 0 ? "," : "") + csvField(fields[i]);
    return row + "\r\n";
}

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

std::optional<ExportFormat> formatFromExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".json")
        return ExportFormat::Json;
    if (extension == ".csv")
        return ExportFormat::Csv;
    if (extension == ".md")
        return ExportFormat::Markdown;
    return std::nullopt;
}

EntryNames entryNamesOf(const database::HexagramLibrary& library)
{
    EntryNames names;
    names.hexagram = [&library](const model::HexagramCode& code) {
        const database::HexagramEntry* entry = library.entryByCode(code);
        return entry ? HexagramLabel{entry->name, entry->number} : HexagramLabel{};
    };
    return names;
}

std::string hexagramTitle(const EntryNames& names, const model::HexagramCode& code)
{
    const HexagramLabel label = names.hexagram(code);
    if (label.name.empty())
        return code.text();
    return "第" + std::to_string(label.number) + "卦 " + label.name;
}

std::string journalToCsv(const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    // The byte order mark lets spreadsheet programs read the file as UTF-8.
    std::string csv =
        "\xEF\xBB\xBF" + csvRow({"时间", "时区", "所问", "起卦法", "爻值（初至上）",
                                 "所得（初至上）", "本卦", "之卦", "动爻", "农历", "笔记", "uid"});
    for (const JournalEntry& entry : entries) {
        std::string tosses;
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            tosses += (i > 0 ? "; " : "") + tossesOf(entry.lines[i]);
        std::string values;
        for (const model::CastLine& line : entry.lines)
            values += std::to_string(line.value);
        csv += csvRow({entry.castAt, entry.timeZone, entry.question, methodNameOf(entry.method),
                       values, tosses, hexagramTitle(names, entry.primaryCode),
                       hexagramTitle(names, entry.changedCode), movingLinesText(entry),
                       entry.lunarDate, entry.notes, entry.uid});
    }
    return csv;
}

std::string journalToMarkdown(const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    std::string markdown = "# 占卜记录\n";
    for (const JournalEntry& entry : entries) {
        markdown += "\n## " + displayTime(entry.castAt) + "　" +
                    names.hexagram(entry.primaryCode).name + " → " +
                    names.hexagram(entry.changedCode).name + "\n\n";
        for (const std::string& line : entryLines(entry, names))
            markdown += "- " + indented(line) + "\n";
        markdown += "- 六爻（自上而下）：\n";
        for (const std::string& line : lineTable(entry))
            markdown += "  - " + line + "\n";
        if (!entry.notes.empty())
            markdown += "- 笔记：" + indented(entry.notes) + "\n";
    }
    return markdown;
}

std::string entryToText(const JournalEntry& entry, const EntryNames& names)
{
    std::string text;
    for (const std::string& line : entryLines(entry, names))
        text += line + "\n";
    text += "六爻（自上而下）：\n";
    for (const std::string& line : lineTable(entry))
        text += "　" + line + "\n";
    if (!entry.notes.empty())
        text += "笔记：" + entry.notes + "\n";
    return text;
}

Outcome writeExport(const std::filesystem::path& file, ExportFormat format,
                    const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    std::string content;
    switch (format) {
    case ExportFormat::Json:
        content = journalToJson(entries);
        break;
    case ExportFormat::Csv:
        content = journalToCsv(entries, names);
        break;
    case ExportFormat::Markdown:
        content = journalToMarkdown(entries, names);
        break;
    }
    std::filesystem::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        out.close();
        if (!out) {
            std::error_code ignored; // nothing more can be done for a half-written part
            std::filesystem::remove(part, ignored);
            return {false, "无法写入文件 " + file.string()};
        }
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    if (error) {
        std::error_code ignored; // the rename's failure is what is reported
        std::filesystem::remove(part, ignored);
        return {false, "无法写入文件 " + file.string() + "：" + error.message()};
    }
    return {true, {}};
}

} // namespace lumora::journal
