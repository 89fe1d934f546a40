// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/LoopbackServer.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// A small HTTP/1.1 file server on 127.0.0.1 whose faults the tests choose:
// no Range support, no length, error status, cut or slow connections, wrong
// Content-Range, silence, a redirect, a web page, a length it does not have,
// a body that always ends short of its length.
class PackageServer
{
public:
    struct Options
    {
        std::string body;
        bool ranges = true;
        bool sendLength = true;
        int status = 200;
        int cutResponses = 0; // this many responses stop after cutAfter body bytes
        std::int64_t cutAfter = 0;
        bool stallInsteadOfCut = false;  // keeps the connection open, silent
        std::int64_t bytesPerSecond = 0; // per connection; 0 = as fast as possible
        bool wrongBoundedRange = false;  // answers "a-b" requests with another range
        bool silent = false;             // accepts, reads, never answers
        std::string contentType;         // sent when not empty
        std::string redirectTo;          // every request answered 302 to this address
        // The length claimed; the body repeats to fill it. 0: the body's own.
        std::int64_t announcedLength = 0;
        // The first answer to a range from this byte is paced at slowRate
        // bytes per second: one connection far slower than the others.
        std::int64_t slowStart = -1;
        std::int64_t slowRate = 0;
        // Where the file really ends: every answer stops at this byte of the
        // file and the connection closes, whatever length it told. -1: none.
        std::int64_t endsAt = -1;
    };

    explicit PackageServer(Options options);
    ~PackageServer();

    std::string url(const std::string& path = "/package.zip") const;
    const std::string& body() const { return m_options.body; }
    int requests() const { return m_requests.load(); }
    int maxConcurrent() const { return m_maxConcurrent.load(); }
    std::vector<std::string> rangesAsked() const;

private:
    void serve(int fd);

    Options m_options;
    std::atomic<int> m_requests{0};
    std::atomic<int> m_cutsLeft{0};
    std::atomic<int> m_concurrent{0};
    std::atomic<int> m_maxConcurrent{0};
    std::atomic<bool> m_slowServed{false};
    mutable std::mutex m_mutex;
    std::vector<std::string> m_ranges;
    // Last, so that its connections end before the state they read goes.
    lumora::test::LoopbackServer m_server;
};
