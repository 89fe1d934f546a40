// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace lumora::update {

namespace {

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
        for (int number = 1; number <= 99 && fd < 0 && errno == EEXIST; ++number) {
            name = numberedName(path, number);
            fd = createNew(name);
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
    m_fd = fd;
    m_path = name;
    return {};
}

bool SaveFile::write(const char* data, std::size_t length, std::int64_t position)
{
    const std::lock_guard turn(m_writeTurn);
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
