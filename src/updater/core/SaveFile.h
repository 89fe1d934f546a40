// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "updater/core/DownloadError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace lumora::update {

// The file a task fills: always made new, sized without reserving its blocks,
// written in place by every connection, each at its own bytes.
class SaveFile
{
public:
    // Asked when the name is taken, with the existing file's length: true keeps
    // that file and tries "name(1).ext" … "name(99).ext".
    using ExistsHandler = std::function<bool(std::int64_t existingLength)>;

    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Creates the file at `length` (sparse: only what is written takes room),
    // or tells why no file could be made; none is left then.
    Result<void, DownloadFailure> create(const std::string& path, std::int64_t length,
                                         const ExistsHandler& onExists);
    // Stores bytes at a position; false with errno set (ENOSPC when the disk
    // is full). Writes from several threads take turns.
    bool write(const char* data, std::size_t length, std::int64_t position);
    void close();

    const std::string& path() const { return m_path; }

    // Free bytes of the file system that would hold `path`; -1 when unknown.
    static std::int64_t freeBytes(const std::string& path);

private:
    // The kernel writes to one file one at a time, and a writer that finds
    // another at it spins on the file's lock as long as that one copies: the
    // writers wait their turn here instead, asleep.
    std::mutex m_writeTurn;
    int m_fd = -1;
    std::string m_path;
};

} // namespace lumora::update
