// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadEvents.h"
#include "updater/core/DownloadOutcome.h"
#include "updater/core/TaskParam.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace lumora::update {

// Segmented downloader: one thread per task delivers the events, one thread per
// connection fetches its own byte range into the save file in place.
class Downloader
{
public:
    Downloader();
    ~Downloader(); // releases
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Fails without any event while a task runs, for an address without host or
    // with a scheme other than http, https and ftp, or when no thread starts.
    bool addTask(const TaskParam& param);
    // Bytes stored so far; 0 when no task runs.
    std::int64_t doneLength() const;
    // Bytes received since the previous call; 0 when no task runs.
    std::int64_t speed();
    // Stops a running task: waits up to its stopWait for the connections, then
    // TaskEnded is raised and its handler has returned when this returns. The
    // handler must therefore not wait for the thread calling release().
    void release();
    // The last task's end; valid from its TaskEnded event on.
    DownloadOutcome outcome() const;

    // Pause before a failed connection is tried again, and how often it is.
    void setRetryPolicy(std::chrono::milliseconds pause, int maxRetries);

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace lumora::update
