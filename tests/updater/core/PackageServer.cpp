// SPDX-License-Identifier: GPL-3.0-or-later
#include "PackageServer.h"

#include "support/LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

using lumora::test::sendAll;

PackageServer::PackageServer(Options options)
    : m_options(std::move(options)), m_cutsLeft(m_options.cutResponses),
      m_server(64, [this](int fd) { serve(fd); })
{
}

PackageServer::~PackageServer()
{
    m_server.stop();
}

std::string PackageServer::url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_server.port()) + path;
}

std::vector<std::string> PackageServer::rangesAsked() const
{
    std::lock_guard lock(m_mutex);
    return m_ranges;
}

void PackageServer::serve(int fd)
{
    const int now = ++m_concurrent;
    for (int seen = m_maxConcurrent;
         now > seen && !m_maxConcurrent.compare_exchange_weak(seen, now);) {
    }
    std::string pending;
    char buffer[4096];
    bool open = true;
    while (open && !m_server.stopping()) {
        std::size_t end;
        while ((end = pending.find("\r\n\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) {
                open = false;
                break;
            }
            pending.append(buffer, static_cast<std::size_t>(n));
        }
        if (!open)
            break;
        const std::string request = pending.substr(0, end);
        pending.erase(0, end + 4);
        ++m_requests;
        if (m_options.silent) {
            while (!m_server.stopping() && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
            break;
        }

        std::string range;
        for (std::size_t line = request.find("\r\n"); line != std::string::npos;
             line = request.find("\r\n", line + 2)) {
            const std::string header =
                request.substr(line + 2, request.find("\r\n", line + 2) - line - 2);
            if (header.rfind("Range: bytes=", 0) == 0)
                range = header.substr(13);
        }
        {
            std::lock_guard lock(m_mutex);
            m_ranges.push_back(range);
        }

        const auto size = static_cast<std::int64_t>(m_options.body.size());
        const std::int64_t total = m_options.announcedLength > 0 ? m_options.announcedLength : size;
        std::int64_t first = 0, last = total - 1;
        std::string head;
        if (!m_options.redirectTo.empty()) {
            head = "HTTP/1.1 302 Found\r\nLocation: " + m_options.redirectTo +
                   "\r\nContent-Length: 0\r\n\r\n";
            open = sendAll(fd, head.data(), head.size());
            continue;
        }
        if (m_options.status != 200) {
            const std::string page = "<html><body>error page</body></html>";
            head = "HTTP/1.1 " + std::to_string(m_options.status) +
                   " Error\r\nContent-Length: " + std::to_string(page.size()) + "\r\n\r\n" + page;
            open = sendAll(fd, head.data(), head.size());
            continue;
        }
        if (m_options.ranges && !range.empty()) {
            long long a = 0, b = -1;
            const int fields = std::sscanf(range.c_str(), "%lld-%lld", &a, &b);
            first = a;
            last = fields == 2 ? std::min<std::int64_t>(b, total - 1) : total - 1;
            std::int64_t shownFirst = first;
            if (fields == 2 && m_options.wrongBoundedRange)
                shownFirst = first + 1;
            head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " +
                   std::to_string(shownFirst) + "-" + std::to_string(last) + "/" +
                   std::to_string(total) + "\r\n";
        } else {
            head = "HTTP/1.1 200 OK\r\n";
        }
        const std::int64_t length = last - first + 1;
        if (!m_options.contentType.empty())
            head += "Content-Type: " + m_options.contentType + "\r\n";
        if (m_options.sendLength)
            head += "Content-Length: " + std::to_string(length) + "\r\n";
        else
            head += "Connection: close\r\n";
        head += "\r\n";
        if (!sendAll(fd, head.data(), head.size()))
            break;

        std::int64_t limit = length;
        if (m_cutsLeft.fetch_sub(1) > 0)
            limit = std::min(limit, m_options.cutAfter);
        if (m_options.endsAt >= 0)
            limit = std::min(limit, std::max<std::int64_t>(m_options.endsAt - first, 0));
        std::int64_t rate = m_options.bytesPerSecond;
        if (first == m_options.slowStart && !m_slowServed.exchange(true))
            rate = m_options.slowRate;
        constexpr std::int64_t kChunk = 4096;
        const auto started = std::chrono::steady_clock::now();
        std::int64_t sent = 0;
        while (sent < limit && open && !m_server.stopping()) {
            const std::int64_t at = (first + sent) % size;
            const std::int64_t piece = std::min({kChunk, limit - sent, size - at});
            open = sendAll(fd, m_options.body.data() + at, static_cast<std::size_t>(piece));
            sent += piece;
            if (rate > 0)
                std::this_thread::sleep_until(started +
                                              std::chrono::microseconds(sent * 1000000 / rate));
        }
        if (limit < length && m_options.stallInsteadOfCut) {
            while (!m_server.stopping() && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
            }
        }
        if (limit < length || !m_options.sendLength)
            break;
    }
    --m_concurrent;
}
