// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/DurableFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <thread>

namespace lumora::update {

namespace fs = std::filesystem;

bool syncToDisk(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool syncAllToDisk(const std::vector<fs::path>& paths)
{
    constexpr std::size_t kAtOnce = 8;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> allSynced{true};
    const auto work = [&] {
        for (std::size_t i = next++; i < paths.size(); i = next++)
            if (!syncToDisk(paths[i]))
                allSynced = false;
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < std::min(kAtOnce, paths.size()); ++i)
        helpers.emplace_back(work);
    work();
    for (auto& helper : helpers)
        helper.join();
    return allSynced;
}

fs::path besidePath(const fs::path& file)
{
    return file.parent_path() / ("." + file.filename().string() + ".new");
}

bool writeFileDurably(const fs::path& file, const std::string& content)
{
    const fs::path beside = besidePath(file);
    const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool flushed = written == content.size() && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!flushed || !closed || std::rename(beside.c_str(), file.c_str()) != 0) {
        std::error_code ec;
        fs::remove(beside, ec);
        return false;
    }
    return syncToDisk(file.parent_path());
}

} // namespace lumora::update
