// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LoopbackServer.h"

#include "support/LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace lumora::test {

LoopbackServer::LoopbackServer(int backlog, Handler handler) : m_handler(std::move(handler))
{
    m_listenFd = listenOnLoopback(backlog, m_port);
    m_acceptThread = std::thread(&LoopbackServer::acceptLoop, this);
}

LoopbackServer::~LoopbackServer()
{
    stop();
}

void LoopbackServer::stop()
{
    if (m_stopping.exchange(true))
        return;
    ::shutdown(m_listenFd, SHUT_RDWR);
    m_acceptThread.join();
    {
        std::lock_guard lock(m_mutex);
        for (int fd : m_clients)
            ::shutdown(fd, SHUT_RDWR);
    }
    for (std::thread& thread : m_threads)
        thread.join();
    ::close(m_listenFd);
}

void LoopbackServer::acceptLoop()
{
    while (!m_stopping) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            ::close(fd);
            break;
        }
        m_clients.push_back(fd);
        m_threads.emplace_back(&LoopbackServer::serve, this, fd);
    }
}

void LoopbackServer::serve(int fd)
{
    m_handler(fd);
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard lock(m_mutex);
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), fd), m_clients.end());
    ::close(fd);
}

} // namespace lumora::test
