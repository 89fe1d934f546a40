// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ExportFormats.h"

#include "journal/CsvExport.h"
#include "journal/ExportFile.h"
#include "journal/JournalJson.h"
#include "journal/MarkdownExport.h"

#include "base/Translation.h"

#include <algorithm>
#include <cctype>

namespace lumora::journal {

namespace {

std::string json(const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    return journalToJson(entries, names.chartSettings);
}

// A new format: its writer in a file of its own, and its row here.
constexpr ExportFormat kFormats[] = {
    {".json", "JSON", false, json, kMaxImportBytes},
    {".csv", "CSV", false, journalToCsv},
    {".md", "Markdown", true, journalToMarkdown},
};

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

std::span<const ExportFormat> exportFormats()
{
    return kFormats;
}

const ExportFormat* exportFormatOf(const std::filesystem::path& file)
{
    const std::string extension = lowerCase(file.extension().string());
    for (const ExportFormat& format : kFormats) {
        if (format.extension == extension)
            return &format;
    }
    return nullptr;
}

const ExportFormat& firstOfferedFormat()
{
    for (const ExportFormat& format : kFormats) {
        if (format.offeredFirst)
            return format;
    }
    return kFormats[0];
}

std::string extensionList(std::string_view lastJoin)
{
    std::string list;
    for (std::size_t i = 0; i < std::size(kFormats); ++i) {
        if (i > 0)
            list += i + 1 == std::size(kFormats) ? std::string(lastJoin)
                                                 : translate("ExportFormat", "、");
        list += kFormats[i].extension;
    }
    return list;
}

Result<void> writeExport(const std::filesystem::path& file, const ExportFormat& format,
                         const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    const std::string content = format.write(entries, names);
    if (format.maxBytes != 0 && content.size() > format.maxBytes)
        return fail("占卜记录过大（" + std::to_string(content.size() / (1024 * 1024)) +
                    " MB），无法导出为 " + std::string(format.label) + " 文件；上限为 " +
                    std::to_string(format.maxBytes / (1024 * 1024)) + " MB");
    return replaceFile(file, content);
}

} // namespace lumora::journal
