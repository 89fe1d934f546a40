// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalImport.h"

#include "base/Translation.h"
#include "journal/JournalJson.h"

#include <array>
#include <cstdio>
#include <istream>
#include <memory>
#include <streambuf>

namespace lumora::journal {

namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The first limit bytes of a file, read in blocks.
class LimitedFileBuffer final : public std::streambuf
{
public:
    LimitedFileBuffer(std::FILE* file, std::uintmax_t limit) : m_file(file), m_left(limit) {}

    bool failed() const { return std::ferror(m_file) != 0; }

protected:
    int_type underflow() override
    {
        if (gptr() < egptr())
            return traits_type::to_int_type(*gptr());
        const std::size_t wanted = static_cast<std::size_t>(
            std::min<std::uintmax_t>(m_left, static_cast<std::uintmax_t>(m_block.size())));
        const std::size_t got = wanted == 0 ? 0 : std::fread(m_block.data(), 1, wanted, m_file);
        m_left -= got;
        setg(m_block.data(), m_block.data(), m_block.data() + got);
        return got == 0 ? traits_type::eof() : traits_type::to_int_type(m_block[0]);
    }

private:
    std::FILE* m_file;
    std::uintmax_t m_left;
    std::array<char, 64 * 1024> m_block{};
};

} // namespace

Result<ImportCounts> importJournalFile(Journal& journal, const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return fail(fillIn(translate("JournalImport", "找不到文件 %1"), {file.string()}));
    if (!std::filesystem::is_regular_file(file, error))
        return fail(fillIn(translate("JournalImport", "无法读取文件 %1：不是一个普通文件"),
                           {file.string()}));
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return fail(fillIn(translate("JournalImport", "无法读取文件 %1：%2"),
                           {file.string(), error.message()}));
    if (size > kMaxImportBytes)
        return fail(fillIn(translate("JournalImport",
                                     "文件过大（%1 MB），不是 Lumora 导出的占卜记录；上限为 %2 MB"),
                           {std::to_string(size / (1024 * 1024)),
                            std::to_string(kMaxImportBytes / (1024 * 1024))}));
    const std::unique_ptr<std::FILE, FileCloser> opened(std::fopen(file.c_str(), "rb"));
    if (!opened)
        return fail(fillIn(translate("JournalImport", "无法读取文件 %1"), {file.string()}));
    LimitedFileBuffer buffer(opened.get(), size);
    std::istream in(&buffer);
    return journal.importEntries([&](const EntrySink& sink) -> Result<void> {
        const Result<void> read = readJournalJson(in, sink);
        if (buffer.failed())
            return fail(fillIn(translate("JournalImport", "无法读取文件 %1"), {file.string()}));
        return read;
    });
}

} // namespace lumora::journal
