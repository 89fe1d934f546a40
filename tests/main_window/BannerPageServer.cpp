#include "BannerPageServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <chrono>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace lumora::test {

BannerPageServer::BannerPageServer()
{
    // One request per connection: a kept-alive browser connection would hold
    // stop() for the keep-alive time.
    m_server.set_keep_alive_max_count(1);
    m_server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(m_mutex);
        const auto found = m_pages.find(request.path);
        if (found == m_pages.end()) {
            response.status = 404;
            return;
        }
        const Page page = found->second;
        lock.unlock();
        response.status = page.status;
        if (!page.hangs) {
            response.set_content(page.html, "text/html; charset=utf-8");
            return;
        }
        response.set_chunked_content_provider(
            "text/html; charset=utf-8", [this, page](size_t offset, httplib::DataSink& sink) {
                if (offset == 0) {
                    sink.write(page.html.data(), page.html.size());
                    return true;
                }
                std::unique_lock wait(m_mutex);
                m_stopped.wait(wait, [this] { return m_stopping; });
                return false;
            });
    });
    m_port = m_server.bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("cannot bind a port on 127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    // A stop() before the loop runs would be lost and leave the thread serving.
    for (int waited = 0; !m_server.is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

BannerPageServer::~BannerPageServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stopped.notify_all();
    m_server.stop();
    m_thread.join();
}

void BannerPageServer::page(const std::string& path, const std::string& html, int status)
{
    std::lock_guard lock(m_mutex);
    m_pages[path] = Page{html, status, false};
}

void BannerPageServer::hangingPage(const std::string& path, const std::string& head)
{
    std::lock_guard lock(m_mutex);
    m_pages[path] = Page{head, 200, true};
}

QUrl BannerPageServer::url(const std::string& path) const
{
    return QUrl(
        QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(QString::fromStdString(path)));
}

QUrl BannerPageServer::closedPortUrl()
{
    // Bind a free port, then close it: nothing listens there afterwards.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/gg").arg(ntohs(address.sin_port)));
}

} // namespace lumora::test
