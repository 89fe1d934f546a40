#pragma once

#include "support/LocalHttpServer.h"

#include <QUrl>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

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

    std::mutex m_mutex;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::map<std::string, Page> m_pages;
    LocalHttpServer m_server; // last: stopped before the members it serves go
};

} // namespace lumora::test
