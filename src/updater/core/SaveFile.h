#pragma once

#include "updater/core/DownloadError.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace lumora::update {

// The file a task fills: always made new, sized without reserving its blocks,
// written in place by every connection.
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

    // Creates the file at `length` (sparse: only what is written takes room).
    // False with `failure` told when no file could be made; none is left then.
    bool create(const std::string& path, std::int64_t length, const ExistsHandler& onExists,
                DownloadFailure& failure);
    // Stores bytes at a position; false with errno set.
    bool write(const char* data, std::size_t length, std::int64_t position);
    void close();

    const std::string& path() const { return m_path; }

    // Free bytes of the file system that would hold `path`; -1 when unknown.
    static std::int64_t freeBytes(const std::string& path);

private:
    std::mutex m_writeMutex;
    int m_fd = -1;
    std::string m_path;
};

} // namespace lumora::update
