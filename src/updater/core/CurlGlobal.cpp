// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

namespace lumora::update {

void ensureCurlInitialised()
{
    static std::once_flag once;
    // Never cleaned up: worker threads may still use libcurl while the process ends.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace lumora::update
