#include "BannerPageServer.h"

#include "support/LoopbackSocket.h"

#include <httplib.h>

namespace lumora::test {

BannerPageServer::BannerPageServer()
{
    // One request per connection: a kept-alive browser connection would hold
    // stop() for the keep-alive time.
    httplib::Server& routes = m_server.server();
    routes.set_keep_alive_max_count(1);
    routes.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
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
    m_server.start();
}

BannerPageServer::~BannerPageServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // Hanging responses end first, so that the server can stop.
    m_stopped.notify_all();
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
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2")
                    .arg(m_server.port())
                    .arg(QString::fromStdString(path)));
}

QUrl BannerPageServer::closedPortUrl()
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/gg").arg(closedLoopbackPort()));
}

} // namespace lumora::test
