// SPDX-License-Identifier: GPL-3.0-or-later
// What a server answers to a download: status, lengths, Content-Range,
// Content-Type and the first bytes of the body.
#include "updater/core/ResponseCheck.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using namespace lumora::update;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    RangeRequest request;
    request.ftp = input.ConsumeBool();
    request.probe = input.ConsumeBool();
    request.ranges = input.ConsumeBool();
    request.from = input.ConsumeIntegral<std::int64_t>();
    request.to = input.ConsumeIntegral<std::int64_t>();
    request.total = input.ConsumeIntegral<std::int64_t>();
    const long status = input.ConsumeIntegralInRange<long>(0, 999);
    const std::int64_t contentLength = input.ConsumeIntegral<std::int64_t>();
    const std::string contentRange = input.ConsumeRandomLengthString(64);
    const std::string contentType = input.ConsumeRandomLengthString(32);
    const bool whole = input.ConsumeBool();
    const std::string body = input.ConsumeRemainingBytesAsString();

    if (const auto value = headerValue(contentRange, "content-range"))
        parseContentRange(*value);
    if (const auto range = parseContentRange(contentRange)) {
        if (range->first < 0 || range->first > range->last || range->last >= range->total)
            std::abort();
    }
    const ResponseVerdict verdict =
        checkResponse(request, {status, contentLength, contentRange, contentType});
    // An accepted probe always knows a length a file can have.
    if (request.probe && verdict.error == DownloadError::None && verdict.total < 0)
        std::abort();
    if (!request.ftp && verdict.error == DownloadError::None && status != 200 && status != 206)
        std::abort();
    if (whole && sniffHtml(body, true) == HtmlSniff::NeedMore)
        std::abort(); // the whole body always decides
    checkLength(contentLength, request.total, request.from, request.to);
    DownloadFailure failure{verdict.error, status, contentLength, request.total, contentType};
    describeFailure(failure);
    return 0;
}
