// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

namespace lumora::test {

// A listening TCP socket on a free port of 127.0.0.1; throws when none can be had.
int listenOnLoopback(int backlog, int& port);
// A port of 127.0.0.1 that was free a moment ago and has no listener.
int closedLoopbackPort();
// Sends everything, or returns false once the peer is gone.
bool sendAll(int fd, const char* data, std::size_t length);

} // namespace lumora::test
