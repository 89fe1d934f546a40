// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadError.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumora::update {

// Pure checks of what a server answers, before any byte of it is stored.

struct ContentRange
{
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::int64_t total = 0;
};

// The value of a raw header line ("Name: value\r\n") when its name is
// `lowerName`, ignoring case; blanks around the value are dropped.
std::optional<std::string_view> headerValue(std::string_view line, std::string_view lowerName);

// "bytes A-B/N", strictly: A ≤ B < N, nothing else around it.
std::optional<ContentRange> parseContentRange(std::string_view text);

// What one request of a task asked for.
struct RangeRequest
{
    bool ftp = false;
    bool probe = false;      // the first request: from byte 0, the length still unknown
    bool ranges = false;     // the server serves byte ranges (known after the probe)
    std::int64_t from = 0;   // a part's first byte
    std::int64_t to = -1;    // a part's last byte
    std::int64_t total = -1; // the file's length (known after the probe)
};

// The head of the answer that matters here.
struct ResponseHead
{
    long status = 0;                 // 0 for ftp
    std::int64_t contentLength = -1; // -1: not told
    std::string_view contentRange;
    std::string_view contentType;
};

struct ResponseVerdict
{
    DownloadError error = DownloadError::None; // None: the body may be stored
    std::int64_t total = -1;                   // the probe: the file's length
    bool ranges = false;                       // the probe: byte ranges are served
};

ResponseVerdict checkResponse(const RangeRequest& request, const ResponseHead& head);

// The kind of an HTTP status as a download sees it: None for 200 and 206.
DownloadError statusError(long status);

enum class HtmlSniff
{
    Html,
    NotHtml,
    NeedMore
};

// Whether a body begins like a web page ("<!DOCTYPE" or "<html", any case, after
// blanks). `whole` tells that no more bytes will come.
HtmlSniff sniffHtml(std::string_view start, bool whole);

// A length against the task's cap and the target's free bytes (-1: unknown);
// `margin` bytes of the free space are kept back.
DownloadError checkLength(std::int64_t total, std::int64_t cap, std::int64_t freeBytes,
                          std::int64_t margin);

} // namespace lumora::update
