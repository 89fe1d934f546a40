#include "updater/core/DownloadTask.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

namespace lumora::update {

namespace {

constexpr int kMaxConnections = 16;
// Below this size one connection is used whatever was asked for.
constexpr std::int64_t kSplitThreshold = 20480;
// The most a receive asks for when the task is throttled.
constexpr long kMaxBlockSize = 20480;
// Unthrottled transfers receive in large blocks: far fewer system calls and
// writes per byte, the memory per connection stays fixed.
constexpr long kFastBlockSize = 512 * 1024;
// Size of the file window each connection maps; bounds the memory per connection.
constexpr std::int64_t kWindowSize = 2 * 1024 * 1024;
constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr auto kProgressInterval = std::chrono::milliseconds(250);

using Clock = std::chrono::steady_clock;

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char a = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (a != prefix[i])
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Parses "bytes A-B/N" strictly.
bool parseContentRange(std::string_view text, std::int64_t& first, std::int64_t& last,
                       std::int64_t& total)
{
    constexpr std::string_view kPrefix = "bytes ";
    if (text.substr(0, kPrefix.size()) != kPrefix)
        return false;
    const char* p = text.data() + kPrefix.size();
    const char* end = text.data() + text.size();
    auto number = [&](std::int64_t& out, char stop) {
        const auto [next, ec] = std::from_chars(p, end, out);
        if (ec != std::errc() || next == p || (stop != 0 && (next == end || *next != stop)))
            return false;
        p = stop != 0 ? next + 1 : next;
        return true;
    };
    return number(first, '-') && number(last, '/') && number(total, 0) && p == end;
}

std::string deriveReferer(const std::string& url)
{
    std::string base = url.substr(0, url.find_first_of("?#"));
    const auto authority = base.find("://");
    const auto pathStart =
        authority == std::string::npos ? std::string::npos : base.find('/', authority + 3);
    if (pathStart == std::string::npos)
        return base + "/";
    return base.substr(0, base.rfind('/') + 1);
}

std::string numberedName(const std::filesystem::path& path, int number)
{
    const std::string suffix = "(" + std::to_string(number) + ")";
    const std::filesystem::path stem = path.stem();
    return (path.parent_path() / (stem.string() + suffix + path.extension().string())).string();
}

} // namespace

struct DownloadTask::Connection
{
    DownloadTask* task = nullptr;
    int index = 0;
    CURL* easy = nullptr;
    std::mutex multiMutex;
    CURLM* multi = nullptr;

    bool probe = false; // the first request, before the length is known
    bool validated = false;
    bool permanent = false;
    bool reachedEnd = false;
    bool anyByte = false;
    std::int64_t askedFrom = 0;
    std::int64_t askedTo = -1;
    std::int64_t errorCode = 0;
    std::string contentRange;
    Clock::time_point lastActivity;
    Clock::time_point lastProgress;

    // The window of the save file this connection writes through.
    char* window = nullptr;
    std::int64_t windowStart = 0;
    std::int64_t windowEnd = 0;

    void unmapWindow()
    {
        if (window != nullptr)
            ::munmap(window, static_cast<std::size_t>(windowEnd - windowStart));
        window = nullptr;
        windowStart = windowEnd = 0;
    }
};

DownloadTask::DownloadTask(TaskParam param, RetryPolicy retry, Downloader* owner,
                           OutcomeHandler onOutcome, EndedHandler onEnded)
    : m_param(std::move(param)), m_retry(retry), m_owner(owner), m_onOutcome(std::move(onOutcome)),
      m_onEnded(std::move(onEnded))
{
    m_param.connectionCount = std::clamp(m_param.connectionCount, 1, kMaxConnections);
    m_ftp = startsWithNoCase(m_param.url, "ftp:");
    if (m_param.speedLimit > 0)
        m_limiter.emplace(m_param.speedLimit);
    if (m_param.referer.empty() && !m_ftp)
        m_param.referer = deriveReferer(m_param.url);
    m_segments = std::make_unique<Segment[]>(m_param.connectionCount);
    for (int i = 0; i < m_param.connectionCount; ++i) {
        m_connections.push_back(std::make_unique<Connection>());
        m_connections.back()->task = this;
        m_connections.back()->index = i;
    }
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
        std::lock_guard lock(m_stopMutex);
        m_stop = true;
    }
    m_stopWake.notify_all();
    for (const auto& connection : m_connections) {
        std::lock_guard lock(connection->multiMutex);
        if (connection->multi != nullptr)
            curl_multi_wakeup(connection->multi);
    }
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
    std::int64_t sum = 0;
    const int count = m_segmentCount.load();
    for (int i = 0; i < count; ++i)
        sum += m_segments[i].stored.load(std::memory_order_relaxed);
    return sum;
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

bool DownloadTask::waitStopped(Clock::time_point until)
{
    std::unique_lock lock(m_stopMutex);
    return m_stopWake.wait_until(lock, until, [&] { return m_stop.load(); });
}

void DownloadTask::spawnConnection(int index)
{
    {
        std::lock_guard lock(m_mutex);
        ++m_running;
    }
    try {
        m_connectionThreads.emplace_back(&DownloadTask::runConnection, this, index);
    } catch (const std::system_error&) {
        std::lock_guard lock(m_mutex);
        --m_running;
        m_failed = true;
        m_events.push_back(
            {DownloadEventType::ConnectionGaveUp, index, 0, -1, DownloadError::ConnectFailed});
    }
}

void DownloadTask::run()
{
    m_connections[0]->probe = true;
    spawnConnection(0);
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait(lock, [&] {
            return !m_events.empty() || m_spawnRequested > 0 || m_running == 0 || m_stop;
        });
        if (m_stop)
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
        if (m_spawnRequested > 0) {
            const int count = std::exchange(m_spawnRequested, 0);
            lock.unlock();
            for (int i = 1; i < count; ++i)
                spawnConnection(i);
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
        for (std::thread& thread : m_connectionThreads)
            thread.join();
        m_connectionThreads.clear();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    };
    if (finished)
        closeUp();

    DownloadOutcome outcome;
    outcome.totalLength = std::max<std::int64_t>(m_total.load(), 0);
    outcome.received = doneLength();
    {
        std::lock_guard guard(m_mutex);
        outcome.savedPath = m_savedPath;
    }
    outcome.complete = !outcome.savedPath.empty() && m_total.load() >= 0 &&
                       outcome.received == outcome.totalLength;
    outcome.stopped = m_stop && !outcome.complete;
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

void DownloadTask::runConnection(int index)
{
    Connection& c = *m_connections[index];
    c.easy = curl_easy_init();
    {
        std::lock_guard lock(c.multiMutex);
        c.multi = curl_multi_init();
    }
    int retries = 0;
    while (c.easy != nullptr && c.multi != nullptr) {
        const Attempt result = attempt(c);
        if (result == Attempt::Done) {
            post({DownloadEventType::ConnectionDone, index, m_segments[index].stored.load()});
            break;
        }
        if (result == Attempt::Stopped)
            break;
        if (result == Attempt::Retry && retries < m_retry.maxRetries) {
            ++retries;
            post({DownloadEventType::ConnectionRetry, index, retries, c.errorCode,
                  DownloadError::ConnectionLost});
            if (waitStopped(Clock::now() + m_retry.pause))
                break;
            continue;
        }
        post({DownloadEventType::ConnectionGaveUp, index, 0, c.errorCode,
              DownloadError::ConnectionLost});
        std::lock_guard lock(m_mutex);
        m_failed = true;
        break;
    }
    c.unmapWindow();
    {
        std::lock_guard lock(c.multiMutex);
        if (c.multi != nullptr)
            curl_multi_cleanup(c.multi);
        c.multi = nullptr;
    }
    if (c.easy != nullptr)
        curl_easy_cleanup(c.easy);
    c.easy = nullptr;
    std::lock_guard lock(m_mutex);
    --m_running;
    m_wake.notify_all();
}

DownloadTask::Attempt DownloadTask::attempt(Connection& c)
{
    if (m_stop)
        return Attempt::Stopped;
    c.validated = c.permanent = c.reachedEnd = c.anyByte = false;
    c.errorCode = 0;
    c.contentRange.clear();

    CURL* h = c.easy;
    curl_easy_reset(h);
    std::string range;
    if (c.probe) {
        c.askedFrom = 0;
        c.askedTo = -1;
        if (!m_ftp)
            range = "0-"; // tells at once whether the server serves byte ranges
    } else {
        Segment& segment = m_segments[c.index];
        if (m_ranges) {
            c.askedFrom = segment.start + segment.stored.load();
            c.askedTo = segment.end - 1;
            if (c.askedFrom > c.askedTo)
                return Attempt::Done;
            range = std::to_string(c.askedFrom) + "-" + std::to_string(c.askedTo);
        } else {
            // Without ranges a retry can only start over.
            segment.stored = 0;
            c.askedFrom = 0;
            c.askedTo = -1;
        }
    }
    curl_easy_setopt(h, CURLOPT_URL, m_param.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_param.connectTimeout));
    curl_easy_setopt(h, CURLOPT_PROXY, m_param.proxy.c_str());
    if (m_param.proxy.empty())
        curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    if (!m_param.referer.empty())
        curl_easy_setopt(h, CURLOPT_REFERER, m_param.referer.c_str());
    if (m_ftp) {
        curl_easy_setopt(h, CURLOPT_USERNAME, m_param.ftpUser.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, m_param.ftpPassword.c_str());
    }
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE,
                     m_limiter ? std::clamp<long>(m_param.receiveBlockSize, 1024, kMaxBlockSize)
                               : kFastBlockSize);
    if (!range.empty())
        curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &DownloadTask::onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &c);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &DownloadTask::onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &c);

    post({DownloadEventType::ConnectionStarted, c.index, c.askedFrom});
    const auto started = Clock::now();
    c.lastActivity = started;
    const auto firstByteLimit = std::chrono::milliseconds(
        std::int64_t(m_param.connectTimeout) + m_param.sendTimeout + m_param.receiveTimeout);
    const auto receiveLimit = std::chrono::milliseconds(m_param.receiveTimeout);

    curl_multi_add_handle(c.multi, h);
    CURLcode result = CURLE_OK;
    bool timedOut = false;
    while (true) {
        int running = 0;
        if (curl_multi_perform(c.multi, &running) != CURLM_OK)
            break;
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(c.multi, &left)) {
                if (message->msg == CURLMSG_DONE)
                    result = message->data.result;
            }
            break;
        }
        if (m_stop)
            break;
        const auto now = Clock::now();
        if (c.anyByte ? now - c.lastActivity > receiveLimit : now - started > firstByteLimit) {
            timedOut = true;
            break;
        }
        curl_multi_poll(c.multi, nullptr, 0, static_cast<int>(kPollInterval.count()), nullptr);
    }
    curl_multi_remove_handle(c.multi, h);

    if (c.permanent)
        return Attempt::Failed;
    if (!c.validated && !timedOut && !m_stop && result == CURLE_OK && !validateResponse(c))
        return Attempt::Failed;
    if (c.validated && !c.probe) {
        const Segment& segment = m_segments[c.index];
        if (c.reachedEnd || segment.start + segment.stored.load() == segment.end)
            return Attempt::Done;
    }
    if (m_stop)
        return Attempt::Stopped;
    c.errorCode = timedOut ? CURLE_OPERATION_TIMEDOUT : (result != CURLE_OK ? result : -1);
    return Attempt::Retry;
}

std::size_t DownloadTask::onHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& c = *static_cast<Connection*>(user);
    const std::string_view line(data, size * count);
    c.anyByte = true;
    c.lastActivity = Clock::now();
    if (line.substr(0, 5) == "HTTP/")
        c.contentRange.clear(); // a new response, after a redirect for example
    else if (startsWithNoCase(line, "content-range:"))
        c.contentRange = trimmed(line.substr(14));
    return size * count;
}

bool DownloadTask::validateResponse(Connection& c)
{
    c.validated = true;
    long code = 0;
    curl_off_t length = -1;
    curl_easy_getinfo(c.easy, CURLINFO_RESPONSE_CODE, &code);
    curl_easy_getinfo(c.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    post({DownloadEventType::ConnectionAnswered, c.index, code});
    bool ok = false;
    if (m_ftp) {
        ok = !c.probe || (length >= 0 && onTotalLength(length, true));
    } else if (c.probe) {
        std::int64_t first = 0, last = 0, total = 0;
        if (code == 206)
            ok = parseContentRange(c.contentRange, first, last, total) && first == 0 && total > 0 &&
                 last == total - 1 && onTotalLength(total, true);
        else if (code == 200)
            ok = length >= 0 && onTotalLength(length, false);
    } else if (m_ranges) {
        // Only the very range asked for may fill this part of the file.
        const std::string expected = "bytes " + std::to_string(c.askedFrom) + "-" +
                                     std::to_string(c.askedTo) + "/" +
                                     std::to_string(m_total.load());
        ok = code == 206 && c.contentRange == expected;
    } else {
        ok = code == 200 && length == m_total.load();
    }
    if (!ok) {
        c.permanent = true;
        c.errorCode = code != 0 ? code : -1;
    }
    return ok;
}

bool DownloadTask::onTotalLength(std::int64_t total, bool ranges)
{
    m_ranges = ranges;
    m_total = total;
    post({DownloadEventType::TotalLength, -1, total});
    const int count = ranges && total >= kSplitThreshold ? m_param.connectionCount : 1;
    if (!createSaveFile(total, count > 1))
        return false;
    const std::int64_t part = total / count;
    for (int i = 0; i < count; ++i) {
        m_segments[i].start = i * part;
        m_segments[i].end = i == count - 1 ? total : (i + 1) * part;
    }
    m_segmentCount = count;
    m_connections[0]->probe = false;
    if (count > 1) {
        std::lock_guard lock(m_mutex);
        m_spawnRequested = count;
        m_wake.notify_all();
    }
    return true;
}

bool DownloadTask::createSaveFile(std::int64_t total, bool parallel)
{
    // Always a new file: an existing one is never opened, let alone overwritten.
    std::string path = m_param.savePath;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    int error = fd < 0 ? errno : 0;
    if (error == EEXIST) {
        struct stat existing = {};
        ::stat(path.c_str(), &existing);
        if (raise({DownloadEventType::SaveFileExists, -1, total, existing.st_size}) != 0)
            return false;
        for (int number = 1; number <= 99 && error == EEXIST; ++number) {
            path = numberedName(m_param.savePath, number);
            fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            error = fd < 0 ? errno : 0;
        }
    }
    if (fd < 0)
        return false;
    // Reserving the whole length up front lets several connections write through
    // mappings in parallel (buffered writes to one file are serialised) without
    // the risk of running out of space inside a mapping. A single connection, or
    // a file system that cannot reserve, sizes the file and writes with pwrite.
    const int reserved = parallel && total > 0 ? ::posix_fallocate(fd, 0, total) : EINVAL;
    m_mapped = reserved == 0;
    if (reserved == ENOSPC || (!m_mapped && ::ftruncate(fd, total) != 0)) {
        ::close(fd);
        ::unlink(path.c_str()); // ours, created just now
        return false;
    }
    m_fd = fd;
    std::lock_guard lock(m_mutex);
    m_savedPath = path;
    return true;
}

std::size_t DownloadTask::onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& c = *static_cast<Connection*>(user);
    DownloadTask& task = *c.task;
    const std::size_t length = size * count;
    c.anyByte = true;
    if (!c.validated && !task.validateResponse(c))
        return 0;
    if (task.m_stop)
        return 0;
    Segment& segment = task.m_segments[c.index];
    const std::int64_t stored = segment.stored.load(std::memory_order_relaxed);
    const std::int64_t position = segment.start + stored;
    const std::size_t take =
        static_cast<std::size_t>(std::min<std::int64_t>(length, segment.end - position));
    if (take > 0) {
        if (task.m_limiter &&
            !task.m_limiter->acquire(take, task.m_stop, task.m_stopMutex, task.m_stopWake))
            return 0;
        if (!task.store(c, data, take, position)) {
            c.permanent = true;
            c.errorCode = errno;
            return 0;
        }
        segment.stored.store(stored + static_cast<std::int64_t>(take), std::memory_order_relaxed);
        task.m_speedBytes.fetch_add(static_cast<std::int64_t>(take), std::memory_order_relaxed);
    }
    const auto now = Clock::now();
    c.lastActivity = now;
    if (now - c.lastProgress >= kProgressInterval) {
        c.lastProgress = now;
        task.post({DownloadEventType::ConnectionProgress, c.index, segment.stored.load()});
    }
    if (segment.start + segment.stored.load() == segment.end)
        c.reachedEnd = true;
    // More than this part asked for: the rest belongs to other connections.
    return take == length ? length : 0;
}

bool DownloadTask::store(Connection& c, const char* data, std::size_t length, std::int64_t position)
{
    if (!m_mapped) {
        // Writes to one file are serialised by the kernel anyway; waiting here
        // sleeps instead of spinning on the file's lock.
        std::lock_guard writing(m_writeMutex);
        std::size_t written = 0;
        while (written < length) {
            const ssize_t n = ::pwrite(m_fd, data + written, length - written,
                                       position + static_cast<std::int64_t>(written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            written += static_cast<std::size_t>(n);
        }
        return true;
    }
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    const Segment& segment = m_segments[c.index];
    while (length > 0) {
        if (position < c.windowStart || position >= c.windowEnd) {
            c.unmapWindow();
            const std::int64_t start = position - position % page;
            const std::int64_t end = std::min(position + kWindowSize, segment.end);
            void* map = ::mmap(nullptr, static_cast<std::size_t>(end - start), PROT_WRITE,
                               MAP_SHARED, m_fd, start);
            if (map == MAP_FAILED)
                return false;
            c.window = static_cast<char*>(map);
            c.windowStart = start;
            c.windowEnd = end;
        }
        const std::size_t piece =
            std::min<std::size_t>(length, static_cast<std::size_t>(c.windowEnd - position));
        std::memcpy(c.window + (position - c.windowStart), data, piece);
        data += piece;
        length -= piece;
        position += static_cast<std::int64_t>(piece);
    }
    return true;
}

} // namespace lumora::update
