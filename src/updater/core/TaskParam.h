// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadEvents.h"

#include <cstdint>
#include <string>

namespace lumora::update {

inline constexpr std::int64_t kDefaultMaxLength = std::int64_t(2) << 30;

// One download task. Times in milliseconds, sizes in bytes.
struct TaskParam
{
    std::string url;
    std::string savePath;
    std::string ftpUser = "anonymous";
    std::string ftpPassword = "guest@example.com";
    std::int32_t connectionCount = 1;
    std::int32_t speedLimit = 0; // bytes per second for the whole task; 0 = none
    std::int32_t connectTimeout = 20000;
    std::int32_t sendTimeout = 20000;
    std::int32_t receiveTimeout = 20000;
    std::int32_t stopWait = 1000;
    std::int32_t receiveBlockSize = 20480;
    DownloadEventCallback eventCallback;
    std::string proxy;
    std::string referer; // empty: derived from the address
    // A file announced longer than this is refused before anything is stored.
    std::int64_t maxLength = kDefaultMaxLength;
    // Authorities that https servers are verified against (PEM); empty: the system's.
    std::string caFile;
};

} // namespace lumora::update
