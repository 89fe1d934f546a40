#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumora::update {

class Downloader;

// Called on the downloader's threads; the answer matters for some events (see
// DownloadEvents.h).
using DownloadEventCallback = std::function<int(int type, std::int64_t detail1, std::int64_t value,
                                                std::int64_t detail2, Downloader* task)>;
// Receiver of the to-memory mode; kept for the record's shape, not used.
using DownloadDataReceiver = std::function<int(const char* data, std::int64_t length)>;

inline constexpr std::int32_t kDownloadFlag = 4096;

// One download task. Times in milliseconds, sizes in bytes.
struct TaskParam
{
    std::int32_t flags = 1;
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
    std::int32_t sendBlockSize = 1024;
    DownloadDataReceiver dataReceiver;
    DownloadEventCallback eventCallback;
    std::string ftpName;
    std::int32_t ftpTransferType = 1;
    std::string ftpTypeExtensions = ".exe|.rar|.zip|.gif|.jpg|.mp3|.rm";
    std::string proxy;
    std::string referer; // empty: derived from the address
};

} // namespace lumora::update
