// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/SaveFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lumora::update {

namespace {

// The most of the file one connection has mapped and reserved ahead of what arrived.
constexpr std::int64_t kWindowSize = std::int64_t(8) << 20;
// MADV_POPULATE_WRITE, Linux 5.14 on; older headers lack the name.
constexpr int kPopulateWrite = 23;

std::string numberedName(const std::filesystem::path& path, int number)
{
    const std::string suffix = "(" + std::to_string(number) + ")";
    return (path.parent_path() / (path.stem().string() + suffix + path.extension().string()))
        .string();
}

int createNew(const std::string& path)
{
    // Never an existing file: it is neither opened nor overwritten.
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
}

} // namespace

SaveFile::~SaveFile()
{
    close();
}

bool SaveFile::create(const std::string& path, std::int64_t length, const ExistsHandler& onExists,
                      DownloadFailure& failure)
{
    std::string name = path;
    int fd = createNew(name);
    if (fd < 0 && errno == EEXIST) {
        struct stat existing = {};
        if (::stat(name.c_str(), &existing) != 0)
            existing.st_size = 0; // gone meanwhile: its length is of no matter
        if (!onExists(existing.st_size)) {
            failure = {DownloadError::SaveFileRefused, EEXIST, 0, 0, path};
            return false;
        }
        for (int number = 1; number <= 99 && fd < 0 && errno == EEXIST; ++number) {
            name = numberedName(path, number);
            fd = createNew(name);
        }
    }
    if (fd < 0) {
        failure = {DownloadError::SaveFileRefused, errno, 0, 0, name};
        return false;
    }
    if (::ftruncate(fd, length) != 0) {
        failure = {DownloadError::SaveFileRefused, errno, 0, 0, name};
        ::close(fd);
        ::unlink(name.c_str()); // ours, made just now
        return false;
    }
    m_fd = fd;
    m_path = name;
    return true;
}

void SaveFile::Window::close()
{
    if (m_map != nullptr)
        ::munmap(m_map, static_cast<std::size_t>(m_end - m_start));
    m_map = nullptr;
    m_start = m_end = 0;
}

bool SaveFile::mapWindow(Window& window, std::int64_t position, std::int64_t limit)
{
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    window.close();
    const std::int64_t start = position - position % page;
    const std::int64_t end = std::min(position + kWindowSize, limit);
    const auto length = static_cast<std::size_t>(end - start);
    void* map = ::mmap(nullptr, length, PROT_WRITE, MAP_SHARED, m_fd, start);
    if (map == MAP_FAILED) {
        m_mapped = false;
        return true;
    }
    // Reserving the pages now turns a full disk into an error here; a page
    // first touched by the copy would raise SIGBUS instead.
    if (::madvise(map, length, kPopulateWrite) != 0) {
        const int error = errno;
        ::munmap(map, length);
        if (error == EINVAL) {
            m_mapped = false; // a kernel without it: plain writes
            return true;
        }
        errno = ENOSPC;
        return false;
    }
    window.m_map = static_cast<char*>(map);
    window.m_start = start;
    window.m_end = end;
    return true;
}

bool SaveFile::write(Window& window, const char* data, std::size_t length, std::int64_t position,
                     std::int64_t limit, bool fast)
{
    while (length > 0) {
        if (position >= window.m_start && position < window.m_end) {
            const std::size_t piece =
                std::min<std::size_t>(length, static_cast<std::size_t>(window.m_end - position));
            std::memcpy(window.m_map + (position - window.m_start), data, piece);
            data += piece;
            length -= piece;
            position += static_cast<std::int64_t>(piece);
            continue;
        }
        window.close();
        // A plain write costs the least CPU, but writes to one file hold its
        // lock one at a time: while another connection holds it, a fast one
        // goes on in parallel through a window of its own.
        std::unique_lock writing(m_writeMutex, std::try_to_lock);
        if (writing.owns_lock() || !fast || !m_mapped.load(std::memory_order_relaxed)) {
            if (!writing.owns_lock())
                writing.lock();
            return writeAt(data, length, position);
        }
        if (!mapWindow(window, position, limit))
            return false;
    }
    return true;
}

bool SaveFile::writeAt(const char* data, std::size_t length, std::int64_t position) const
{
    while (length > 0) {
        const ssize_t n = ::pwrite(m_fd, data, length, position);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        length -= static_cast<std::size_t>(n);
        position += n;
    }
    return true;
}

void SaveFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

std::int64_t SaveFile::freeBytes(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    struct statvfs info = {};
    if (::statvfs(folder.c_str(), &info) != 0)
        return -1;
    return static_cast<std::int64_t>(info.f_bavail) * static_cast<std::int64_t>(info.f_frsize);
}

} // namespace lumora::update
