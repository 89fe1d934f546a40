// SPDX-License-Identifier: GPL-3.0-or-later
#include "BannerPageServer.h"

#include "support/LoopbackSocket.h"

#include <httplib.h>

#include <poll.h>
#include <sys/socket.h>

namespace lumora::test {

BannerPageServer::BannerPageServer() : m_hanging(8, [this](int fd) { hang(fd); })
{
    // One request per connection: a kept-alive browser connection would hold
    // stop() for the keep-alive time.
    httplib::Server& routes = m_server.server();
    routes.set_keep_alive_max_count(1);
    routes.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        ++m_requests[request.path];
        const auto found = m_pages.find(request.path);
        if (found == m_pages.end()) {
            response.status = 404;
            return;
        }
        const Page page = found->second;
        lock.unlock();
        response.status = page.status;
        response.set_content(page.html, "text/html; charset=utf-8");
    });
    m_server.start();
}

void BannerPageServer::page(const std::string& path, const std::string& html, int status)
{
    std::lock_guard lock(m_mutex);
    m_pages[path] = Page{html, status};
}

int BannerPageServer::requests(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    const auto found = m_requests.find(path);
    return found == m_requests.end() ? 0 : found->second;
}

QUrl BannerPageServer::url(const std::string& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                    .arg(m_server.port())
                    .arg(QString::fromStdString(path)));
}

QUrl BannerPageServer::hangingPage(const std::string& head)
{
    std::lock_guard lock(m_mutex);
    m_hangingHead = head;
    return QUrl(QStringLiteral("http://127.0.0.1:%1/gg").arg(m_hanging.port()));
}

void BannerPageServer::hang(int fd)
{
    std::string response;
    {
        std::lock_guard lock(m_mutex);
        response = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                   "Cache-Control: no-store\r\n\r\n" +
                   m_hangingHead;
    }
    if (::send(fd, response.data(), response.size(), MSG_NOSIGNAL) < 0)
        return;
    // Holds the connection, reading whatever comes, until the server stops.
    char buffer[4096];
    while (!m_hanging.stopping()) {
        pollfd wait = {fd, POLLIN, 0};
        if (::poll(&wait, 1, -1) < 0 || ::recv(fd, buffer, sizeof buffer, 0) <= 0)
            return;
    }
}

QUrl BannerPageServer::closedPortUrl()
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/gg").arg(closedLoopbackPort()));
}

} // namespace lumora::test
