// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadError.h"

#include <atomic>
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
    // What one connection writes through while another holds the file: a
    // window of the file mapped at a time, its pages reserved before a byte is
    // copied in, so that a full disk is an error and never a signal. At most
    // one window per connection is reserved beyond what has arrived.
    class Window
    {
    public:
        Window() = default;
        ~Window() { close(); }
        Window(const Window&) = delete;
        Window& operator=(const Window&) = delete;
        void close();

    private:
        friend class SaveFile;
        char* m_map = nullptr;
        std::int64_t m_start = 0;
        std::int64_t m_end = 0;
    };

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
    // Stores bytes at a position, below `limit` (the end of the writer's part);
    // false with errno set. Only a `fast` writer that finds the file busy sets
    // up a window; a slow one waits its turn.
    bool write(Window& window, const char* data, std::size_t length, std::int64_t position,
               std::int64_t limit, bool fast);
    void close();

    const std::string& path() const { return m_path; }

    // Free bytes of the file system that would hold `path`; -1 when unknown.
    static std::int64_t freeBytes(const std::string& path);

private:
    bool mapWindow(Window& window, std::int64_t position, std::int64_t limit);
    bool writeAt(const char* data, std::size_t length, std::int64_t position) const;

    std::mutex m_writeMutex; // held by a plain write
    int m_fd = -1;
    // Cleared for good when the file system cannot map or reserve a window:
    // plain writes then.
    std::atomic<bool> m_mapped{true};
    std::string m_path;
};

} // namespace lumora::update
