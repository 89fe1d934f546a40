// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

namespace lumora::update {

// Why a connection or a task failed.
enum class DownloadError
{
    None,
    // Transient: the connection is tried again after the retry pause.
    ConnectFailed,  // no connection: refused, unreachable, name not found
    TimedOut,       // connecting, asking or receiving took longer than allowed
    ConnectionLost, // the connection broke off before its part was complete
    ServerBusy,     // HTTP 5xx, 408 or 429
    // Final: the task ends at once.
    UnsupportedProtocol, // the address or a redirect leaves http, https and ftp
    TooManyRedirects,
    CertificateRejected, // the server's TLS certificate does not verify
    Refused,             // HTTP 4xx other than 408 and 429; ftp: no such file, login denied
    UnexpectedResponse,  // a status the download cannot use (a redirect without a target …)
    NoLength,            // the response does not tell the file's length
    LengthContradicted,  // the server keeps contradicting the length or the range
    TooLarge,            // the length is over the task's cap
    NoSpace,             // the length does not fit the free space of the target
    HtmlPage,            // a web page came where the package was expected
    SaveFileRefused,     // the save file cannot be made (taken and declined, no permission)
    WriteFailed,         // storing what arrived failed
};

bool isFinal(DownloadError error);

// The circumstances of a failure, enough to tell the user.
struct DownloadFailure
{
    DownloadError error = DownloadError::None;
    std::int64_t code = 0;  // HTTP status, transfer error code or errno, as the error has it
    std::int64_t need = 0;  // TooLarge, NoSpace: the bytes asked for
    std::int64_t limit = 0; // TooLarge: the cap; NoSpace: the free bytes
    std::string path;       // SaveFileRefused, WriteFailed: the file
};

// One sentence in Chinese for the user, e.g. "服务器拒绝了请求（HTTP 404）".
std::string describeFailure(const DownloadFailure& failure);

} // namespace lumora::update
