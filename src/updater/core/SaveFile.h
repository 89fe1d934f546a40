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
    // Where one connection copies its bytes while another writes: a window
    // of the file mapped at a time.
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

    // Creates the file at `length` (sparse: only what is written takes room),
    // or tells why no file could be made; none is left then.
    Result<void, DownloadFailure> create(const std::string& path, std::int64_t length,
                                         const ExistsHandler& onExists);
    // Stores bytes at a position; false with errno set (ENOSPC when the disk
    // is full). Writes from several threads take turns. A writer that would
    // rather not wait passes its window: in tmpfs, whose pages a write gets
    // one at a time under the file's lock, it copies through the window when
    // it finds the file taken, side by side with the others. Elsewhere a
    // write takes large pages at once, which costs less than copying page by
    // page, and it waits.
    bool write(Window* window, const char* data, std::size_t length, std::int64_t position);
    void close();

    const std::string& path() const { return m_path; }

    // Free bytes of the file system that would hold `path`; -1 when unknown.
    static std::int64_t freeBytes(const std::string& path);

private:
    bool writeAt(const char* data, std::size_t length, std::int64_t position) const;
    bool copy(Window& window, const char* data, std::size_t length, std::int64_t position) const;

    // The kernel writes to one file one at a time, and a writer that finds
    // another at it spins on the file's lock as long as that one copies: the
    // writers wait their turn here instead, asleep.
    std::mutex m_writeTurn;
    int m_fd = -1;
    std::int64_t m_length = 0;
    bool m_mapped = false;
    std::string m_path;
};

} // namespace lumora::update
