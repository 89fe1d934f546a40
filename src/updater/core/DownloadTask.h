#pragma once

#include "updater/core/DownloadOutcome.h"
#include "updater/core/RateLimiter.h"
#include "updater/core/TaskParam.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

typedef void CURLM;

namespace lumora::update {

struct RetryPolicy
{
    std::chrono::milliseconds pause{5000};
    int maxRetries = 999;
};

// One running task: its event thread, its connection threads and the save file.
class DownloadTask : public std::enable_shared_from_this<DownloadTask>
{
public:
    // Called on the task's thread once event 4 has been handled.
    using EndedHandler = std::function<void(const std::shared_ptr<DownloadTask>&)>;
    // Called on the task's thread right before event 4.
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

    struct Segment
    {
        std::int64_t start = 0;
        std::int64_t end = 0; // exclusive
        std::atomic<std::int64_t> stored{0};
    };
    struct Connection;

private:
    enum class Attempt
    {
        Done,
        Retry,
        Failed,
        Stopped
    };

    void run();
    void runConnection(int index);
    Attempt attempt(Connection& connection);
    bool validateResponse(Connection& connection);
    bool onTotalLength(std::int64_t total, bool ranges);
    bool createSaveFile(std::int64_t total, bool parallel);
    bool store(Connection& connection, const char* data, std::size_t length, std::int64_t position);
    bool waitStopped(std::chrono::steady_clock::time_point until);
    void spawnConnection(int index);
    void post(const DownloadEvent& event);
    int raise(const DownloadEvent& event);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user);
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user);

    TaskParam m_param;
    RetryPolicy m_retry;
    Downloader* m_owner;
    OutcomeHandler m_onOutcome;
    EndedHandler m_onEnded;
    bool m_ftp = false;
    std::optional<RateLimiter> m_limiter;

    std::thread m_thread;
    std::vector<std::thread> m_connectionThreads;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::unique_ptr<Segment[]> m_segments;
    std::atomic<int> m_segmentCount{0};
    std::atomic<std::int64_t> m_total{-1};
    std::atomic<std::int64_t> m_speedBytes{0};
    bool m_ranges = false;
    int m_fd = -1;
    bool m_mapped = false;
    std::mutex m_writeMutex;
    std::string m_savedPath;

    std::atomic<bool> m_stop{false};
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;

    std::mutex m_mutex; // guards the fields below
    std::condition_variable m_wake;
    std::deque<DownloadEvent> m_events;
    int m_spawnRequested = 0;
    int m_running = 0;
    bool m_failed = false;
};

} // namespace lumora::update
