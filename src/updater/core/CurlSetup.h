// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "updater/core/DownloadError.h"
#include "updater/core/TaskParam.h"

#include <string>

typedef void CURL;

namespace lumora::update {

// How one request of a download is made.
struct TransferRequest
{
    bool ftp = false;     // the address is ftp: its login is sent
    std::string range;    // "a-b" or "a-"; empty: the whole file
    long bufferSize = 0;  // the most one receive asks for
    void* user = nullptr; // handed to both callbacks
    std::size_t (*onHeader)(char*, std::size_t, std::size_t, void*) = nullptr;
    std::size_t (*onBody)(char*, std::size_t, std::size_t, void*) = nullptr;
};

// Sets a reset handle up for one request of the task: the address, its
// protocols (http, https, ftp; redirects too), the time to connect, the proxy
// or none, the referer, ftp's login and the authorities https is checked by.
void setUpTransfer(CURL* handle, const TaskParam& param, const TransferRequest& request);

// The authorities a TLS peer is verified against: the PEM file, or the
// system's when empty. Verification itself always stays on.
void setTrustedAuthorities(CURL* handle, const std::string& caFile);

// The Referer sent when the task names none: the address's folder.
std::string defaultReferer(const std::string& url);

// What a finished transfer's result code means for the download.
DownloadError transferError(int curlCode);

} // namespace lumora::update
