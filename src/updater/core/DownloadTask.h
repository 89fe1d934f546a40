// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadOutcome.h"
#include "updater/core/PieceTable.h"
#include "updater/core/RateLimiter.h"
#include "updater/core/ResponseCheck.h"
#include "updater/core/SaveFile.h"
#include "updater/core/TaskParam.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace lumora::update {

class DownloadConnection;

struct RetryPolicy
{
    std::chrono::milliseconds pause{5000};
    int maxRetries = 999;
};

// One running task: its event thread, its connections and the save file.
class DownloadTask : public std::enable_shared_from_this<DownloadTask>
{
public:
    // Called on the task's thread once TaskEnded has been handled.
    using EndedHandler = std::function<void(const std::shared_ptr<DownloadTask>&)>;
    // Called on the task's thread right before TaskEnded.
    using OutcomeHandler = std::function<void(const DownloadOutcome&)>;

    DownloadTask(TaskParam param, RetryPolicy retry, Downloader* owner, OutcomeHandler onOutcome,
                 EndedHandler onEnded);
    ~DownloadTask();

    bool start();
    void stop();
    // Waits for the task's thread; from that thread itself it only detaches.
    void join();

    std::int64_t doneLength() const;
    std::int64_t takeSpeed() { return m_speedBytes.exchange(0); }

    // What the connections work with.
    const TaskParam& param() const { return m_param; }
    const RetryPolicy& retryPolicy() const { return m_retry; }
    bool isFtp() const { return m_ftp; }
    bool stopping() const { return m_stop.load(std::memory_order_relaxed); }
    // Waits out a pause; true when the task is stopped meanwhile.
    bool waitStopped(std::chrono::steady_clock::time_point until);
    // Waits until the rate limit lets the bytes pass; false when stopped.
    bool throttle(std::int64_t bytes);
    bool throttled() const { return m_limiter.has_value(); }
    // The request for the rest of a piece; the probe asks from byte 0.
    RangeRequest nextRequest(int piece, bool probe);
    PieceTable& pieces() { return m_pieces; }
    // The file made; set before any connection but the probe starts.
    const std::string& filePath() const { return m_file.path(); }
    // The probe's answer was accepted: checks the length, makes the file,
    // divides it and starts the other connections, connection i on piece i;
    // or why it cannot be stored.
    Result<void, DownloadFailure> acceptLength(const ResponseVerdict& verdict);
    // Writes bytes that a connection claimed of `piece` (PieceTable::claim)
    // at their place, or copies them through the connection's window when it
    // passes one (SaveFile::write); false with errno set when the file cannot
    // take them. The last byte of the file ends the task.
    bool commit(int piece, const char* data, std::size_t length, std::int64_t position,
                SaveFile::Window* window);
    // Counts bytes received for the speed query.
    void received(std::int64_t bytes) { m_speedBytes.fetch_add(bytes, std::memory_order_relaxed); }
    // A piece for a connection whose own is done (see PieceTable::takeOver);
    // waits while none is worth taking. -1 once the file is whole or the
    // task stops.
    int takeWork(int connection);
    // A connection waits out a retry pause, or is done with it.
    void setPausing(int connection, bool pausing);
    // Counts a contradicting answer; true when the server keeps contradicting.
    bool contradictedTooOften();
    // Counts an answer that ended short of the bytes it announced, at this
    // byte of the file; true when the server keeps ending there: the length
    // it tells is one it does not have.
    bool endedShortTooOften(std::int64_t position);
    // A failure that nothing can mend: the task ends at once.
    void fail(const DownloadFailure& failure);
    void post(const DownloadEvent& event);
    int raise(const DownloadEvent& event);

private:
    void run();
    // Tells every connection and pause to stop, and the task's thread to look.
    void halt();
    void spawnConnection(int index);
    void connectionEnded();
    DownloadOutcome makeOutcome();

    TaskParam m_param;
    RetryPolicy m_retry;
    Downloader* m_owner;
    OutcomeHandler m_onOutcome;
    EndedHandler m_onEnded;
    bool m_ftp = false;
    std::optional<RateLimiter> m_limiter;

    std::thread m_thread;
    std::vector<std::unique_ptr<DownloadConnection>> m_connections;
    PieceTable m_pieces;
    std::atomic<std::int64_t> m_total{-1};
    std::atomic<std::int64_t> m_speedBytes{0};
    std::atomic<int> m_contradictions{0};
    std::mutex m_shortMutex;
    std::map<std::int64_t, int> m_shortEnds; // byte of the file -> answers that ended there
    bool m_ranges = false;                   // written by the probe before the others start
    SaveFile m_file;

    std::atomic<bool> m_stop{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    std::mutex m_workMutex;
    std::condition_variable m_workWake; // a connection paused, the file is whole, or stop

    std::mutex m_mutex; // guards the fields below
    std::condition_variable m_wake;
    std::deque<DownloadEvent> m_events;
    std::vector<std::thread> m_connectionThreads;
    int m_running = 0;
    bool m_released = false;
    DownloadFailure m_failure;
    std::string m_savedPath;
};

} // namespace lumora::update
