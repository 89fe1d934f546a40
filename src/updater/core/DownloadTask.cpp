// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/DownloadTask.h"

#include "updater/core/CurlSetup.h"
#include "updater/core/DownloadConnection.h"

#include <algorithm>
#include <utility>

namespace lumora::update {

namespace {

constexpr int kMaxConnections = 16;
// Below this size one connection is used whatever was asked for.
constexpr std::int64_t kSplitThreshold = 20480;
// Free space kept back on the target's file system.
constexpr std::int64_t kSpaceMargin = std::int64_t(64) << 20;
// How often a connection without work looks again at the others' pieces.
constexpr auto kWorkRecheck = std::chrono::milliseconds(250);
// A server that contradicts the length or the range this often, or ends its
// answers this often at the same byte, is not asked again.
constexpr int kMostContradictions = 3;

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return p == (t >= 'A' && t <= 'Z' ? static_cast<char>(t - 'A' + 'a') : t);
           });
}

} // namespace

DownloadTask::DownloadTask(TaskParam param, RetryPolicy retry, Downloader* owner,
                           OutcomeHandler onOutcome, EndedHandler onEnded)
    : m_param(std::move(param)), m_retry(retry), m_owner(owner), m_onOutcome(std::move(onOutcome)),
      m_onEnded(std::move(onEnded)),
      m_pieces(std::clamp(m_param.connectionCount, 1, kMaxConnections))
{
    m_param.connectionCount = std::clamp(m_param.connectionCount, 1, kMaxConnections);
    m_ftp = startsWithNoCase(m_param.url, "ftp:");
    if (m_param.speedLimit > 0)
        m_limiter.emplace(m_param.speedLimit);
    if (m_param.referer.empty() && !m_ftp)
        m_param.referer = defaultReferer(m_param.url);
    for (int i = 0; i < m_param.connectionCount; ++i)
        m_connections.push_back(std::make_unique<DownloadConnection>(*this, i));
}

DownloadTask::~DownloadTask()
{
    if (m_thread.joinable())
        m_thread.detach();
}

bool DownloadTask::start()
{
    try {
        m_thread = std::thread([self = shared_from_this()] { self->run(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void DownloadTask::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
    }
    halt();
}

void DownloadTask::fail(const DownloadFailure& failure)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_failure.error == DownloadError::None && !m_released)
            m_failure = failure;
    }
    halt();
}

void DownloadTask::halt()
{
    {
        std::lock_guard lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
    {
        std::lock_guard work(m_workMutex);
        m_workWake.notify_all();
    }
    for (const auto& connection : m_connections)
        connection->wake();
    std::lock_guard lock(m_mutex);
    m_wake.notify_all();
}

void DownloadTask::join()
{
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

std::int64_t DownloadTask::doneLength() const
{
    return m_pieces.storedTotal();
}

void DownloadTask::post(const DownloadEvent& event)
{
    std::lock_guard lock(m_mutex);
    m_events.push_back(event);
    m_wake.notify_all();
}

int DownloadTask::raise(const DownloadEvent& event)
{
    return m_param.eventCallback ? m_param.eventCallback(event, *m_owner) : 0;
}

bool DownloadTask::waitStopped(std::chrono::steady_clock::time_point until)
{
    std::unique_lock lock(m_stopMutex);
    return m_stopWake.wait_until(lock, until, [&] { return m_stop.load(); });
}

bool DownloadTask::throttle(std::int64_t bytes)
{
    return !m_limiter || m_limiter->acquire(bytes, m_stop, m_stopMutex, m_stopWake);
}

bool DownloadTask::contradictedTooOften()
{
    return ++m_contradictions >= kMostContradictions;
}

bool DownloadTask::endedShortTooOften(std::int64_t position)
{
    std::lock_guard lock(m_shortMutex);
    return ++m_shortEnds[position] >= kMostContradictions;
}

RangeRequest DownloadTask::nextRequest(int piece, bool probe)
{
    RangeRequest request;
    request.ftp = m_ftp;
    request.probe = probe;
    if (probe)
        return request;
    request.ranges = m_ranges;
    request.total = m_total.load();
    if (!m_ranges) {
        m_pieces.restart(piece); // without ranges a retry can only start over
        request.from = 0;
        request.to = request.total - 1;
        return request;
    }
    request.from = m_pieces.next(piece);
    request.to = m_pieces.end(piece) - 1;
    return request;
}

Result<void, DownloadFailure> DownloadTask::acceptLength(const ResponseVerdict& verdict)
{
    const std::int64_t total = verdict.total;
    const std::int64_t free = SaveFile::freeBytes(m_param.savePath);
    if (const DownloadError error = checkLength(total, m_param.maxLength, free, kSpaceMargin);
        error != DownloadError::None)
        return Failure<DownloadFailure>{
            {error, 0, total, error == DownloadError::TooLarge ? m_param.maxLength : free, {}}};
    m_ranges = verdict.ranges;
    m_total = total;
    post({DownloadEventType::TotalLength, -1, total});
    const auto keepExisting = [&](std::int64_t existing) {
        return raise({DownloadEventType::SaveFileExists, -1, total, existing}) == 0;
    };
    if (auto created = m_file.create(m_param.savePath, total, keepExisting); !created)
        return created;
    {
        std::lock_guard lock(m_mutex);
        m_savedPath = m_file.path();
    }

    const int count = m_ranges && total >= kSplitThreshold ? m_param.connectionCount : 1;
    m_pieces.divide(total, count);
    // The others start at once, from this thread: the probe goes on with the first piece.
    for (int i = 1; i < count; ++i)
        spawnConnection(i);
    return {};
}

bool DownloadTask::commit(int piece, const char* data, std::size_t length, std::int64_t position,
                          SaveFile::Window* window)
{
    if (!m_file.write(window, data, length, position))
        return false;
    if (m_pieces.stored(piece, length) == m_total.load())
        halt(); // the file is whole: a connection still pausing or receiving is of no use
    return true;
}

int DownloadTask::takeWork(int connection)
{
    std::unique_lock lock(m_workMutex);
    while (!stopping() && m_pieces.storedTotal() != m_total.load()) {
        if (const int piece = m_pieces.takeOver(connection); piece >= 0)
            return piece;
        // Woken by a pause; between them the others' paces change.
        m_workWake.wait_for(lock, kWorkRecheck);
    }
    return -1;
}

void DownloadTask::setPausing(int connection, bool pausing)
{
    m_pieces.setPausing(connection, pausing);
    if (pausing) {
        std::lock_guard lock(m_workMutex);
        m_workWake.notify_all();
    }
}

void DownloadTask::spawnConnection(int index)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_released || stopping())
            return; // a thread added now might outlive the task's closing
        ++m_running;
        try {
            DownloadConnection* connection = m_connections[index].get();
            m_connectionThreads.emplace_back([this, connection, index] {
                connection->run(index == 0);
                connectionEnded();
            });
            return;
        } catch (const std::system_error&) {
            --m_running;
            m_events.push_back({DownloadEventType::ConnectionGaveUp, index});
        }
    }
    fail({DownloadError::ConnectFailed, 0, 0, 0, {}});
}

void DownloadTask::connectionEnded()
{
    std::lock_guard lock(m_mutex);
    --m_running;
    m_wake.notify_all();
}

void DownloadTask::run()
{
    spawnConnection(0);
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] { return !m_events.empty() || m_running == 0 || m_released; });
        if (m_released)
            break;
        if (!m_events.empty()) {
            std::deque<DownloadEvent> events;
            events.swap(m_events);
            lock.unlock();
            for (const DownloadEvent& e : events)
                raise(e);
            lock.lock();
            continue;
        }
        if (m_running == 0)
            break;
    }
    // A stopped task waits a bounded time for its connections; their queued
    // progress is of no interest any more.
    const bool finished = m_wake.wait_for(lock, std::chrono::milliseconds(m_param.stopWait),
                                          [&] { return m_running == 0; });
    lock.unlock();
    auto closeUp = [&] {
        std::vector<std::thread> threads;
        {
            std::lock_guard guard(m_mutex);
            threads.swap(m_connectionThreads);
        }
        for (std::thread& thread : threads)
            thread.join();
        m_file.close();
    };
    if (finished)
        closeUp();

    const DownloadOutcome outcome = makeOutcome();
    if (m_onOutcome)
        m_onOutcome(outcome);
    raise({DownloadEventType::TaskEnded, -1,
           outcome.stopped ? outcome.received : outcome.totalLength, outcome.complete ? 1 : 0,
           outcome.error});
    if (!finished)
        closeUp();
    if (m_onEnded)
        m_onEnded(shared_from_this());
}

DownloadOutcome DownloadTask::makeOutcome()
{
    DownloadOutcome outcome;
    outcome.totalLength = std::max<std::int64_t>(m_total.load(), 0);
    outcome.received = doneLength();
    std::lock_guard lock(m_mutex);
    outcome.savedPath = m_savedPath;
    outcome.complete = !outcome.savedPath.empty() && m_total.load() >= 0 &&
                       outcome.received == outcome.totalLength;
    outcome.stopped = m_released && !outcome.complete;
    if (!outcome.complete && !outcome.stopped) {
        outcome.error = m_failure.error;
        outcome.message = describeFailure(m_failure);
    }
    return outcome;
}

} // namespace lumora::update
