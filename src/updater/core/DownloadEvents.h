// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadError.h"

#include <cstdint>
#include <functional>

namespace lumora::update {

class Downloader;

// What a downloader event reports. Task events carry connection -1; the
// connection events carry the index of the connection they concern.
enum class DownloadEventType
{
    TotalLength,        // once, when the first response told it; value: total length
    TaskEnded,          // once, last; value: total length, or bytes received when stopped;
                        // detail: 1 when complete; error: why it failed (None otherwise)
    SaveFileExists,     // before the save file is made, when savePath is taken; value: total
                        // length; detail: the existing file's length. Answer 0: keep it and
                        // save under "name(1).ext" … "name(99).ext"; any other: end the task
    ConnectionStarted,  // value: first byte asked for; detail: attempt, 0 for the first
    ConnectionAnswered, // value: status code
    ConnectionProgress, // value: bytes this connection stored
    ConnectionDone,     // a piece is stored; value: bytes this connection stored
    ConnectionRetry,    // before the pause; value: the retry's number, from 1;
                        // detail: status or transfer error code; error: the reason
    ConnectionGaveUp,   // detail: status or transfer error code; error: the reason
};

struct DownloadEvent
{
    DownloadEventType type;
    int connection = -1;
    std::int64_t value = 0;
    std::int64_t detail = 0;
    DownloadError error = DownloadError::None;
};

// Called on the downloader's threads. The answer matters for SaveFileExists
// only; return 0 for every other event.
using DownloadEventCallback = std::function<int(const DownloadEvent&, Downloader&)>;

} // namespace lumora::update
