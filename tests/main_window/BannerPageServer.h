#pragma once

#include <QUrl>
#include <condition_variable>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace lumora::test {

// Serves banner pages on 127.0.0.1 from a thread of its own.
class BannerPageServer
{
public:
    BannerPageServer();
    ~BannerPageServer();

    // An HTML page (UTF-8) answered with status.
    void page(const std::string& path, const std::string& html, int status = 200);
    // Sends head and then never finishes the response.
    void hangingPage(const std::string& path, const std::string& head);

    QUrl url(const std::string& path) const;
    // An address on 127.0.0.1 where nothing listens.
    static QUrl closedPortUrl();

private:
    struct Page
    {
        std::string html;
        int status = 200;
        bool hangs = false;
    };

    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::string, Page> m_pages;
};

} // namespace lumora::test
