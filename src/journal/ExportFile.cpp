// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/ExportFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumora::journal {

namespace {

namespace fs = std::filesystem;

struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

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

} // namespace

Result<void> replaceFile(const fs::path& file, std::string_view content)
{
    // A link is followed to the file it names, which is the one replaced.
    std::error_code error;
    fs::path target = file;
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        target = fs::weakly_canonical(file, error);
        if (error)
            return fail("无法写入文件 " + file.string() + "：" + error.message());
    }
    struct stat existing = {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return fail("无法写入 " + file.string() + "：它不是一个普通文件，未作改动");
    // Even where the user may write anyway (root), a file made read-only stays as it is.
    if (replacing && (existing.st_mode & 0222) == 0)
        return fail("无法写入 " + file.string() + "：文件是只读的，未作改动");
    if (!replacing && errno != ENOENT)
        return fail("无法写入文件 " + file.string() + "：" + std::strerror(errno));

    // A name of its own, made here and nowhere else, so that nothing already
    // there (a FIFO, a link) is written through.
    fs::path part;
    Descriptor out;
    for (int attempt = 0; out.fd < 0 && attempt < 100; ++attempt) {
        part = target;
        part += ".part-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        out.fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (out.fd < 0 && errno != EEXIST)
            return fail("无法写入文件 " + file.string() + "：" + std::strerror(errno));
    }
    if (out.fd < 0)
        return fail("无法写入文件 " + file.string());
    const bool written = writeAll(out.fd, content) &&
                         (!replacing || ::fchmod(out.fd, existing.st_mode & 07777) == 0);
    const int closed = ::close(out.fd);
    out.fd = -1;
    if (!written || closed != 0) {
        std::error_code ignored; // nothing more can be done for a half-written part
        fs::remove(part, ignored);
        return fail("无法写入文件 " + file.string());
    }
    fs::rename(part, target, error);
    if (error) {
        std::error_code ignored; // the rename's failure is what is reported
        fs::remove(part, ignored);
        return fail("无法写入文件 " + file.string() + "：" + error.message());
    }
    return {};
}

} // namespace lumora::journal
