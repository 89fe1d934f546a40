#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A minimal passive-mode FTP server on 127.0.0.1 that serves one file, with
// SIZE and REST so that byte ranges work.
class FtpPackageServer
{
public:
    explicit FtpPackageServer(std::string body);
    ~FtpPackageServer();

    std::string url() const;
    int transfers() const { return m_transfers.load(); }

private:
    void acceptLoop();
    void serve(int fd);

    std::string m_body;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_transfers{0};
    std::mutex m_mutex;
    std::vector<int> m_sockets;
    std::vector<std::thread> m_threads;
    std::thread m_acceptThread;
};
