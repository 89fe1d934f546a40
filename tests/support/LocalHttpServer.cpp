// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LocalHttpServer.h"

#include <httplib.h>

#include <chrono>
#include <stdexcept>

namespace lumora::test {

LocalHttpServer::LocalHttpServer() : LocalHttpServer(std::make_unique<httplib::Server>()) {}

LocalHttpServer::LocalHttpServer(std::unique_ptr<httplib::Server> server)
    : m_server(std::move(server)),
      m_https(dynamic_cast<httplib::SSLServer*>(m_server.get()) != nullptr)
{
}

LocalHttpServer::~LocalHttpServer()
{
    if (!m_thread.joinable())
        return;
    m_server->stop();
    m_thread.join();
}

void LocalHttpServer::start()
{
    m_port = m_server->bind_to_any_port("127.0.0.1");
    if (m_port <= 0)
        throw std::runtime_error("cannot bind a port on 127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop() before the loop runs would be lost and leave the thread serving.
    for (int waited = 0; !m_server->is_running() && waited < 5000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string LocalHttpServer::url(const std::string& path) const
{
    return std::string(m_https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port) +
           path;
}

} // namespace lumora::test
