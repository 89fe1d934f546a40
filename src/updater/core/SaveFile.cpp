// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/SaveFile.h"

#include "updater/core/MappedFileCopy.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lumora::update {

namespace {

// The part of the file one connection has mapped at a time.
constexpr std::int64_t kWindowSize = std::int64_t(2) << 20;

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

Result<void, DownloadFailure> SaveFile::create(const std::string& path, std::int64_t length,
                                               const ExistsHandler& onExists)
{
    const auto refused = [](int error, const std::string& name) {
        return Failure<DownloadFailure>{{DownloadError::SaveFileRefused, error, 0, 0, name}};
    };
    std::string name = path;
    int fd = createNew(name);
    if (fd < 0 && errno == EEXIST) {
        struct stat existing = {};
        if (::stat(name.c_str(), &existing) != 0)
            existing.st_size = 0; // gone meanwhile: its length is of no matter
        if (!onExists(existing.st_size))
            return refused(EEXIST, path);
        // The handler may have left errno anything.
        for (int number = 1; number <= 99; ++number) {
            name = numberedName(path, number);
            if ((fd = createNew(name)) >= 0 || errno != EEXIST)
                break;
        }
    }
    if (fd < 0)
        return refused(errno, name);
    if (::ftruncate(fd, length) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(name.c_str()); // ours, made just now
        return refused(error, name);
    }
    struct statfs kind = {};
    m_mapped = ::fstatfs(fd, &kind) == 0 && kind.f_type == TMPFS_MAGIC;
    m_fd = fd;
    m_length = length;
    m_path = name;
    return {};
}

bool SaveFile::write(Window* window, const char* data, std::size_t length, std::int64_t position)
{
    std::unique_lock turn(m_writeTurn, std::defer_lock);
    if (window == nullptr || !m_mapped)
        turn.lock();
    else if (!turn.try_lock())
        return copy(*window, data, length, position);
    return writeAt(data, length, position);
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

void SaveFile::Window::close()
{
    if (m_map != nullptr)
        ::munmap(m_map, static_cast<std::size_t>(m_end - m_start));
    m_map = nullptr;
    m_start = m_end = 0;
}

bool SaveFile::copy(Window& window, const char* data, std::size_t length,
                    std::int64_t position) const
{
    while (length > 0) {
        if (position < window.m_start || position >= window.m_end) {
            window.close();
            const std::int64_t start = position / kWindowSize * kWindowSize;
            const std::int64_t end = std::min(start + kWindowSize, m_length);
            void* map = ::mmap(nullptr, static_cast<std::size_t>(end - start), PROT_WRITE,
                               MAP_SHARED, m_fd, start);
            if (map == MAP_FAILED)
                return false;
            window.m_map = static_cast<char*>(map);
            window.m_start = start;
            window.m_end = end;
        }
        const auto piece = std::min(length, static_cast<std::size_t>(window.m_end - position));
        if (!copyToMappedFile(window.m_map + (position - window.m_start), data, piece)) {
            // The page could not be had: no room, unless someone cut the file.
            struct stat info = {};
            errno = ::fstat(m_fd, &info) == 0 && info.st_size < m_length ? EIO : ENOSPC;
            return false;
        }
        data += piece;
        length -= piece;
        position += static_cast<std::int64_t>(piece);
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
