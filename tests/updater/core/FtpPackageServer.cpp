// SPDX-License-Identifier: GPL-3.0-or-later
#include "FtpPackageServer.h"

#include "support/LoopbackSocket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

using lumora::test::listenOnLoopback;
using lumora::test::sendAll;

namespace {

bool reply(int fd, const std::string& line)
{
    const std::string text = line + "\r\n";
    return sendAll(fd, text.data(), text.size());
}

} // namespace

FtpPackageServer::FtpPackageServer(std::string body)
    : m_body(std::move(body)), m_server(16, [this](int fd) { serve(fd); })
{
}

FtpPackageServer::~FtpPackageServer()
{
    m_server.stop();
}

std::string FtpPackageServer::url() const
{
    return "ftp://127.0.0.1:" + std::to_string(m_server.port()) + "/package.zip";
}

void FtpPackageServer::serve(int fd)
{
    int passive = -1;
    std::size_t restart = 0;
    std::string pending;
    char buffer[1024];
    bool open = reply(fd, "220 ready");
    while (open && !m_server.stopping()) {
        std::size_t end;
        while (open && (end = pending.find("\r\n")) == std::string::npos) {
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            open = n > 0;
            if (open)
                pending.append(buffer, static_cast<std::size_t>(n));
        }
        if (!open)
            break;
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        const std::string command = line.substr(0, line.find(' '));
        const std::string argument =
            line.find(' ') == std::string::npos ? "" : line.substr(line.find(' ') + 1);
        if (command == "USER")
            open = reply(fd, "331 password please");
        else if (command == "PASS")
            open = reply(fd, "230 logged in");
        else if (command == "PWD")
            open = reply(fd, "257 \"/\"");
        else if (command == "CWD" || command == "TYPE")
            open = reply(fd, "200 ok");
        else if (command == "SIZE")
            open = reply(fd, "213 " + std::to_string(m_body.size()));
        else if (command == "REST") {
            restart = std::stoul(argument);
            open = reply(fd, "350 restarting");
        } else if (command == "EPSV") {
            int port = 0;
            if (passive >= 0)
                ::close(passive);
            passive = listenOnLoopback(16, port);
            open =
                reply(fd, "229 Entering Extended Passive Mode (|||" + std::to_string(port) + "|)");
        } else if (command == "RETR" && passive >= 0) {
            open = reply(fd, "150 sending");
            const int data = ::accept4(passive, nullptr, nullptr, SOCK_CLOEXEC);
            ::close(passive);
            passive = -1;
            ++m_transfers;
            const std::size_t from = std::min(restart, m_body.size());
            const bool whole =
                data >= 0 && sendAll(data, m_body.data() + from, m_body.size() - from);
            if (data >= 0)
                ::close(data);
            restart = 0;
            open = open && reply(fd, whole ? "226 done" : "426 aborted");
        } else if (command == "ABOR")
            open = reply(fd, "226 aborted");
        else if (command == "QUIT") {
            reply(fd, "221 bye");
            break;
        } else
            open = reply(fd, "502 not here");
    }
    if (passive >= 0)
        ::close(passive);
}
