// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lumora::test {

// An httplib server on a free port of 127.0.0.1, served from a thread of its
// own: add the routes to server(), then start(). Stopped when destroyed.
class LocalHttpServer
{
public:
    LocalHttpServer();
    explicit LocalHttpServer(std::unique_ptr<httplib::Server> server);
    ~LocalHttpServer();

    httplib::Server& server() { return *m_server; }
    void start();
    int port() const { return m_port; }
    // http or https, as the server speaks.
    std::string url(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> m_server;
    std::thread m_thread;
    int m_port = 0;
    bool m_https = false;
};

} // namespace lumora::test
