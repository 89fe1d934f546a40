// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace lumora::update {

// A byte budget per second shared by all connections of a task.
class RateLimiter
{
public:
    explicit RateLimiter(std::int64_t bytesPerSecond);

    // Waits until the bytes may pass; false when stopped while waiting.
    bool acquire(std::int64_t bytes, const std::atomic<bool>& stopped, std::mutex& stopMutex,
                 std::condition_variable& stopWake);

private:
    std::mutex m_mutex;
    std::chrono::steady_clock::time_point m_next;
    double m_nanosPerByte;
};

} // namespace lumora::update
