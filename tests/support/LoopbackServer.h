// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora::test {

// Accepts connections on a free port of 127.0.0.1 and hands each to the
// handler on a thread of its own; the connection is closed once the handler
// returns. Stopping shuts every open connection down and joins its thread, so
// a handler's loop ends when stopping() turns true or its socket fails.
class LoopbackServer
{
public:
    using Handler = std::function<void(int fd)>;

    LoopbackServer(int backlog, Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    bool stopping() const { return m_stopping.load(); }
    void stop();

private:
    void acceptLoop();
    void serve(int fd);

    Handler m_handler;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::vector<int> m_clients;
    std::vector<std::thread> m_threads;
    std::thread m_acceptThread;
};

} // namespace lumora::test
