// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace lumora::update {

// Limits of the manifest request, so that a silent or endless server cannot keep
// the updater alive.
struct FetchLimits
{
    std::chrono::milliseconds connectTimeout{10000};
    std::chrono::milliseconds totalTimeout{30000};
    std::size_t maxBodyBytes = 1024 * 1024;
    long maxRedirects = 5;
    // Authorities an https server is verified against (PEM); empty: the system's.
    std::string caFile;
};

// One GET of the manifest (HTTP/1.0, no cache, no proxy). Returns the body
// whatever the status; empty for an empty address; what arrived so far when the
// transfer fails (normally nothing).
std::string fetchManifest(const std::string& address, const FetchLimits& limits = {});

} // namespace lumora::update
