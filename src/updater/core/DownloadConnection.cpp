// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/DownloadConnection.h"

#include "updater/core/CurlSetup.h"
#include "updater/core/DownloadTask.h"

#include <curl/curl.h>

#include <algorithm>
#include <cerrno>

namespace lumora::update {

namespace {

// The most a receive asks for when the task is throttled.
constexpr long kMaxBlockSize = 20480;
// Unthrottled transfers receive in large blocks: far fewer system calls and
// writes per byte, the memory per connection stays fixed.
constexpr long kFastBlockSize = 512 * 1024;
// What a connection gathers before it writes: curl hands over 16 KiB at a
// time, and the writes to one file go one at a time.
constexpr std::size_t kWriteBlock = std::size_t(1) << 20;
// A connection that receives faster than this, over its attempt so far,
// gathers its blocks faster than the file takes them.
constexpr std::int64_t kFastPace = std::int64_t(20) << 20; // bytes a second
// A slow line hands over a few KiB at a wakeup, each costing about as much
// as one that brings much more: a connection that reads at a slow pace waits
// until about this much has gathered in its socket before it looks again,
// between kLeastNap and kMostNap.
constexpr std::int64_t kNapBytes = 64 * 1024;
constexpr auto kLeastNap = std::chrono::milliseconds(1);
constexpr auto kMostNap = std::chrono::milliseconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(100);
constexpr auto kProgressInterval = std::chrono::milliseconds(250);

} // namespace

DownloadConnection::DownloadConnection(DownloadTask& task, int index) : m_task(task), m_index(index)
{
}

void DownloadConnection::wake()
{
    std::lock_guard lock(m_multiMutex);
    if (m_multi != nullptr)
        curl_multi_wakeup(m_multi);
}

void DownloadConnection::run(bool probe)
{
    m_probe = probe;
    m_easy = curl_easy_init();
    {
        std::lock_guard lock(m_multiMutex);
        m_multi = curl_multi_init();
    }
    if (m_easy != nullptr && m_multi != nullptr) {
        // Its own piece first, then the work its piece leaves it for.
        m_piece = m_index;
        // Each piece done is told, also one that another took over during
        // this connection's pause: it is no longer retrying then.
        while (runAttempts()) {
            m_task.post({DownloadEventType::ConnectionDone, m_index, m_stored});
            if ((m_piece = m_task.takeWork(m_index)) < 0)
                break;
        }
    } else {
        m_task.fail({DownloadError::ConnectFailed, 0, 0, 0, {}});
    }
    // The sockets and the buffers go as soon as the connection is done, on
    // its own thread.
    m_window.close();
    std::vector<char>().swap(m_pending);
    {
        std::lock_guard lock(m_multiMutex);
        if (m_multi != nullptr)
            curl_multi_cleanup(m_multi);
        m_multi = nullptr;
    }
    if (m_easy != nullptr)
        curl_easy_cleanup(m_easy);
    m_easy = nullptr;
}

bool DownloadConnection::runAttempts()
{
    const RetryPolicy& retry = m_task.retryPolicy();
    while (true) {
        const Attempt result = attempt();
        if (result == Attempt::Stopped)
            return false;
        if (result == Attempt::Done)
            return true;
        if (result == Attempt::Failed || m_retries >= retry.maxRetries) {
            m_task.post(
                {DownloadEventType::ConnectionGaveUp, m_index, 0, m_failure.code, m_failure.error});
            m_task.fail(m_failure);
            return false;
        }
        ++m_retries;
        m_task.post({DownloadEventType::ConnectionRetry, m_index, m_retries, m_failure.code,
                     m_failure.error});
        // The pause is this connection's; meanwhile one whose piece is done
        // may take over the rest of this one.
        m_task.setPausing(m_index, true);
        const bool stopped = m_task.waitStopped(Clock::now() + retry.pause);
        m_task.setPausing(m_index, false);
        if (stopped)
            return false;
    }
}

DownloadConnection::Attempt DownloadConnection::attempt()
{
    if (m_task.stopping())
        return Attempt::Stopped;
    m_request = m_task.nextRequest(m_piece, m_probe);
    m_verdict = {};
    m_checked = m_anyByte = m_reachedEnd = m_final = false;
    m_failure = {};
    m_contentRange.clear();
    m_sniffed.clear();

    TransferRequest transfer;
    transfer.ftp = m_request.ftp;
    if (m_probe) {
        if (!m_request.ftp)
            transfer.range = "0-"; // tells at once whether the server serves byte ranges
    } else if (m_request.ranges) {
        if (m_request.from > m_request.to)
            return Attempt::Done; // taken over meanwhile: nothing left
        transfer.range = std::to_string(m_request.from) + "-" + std::to_string(m_request.to);
    }
    const TaskParam& param = m_task.param();
    transfer.bufferSize = m_task.throttled()
                              ? std::clamp<long>(param.receiveBlockSize, 1024, kMaxBlockSize)
                              : kFastBlockSize;
    transfer.user = this;
    transfer.onHeader = &DownloadConnection::onHeader;
    transfer.onBody = &DownloadConnection::onBody;
    curl_easy_reset(m_easy);
    setUpTransfer(m_easy, param, transfer);

    m_task.post({DownloadEventType::ConnectionStarted, m_index, m_request.from, m_retries});
    const auto started = Clock::now();
    m_lastActivity = started;
    m_received = 0;
    m_receivedAtRead = 0;
    const auto firstByteLimit = std::chrono::milliseconds(std::int64_t(param.connectTimeout) +
                                                          param.sendTimeout + param.receiveTimeout);
    const auto receiveLimit = std::chrono::milliseconds(param.receiveTimeout);

    curl_multi_add_handle(m_multi, m_easy);
    CURLcode result = CURLE_OK;
    bool timedOut = false;
    while (true) {
        int running = 0;
        if (curl_multi_perform(m_multi, &running) != CURLM_OK)
            break;
        if (running == 0) {
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(m_multi, &left)) {
                if (message->msg == CURLMSG_DONE)
                    result = message->data.result;
            }
            break;
        }
        if (m_task.stopping())
            break;
        const auto now = Clock::now();
        if (m_anyByte ? now - m_lastActivity > receiveLimit : now - started > firstByteLimit) {
            timedOut = true;
            break;
        }
        if (const auto nap = napAfterRead(now);
            nap > Clock::duration::zero() && m_task.waitStopped(now + nap))
            break;
        curl_multi_poll(m_multi, nullptr, 0, static_cast<int>(kPollInterval.count()), nullptr);
    }
    curl_multi_remove_handle(m_multi, m_easy);
    return conclude(result, timedOut);
}

DownloadConnection::Clock::duration DownloadConnection::napAfterRead(Clock::time_point now)
{
    const std::int64_t read = m_received - m_receivedAtRead;
    if (read <= 0)
        return {}; // nothing came: the poll waits for it anyway
    const bool first = m_receivedAtRead == 0;
    const auto since = now - m_lastRead;
    m_lastRead = now;
    m_receivedAtRead = m_received;
    if (first)
        return {}; // the pace is told from the second read on
    if (!m_probe && m_task.pieces().end(m_piece) - m_task.pieces().next(m_piece) <= kNapBytes)
        return {}; // the last bytes are read as they come
    // Waiting until kNapBytes gather at the pace of this read.
    const auto nap = std::chrono::duration_cast<Clock::duration>(
        since * (static_cast<double>(kNapBytes) / static_cast<double>(read)));
    if (nap < kLeastNap)
        return {}; // a fast line: each read brings plenty
    return std::min<Clock::duration>(nap, kMostNap);
}

DownloadConnection::Attempt DownloadConnection::conclude(int curlCode, bool timedOut)
{
    const bool stopping = m_task.stopping();
    // A response without a body has its head checked now (also one that
    // ended before the body it announced), and the few bytes the probe may
    // still hold are the whole file.
    const bool answered = curlCode == CURLE_OK || curlCode == CURLE_PARTIAL_FILE;
    if (m_failure.error == DownloadError::None && !stopping && !timedOut && answered &&
        checkHead() && m_probe && curlCode == CURLE_OK)
        feedProbe(nullptr, 0, true);
    // What arrived is in the file before anything else is decided: a piece
    // taken over during the pause goes on from there.
    if (m_failure.error == DownloadError::None && !stopping && !flush())
        setFailure(DownloadError::WriteFailed, errno);
    m_pending.clear();
    if (m_failure.error != DownloadError::None)
        return m_final ? Attempt::Failed : Attempt::Retry;
    if (!m_probe && m_checked && (m_reachedEnd || m_task.pieces().done(m_piece)))
        return Attempt::Done;
    if (stopping)
        return Attempt::Stopped;
    if (timedOut)
        setFailure(DownloadError::TimedOut, CURLE_OPERATION_TIMEDOUT);
    else if (curlCode != CURLE_OK && curlCode != CURLE_PARTIAL_FILE)
        setFailure(transferError(curlCode), curlCode);
    else
        endedShort(curlCode);
    return m_final ? Attempt::Failed : Attempt::Retry;
}

void DownloadConnection::endedShort(int curlCode)
{
    // The server closed its answer before its part was complete: a cut
    // connection, tried again, unless its answers keep ending at this byte.
    setFailure(DownloadError::ConnectionLost, curlCode);
    if (m_checked && !m_probe && m_task.endedShortTooOften(m_task.pieces().next(m_piece))) {
        m_failure.error = DownloadError::LengthContradicted;
        m_final = true;
    }
}

void DownloadConnection::setFailure(DownloadError error, std::int64_t code)
{
    m_failure = {error, code, 0, 0, {}};
    m_final = isFinal(error);
    if (error == DownloadError::LengthContradicted)
        m_final = m_task.contradictedTooOften();
    if (error == DownloadError::WriteFailed)
        m_failure.path = m_task.filePath();
}

bool DownloadConnection::checkHead()
{
    if (m_checked)
        return m_failure.error == DownloadError::None;
    m_checked = true;
    long status = 0;
    curl_off_t length = -1;
    const char* type = nullptr;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(m_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    curl_easy_getinfo(m_easy, CURLINFO_CONTENT_TYPE, &type);
    m_task.post({DownloadEventType::ConnectionAnswered, m_index, status});
    const ResponseHead head{status, length, m_contentRange, type != nullptr ? type : ""};
    m_verdict = checkResponse(m_request, head);
    if (m_verdict.error == DownloadError::None)
        return true;
    setFailure(m_verdict.error, status);
    return false;
}

bool DownloadConnection::feedProbe(const char* data, std::size_t length, bool whole)
{
    std::string_view start(data, length);
    if (!m_sniffed.empty() || whole) {
        if (length > 0)
            m_sniffed.append(data, length);
        start = m_sniffed;
    }
    switch (sniffHtml(start, whole)) {
    case HtmlSniff::NeedMore:
        if (m_sniffed.empty())
            m_sniffed.assign(data, length);
        return true;
    case HtmlSniff::Html:
        setFailure(DownloadError::HtmlPage, 0);
        return false;
    case HtmlSniff::NotHtml:
        break;
    }
    if (!acceptProbe())
        return false;
    if (m_sniffed.empty())
        return storeBody(data, length);
    const std::string first = std::move(m_sniffed);
    m_sniffed.clear();
    return storeBody(first.data(), first.size());
}

bool DownloadConnection::acceptProbe()
{
    if (const auto accepted = m_task.acceptLength(m_verdict); !accepted) {
        m_failure = accepted.error();
        m_final = true;
        return false;
    }
    m_probe = false;
    return true;
}

bool DownloadConnection::storeBody(const char* data, std::size_t length)
{
    const PieceTable::Claim claim = m_task.pieces().claim(m_piece, length);
    if (claim.length > 0 && !m_task.throttle(static_cast<std::int64_t>(claim.length)))
        return false; // stopped meanwhile
    const auto now = Clock::now();
    if (claim.length > 0) {
        if (m_received == 0)
            m_started = now; // the rate counts from the first byte
        m_received += static_cast<std::int64_t>(claim.length);
        m_task.received(static_cast<std::int64_t>(claim.length));
        // The bytes are this connection's alone: they go to the file in large
        // writes, so that the connections seldom meet at the file.
        if (m_pending.empty())
            m_pendingSince = now;
        else if (claim.position != m_pendingStart + static_cast<std::int64_t>(m_pending.size()) &&
                 !flush())
            return storeFailed();
        if (m_pending.empty()) {
            m_pending.reserve(kWriteBlock + CURL_MAX_WRITE_SIZE);
            m_pendingStart = claim.position;
        }
        m_pending.insert(m_pending.end(), data, data + claim.length);
        if ((m_pending.size() >= kWriteBlock || now - m_pendingSince >= kProgressInterval) &&
            !flush())
            return storeFailed();
    }
    m_lastActivity = now;
    if (now - m_lastProgress >= kProgressInterval) {
        m_lastProgress = now;
        const double seconds = std::chrono::duration<double>(now - m_started).count();
        if (seconds > 0)
            m_task.pieces().noteRate(
                m_index, static_cast<std::int64_t>(static_cast<double>(m_received) / seconds));
        m_task.post({DownloadEventType::ConnectionProgress, m_index, m_stored});
    }
    // Less than arrived: the piece ends here, the rest belongs to others.
    if (claim.length < length) {
        m_reachedEnd = m_task.pieces().done(m_piece);
        return false;
    }
    return true;
}

bool DownloadConnection::flush()
{
    if (m_pending.empty())
        return true;
    // A connection that gathers its blocks faster than the file takes them
    // would lose time waiting for its turn; a slower one, also one whose
    // line sends in bursts, loses nothing.
    const double seconds = std::chrono::duration<double>(Clock::now() - m_started).count();
    const bool fast = m_pending.size() >= kWriteBlock &&
                      static_cast<double>(m_received) > static_cast<double>(kFastPace) * seconds;
    if (!m_task.commit(m_piece, m_pending.data(), m_pending.size(), m_pendingStart,
                       fast ? &m_window : nullptr))
        return false;
    m_stored += static_cast<std::int64_t>(m_pending.size());
    m_pending.clear();
    return true;
}

bool DownloadConnection::storeFailed()
{
    setFailure(DownloadError::WriteFailed, errno);
    return false;
}

std::size_t DownloadConnection::onHeader(char* data, std::size_t size, std::size_t count,
                                         void* user)
{
    auto& c = *static_cast<DownloadConnection*>(user);
    const std::string_view line(data, size * count);
    c.m_anyByte = true;
    c.m_lastActivity = Clock::now();
    if (line.substr(0, 5) == "HTTP/")
        c.m_contentRange.clear(); // a new response, after a redirect for example
    else if (const auto value = headerValue(line, "content-range"))
        c.m_contentRange = *value;
    return size * count;
}

std::size_t DownloadConnection::onBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& c = *static_cast<DownloadConnection*>(user);
    const std::size_t length = size * count;
    c.m_anyByte = true;
    if (!c.checkHead() || c.m_task.stopping())
        return 0;
    const bool go = c.m_probe ? c.feedProbe(data, length, false) : c.storeBody(data, length);
    return go ? length : 0;
}

} // namespace lumora::update
