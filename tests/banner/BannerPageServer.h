// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LocalHttpServer.h"
#include "support/LoopbackServer.h"

#include <QUrl>
#include <map>
#include <mutex>
#include <string>

namespace lumora::test {

// Serves banner pages on 127.0.0.1 from threads of its own.
class BannerPageServer
{
public:
    BannerPageServer();

    // An HTML page (UTF-8) answered with status.
    void page(const std::string& path, const std::string& html, int status = 200);
    QUrl url(const std::string& path) const;
    // How many requests for path have come, answered or not.
    int requests(const std::string& path);
    // The address of a page that sends head, as it stands, and never finishes.
    QUrl hangingPage(const std::string& head);
    // An address on 127.0.0.1 where nothing listens.
    static QUrl closedPortUrl();

private:
    struct Page
    {
        std::string html;
        int status = 200;
    };

    void hang(int fd);

    std::mutex m_mutex;
    std::map<std::string, Page> m_pages;
    std::map<std::string, int> m_requests;
    std::string m_hangingHead;
    LocalHttpServer m_server; // stopped before the members it serves go
    // Written by hand: the library would compress the page and hold it back.
    LoopbackServer m_hanging;
};

} // namespace lumora::test
