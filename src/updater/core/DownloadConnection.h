// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadError.h"
#include "updater/core/ResponseCheck.h"
#include "updater/core/SaveFile.h"

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

typedef void CURL;
typedef void CURLM;

namespace lumora::update {

class DownloadTask;

// One connection of a task: asks for its part of the file, stores what comes,
// and tries again after a pause when a transient error breaks it off.
class DownloadConnection
{
public:
    DownloadConnection(DownloadTask& task, int index);
    DownloadConnection(const DownloadConnection&) = delete;
    DownloadConnection& operator=(const DownloadConnection&) = delete;

    // On the connection's own thread, until its part is stored, it gives up or
    // the task stops. The probe asks for the whole file and learns its length.
    void run(bool probe);
    // From any thread: makes a waiting transfer look at the task's stop.
    void wake();

private:
    enum class Attempt
    {
        Done,
        Retry,
        Failed,
        Stopped
    };
    using Clock = std::chrono::steady_clock;

    // Tries until the current piece is stored: false when the connection
    // gave up or the task stops.
    bool runAttempts();
    Attempt attempt();
    Attempt conclude(int curlCode, bool timedOut);
    // After a read: how long to let the socket gather before the next.
    Clock::duration napAfterRead(Clock::time_point now);
    bool checkHead();
    bool feedProbe(const char* data, std::size_t length, bool whole);
    bool acceptProbe();
    bool storeBody(const char* data, std::size_t length);
    // Writes what was gathered; false with errno set.
    bool flush();
    bool storeFailed();
    void endedShort(int curlCode);
    void setFailure(DownloadError error, std::int64_t code);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user);

    DownloadTask& m_task;
    int m_index;
    CURL* m_easy = nullptr;
    std::mutex m_multiMutex;
    CURLM* m_multi = nullptr;

    bool m_probe = false;      // still learning the length
    int m_piece = 0;           // the piece it fills
    int m_retries = 0;         // retries so far, of every piece
    std::int64_t m_stored = 0; // bytes it stored, of every piece
    // The current attempt.
    RangeRequest m_request;
    ResponseVerdict m_verdict;
    bool m_checked = false;
    bool m_anyByte = false;
    bool m_reachedEnd = false;
    std::string m_contentRange;
    std::string m_sniffed; // the probe's first bytes while they could still be a web page
    DownloadFailure m_failure;
    bool m_final = false;        // m_failure ends the task
    Clock::time_point m_started; // the attempt's first byte of the body
    std::int64_t m_received = 0;
    std::int64_t m_receivedAtRead = 0; // m_received at the last read
    Clock::time_point m_lastRead;
    // Bytes claimed and not yet written, from m_pendingStart of the file.
    std::vector<char> m_pending;
    std::int64_t m_pendingStart = 0;
    Clock::time_point m_pendingSince;
    // The part of the file it copies its blocks into while another writes.
    SaveFile::Window m_window;
    Clock::time_point m_lastActivity;
    Clock::time_point m_lastProgress;
};

} // namespace lumora::update
