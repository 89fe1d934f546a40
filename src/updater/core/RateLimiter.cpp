// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/RateLimiter.h"

#include <algorithm>

namespace lumora::update {

namespace {
// Lets a connection that was idle catch up a little, as a real line would.
constexpr auto kBurst = std::chrono::milliseconds(50);
} // namespace

RateLimiter::RateLimiter(std::int64_t bytesPerSecond)
    : m_next(std::chrono::steady_clock::now()),
      m_nanosPerByte(1e9 / static_cast<double>(std::max<std::int64_t>(bytesPerSecond, 1)))
{
}

bool RateLimiter::acquire(std::int64_t bytes, const std::atomic<bool>& stopped,
                          std::mutex& stopMutex, std::condition_variable& stopWake)
{
    std::chrono::steady_clock::time_point start;
    {
        std::lock_guard lock(m_mutex);
        const auto now = std::chrono::steady_clock::now();
        start = std::max(m_next, now - kBurst);
        m_next = start + std::chrono::nanoseconds(static_cast<std::int64_t>(
                             static_cast<double>(bytes) * m_nanosPerByte));
    }
    std::unique_lock lock(stopMutex);
    return !stopWake.wait_until(lock, start, [&] { return stopped.load(); });
}

} // namespace lumora::update
