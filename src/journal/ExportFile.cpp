// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ExportFile.h"

#include "base/Translation.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <streambuf>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::journal {

namespace {

namespace fs = std::filesystem;

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A stream's buffer over a descriptor: what is written goes out in pieces of
// the buffer's size; the first failed write fails the stream.
class DescriptorBuffer : public std::streambuf
{
public:
    explicit DescriptorBuffer(int fd) : m_fd(fd)
    {
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    }

    bool failed() const { return m_failed; }

protected:
    int_type overflow(int_type c) override
    {
        if (!drain())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return drain() ? 0 : -1; }

private:
    bool drain()
    {
        const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
        if (m_failed || !writeAll(m_fd, pending)) {
            m_failed = true;
            return false;
        }
        setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
        return true;
    }

    int m_fd;
    bool m_failed = false;
    std::array<char, 64 * 1024> m_buffer;
};

} // namespace

std::string cannotWriteFile(const fs::path& file, std::string_view reason)
{
    if (reason.empty())
        return fillIn(translate("ExportFile", "无法写入文件 %1"), {file.string()});
    return fillIn(translate("ExportFile", "无法写入文件 %1：%2"), {file.string(), reason});
}

Result<ReplacedFile> ReplacedFile::begin(const fs::path& file)
{
    // A link is followed to the file it names, which is the one replaced.
    std::error_code error;
    fs::path target = file;
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        target = fs::weakly_canonical(file, error);
        if (error)
            return fail(cannotWriteFile(file, error.message()));
    }
    struct stat existing = {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return fail(fillIn(translate("ExportFile", "无法写入 %1：它不是一个普通文件，未作改动"),
                           {file.string()}));
    // Even where the user may write anyway (root), a file made read-only stays as it is.
    if (replacing && (existing.st_mode & 0222) == 0)
        return fail(fillIn(translate("ExportFile", "无法写入 %1：文件是只读的，未作改动"),
                           {file.string()}));
    if (!replacing && errno != ENOENT)
        return fail(cannotWriteFile(file, std::strerror(errno)));

    ReplacedFile made;
    made.m_file = file;
    made.m_target = target;
    made.m_replacing = replacing;
    made.m_mode = existing.st_mode & 07777;
    // A name of its own, made here and nowhere else, so that nothing already
    // there (a FIFO, a link) is written through.
    for (int attempt = 0; made.m_fd < 0 && attempt < 100; ++attempt) {
        made.m_part = target;
        made.m_part += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        made.m_fd =
            ::open(made.m_part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (made.m_fd < 0 && errno != EEXIST) {
            made.m_part.clear();
            return fail(cannotWriteFile(file, std::strerror(errno)));
        }
    }
    if (made.m_fd < 0) {
        made.m_part.clear();
        return fail(cannotWriteFile(file));
    }
    return made;
}

ReplacedFile::ReplacedFile(ReplacedFile&& other) noexcept
    : m_file(std::move(other.m_file)), m_target(std::move(other.m_target)),
      m_part(std::exchange(other.m_part, {})), m_fd(std::exchange(other.m_fd, -1)),
      m_replacing(other.m_replacing), m_mode(other.m_mode)
{
}

ReplacedFile::~ReplacedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_part.empty()) {
        std::error_code ignored; // nothing more can be done for a part left unfinished
        fs::remove(m_part, ignored);
    }
}

Result<void> ReplacedFile::commit()
{
    const bool kept = !m_replacing || ::fchmod(m_fd, m_mode) == 0;
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (!kept || closed != 0)
        return fail(cannotWriteFile(m_file));
    std::error_code error;
    fs::rename(m_part, m_target, error);
    if (error) // the destructor removes the part
        return fail(cannotWriteFile(m_file, error.message()));
    m_part.clear();
    return {};
}

Result<void> replaceFile(const fs::path& file, std::string_view content)
{
    return replaceFile(file, [content](std::ostream& out) {
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        return Result<void>();
    });
}

Result<void> replaceFile(const fs::path& file,
                         const std::function<Result<void>(std::ostream& out)>& write)
{
    Result<ReplacedFile> replaced = ReplacedFile::begin(file);
    if (!replaced)
        return fail(replaced.error());
    DescriptorBuffer buffer(replaced->descriptor());
    std::ostream out(&buffer);
    if (Result<void> written = write(out); !written)
        return written;
    out.flush();
    if (!out || buffer.failed())
        return fail(cannotWriteFile(file));
    return replaced->commit();
}

} // namespace lumora::journal
