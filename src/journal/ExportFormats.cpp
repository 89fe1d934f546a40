// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ExportFormats.h"

#include "journal/CsvExport.h"
#include "journal/ExportFile.h"
#include "journal/JournalJson.h"
#include "journal/MarkdownExport.h"

#include "base/Translation.h"

#include <algorithm>
#include <cctype>
#include <streambuf>

namespace lumora::journal {

namespace {

Result<void> json(std::ostream& out, const EntrySource& entries, const EntryNames& names)
{
    return writeJournalJson(out, entries, names.chartSettings);
}

// A new format: its writer in a file of its own, and its row here.
constexpr ExportFormat kFormats[] = {
    {".json", "JSON", false, json, kMaxImportBytes},
    {".csv", "CSV", false, writeJournalCsv},
    {".md", "Markdown", true, writeJournalMarkdown},
};

// Passes what is written on to another stream's buffer up to a number of
// bytes, and fails the stream past it.
class LimitedBuffer : public std::streambuf
{
public:
    LimitedBuffer(std::streambuf& next, std::uintmax_t limit) : m_next(next), m_limit(limit) {}

    bool exceeded() const { return m_exceeded; }

protected:
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        if (m_limit != 0 && m_written + std::uintmax_t(count) > m_limit) {
            m_exceeded = true;
            return 0;
        }
        const std::streamsize passed = m_next.sputn(text, count);
        m_written += std::uintmax_t(passed);
        return passed;
    }
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char one = traits_type::to_char_type(c);
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override { return m_next.pubsync(); }

private:
    std::streambuf& m_next;
    std::uintmax_t m_limit;
    std::uintmax_t m_written = 0;
    bool m_exceeded = false;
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

Result<std::size_t> writeExport(const std::filesystem::path& file, const ExportFormat& format,
                                const EntrySource& entries, const EntryNames& names)
{
    std::size_t count = 0;
    bool tooLarge = false;
    const Result<void> written = replaceFile(file, [&](std::ostream& out) -> Result<void> {
        LimitedBuffer limited(*out.rdbuf(), format.maxBytes);
        std::ostream bounded(&limited);
        // The reading stops at the first write that fails (a full disk, the limit).
        const Result<void> wrote = format.write(
            bounded,
            [&](const EntrySink& each) {
                return entries([&](const JournalEntry& entry) -> Result<void> {
                    if (!bounded)
                        return fail(cannotWriteFile(file));
                    ++count;
                    return each(entry);
                });
            },
            names);
        bounded.flush();
        tooLarge = limited.exceeded();
        if (!wrote || tooLarge || !bounded)
            return fail(wrote ? cannotWriteFile(file) : wrote.error());
        return {};
    });
    if (tooLarge)
        return fail(
            fillIn(translate("ExportFormat", "占卜记录过大，无法导出为 %1 文件；上限为 %2 MB"),
                   {format.label, std::to_string(format.maxBytes / (1024 * 1024))}));
    if (!written)
        return fail(written.error());
    return count;
}

Result<std::size_t> writeExport(const std::filesystem::path& file, const ExportFormat& format,
                                const std::vector<JournalEntry>& entries, const EntryNames& names)
{
    return writeExport(file, format, entriesOf(entries), names);
}

} // namespace lumora::journal
