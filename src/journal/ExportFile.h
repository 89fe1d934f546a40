// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace lumora::journal {

// "无法写入文件 …", with the reason when there is one, in the interface's
// language.
std::string cannotWriteFile(const std::filesystem::path& file, std::string_view reason = {});

// A file written whole or not at all: its content goes into a file of its own
// beside it, made anew, and commit() renames that into place; until then the
// file is untouched, and a part never committed is removed. The name must be
// new or name a regular file that may be written: a file without any write
// permission is left alone, as is anything that is not a regular file (a
// folder, a FIFO, a device), and nothing is opened that could block. A link is
// followed: the file it names is replaced, the link stays. A replaced file
// keeps its permissions.
class ReplacedFile
{
public:
    // Refuses the name as above, or makes the part.
    static Result<ReplacedFile> begin(const std::filesystem::path& file);
    ReplacedFile(ReplacedFile&& other) noexcept;
    ReplacedFile& operator=(ReplacedFile&&) = delete;
    ~ReplacedFile();

    // The part, open for writing at descriptor(); a writer that opens files
    // by name (a printer) writes here.
    const std::filesystem::path& part() const { return m_part; }
    int descriptor() const { return m_fd; }
    // Gives the part the replaced file's permissions and renames it into
    // place; on failure the part is removed and the file stays as it was.
    Result<void> commit();

private:
    ReplacedFile() = default;

    std::filesystem::path m_file; // as it was named, for the messages
    std::filesystem::path m_target;
    std::filesystem::path m_part;
    int m_fd = -1;
    bool m_replacing = false;
    unsigned m_mode = 0; // the replaced file's permissions
};

// The whole content at once.
Result<void> replaceFile(const std::filesystem::path& file, std::string_view content);
// Content written as it is made, onto a buffered stream over the part: a
// stream that fails (a full disk) or a write that fails keeps the file as it
// was. Memory stays that of the buffer, however long the content.
Result<void> replaceFile(const std::filesystem::path& file,
                         const std::function<Result<void>(std::ostream& out)>& write);

} // namespace lumora::journal
