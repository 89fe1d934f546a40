// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LoopbackServer.h"

#include <atomic>
#include <string>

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
    void serve(int fd);

    std::string m_body;
    std::atomic<int> m_transfers{0};
    // Last, so that its connections end before the state they read goes.
    lumora::test::LoopbackServer m_server;
};
