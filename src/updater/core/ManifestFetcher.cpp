// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/ManifestFetcher.h"

#include "updater/core/CurlGlobal.h"
#include "updater/core/CurlSetup.h"

#include <curl/curl.h>

#include <memory>

namespace lumora::update {

namespace {

struct Body
{
    std::string bytes;
    std::size_t limit = 0;
    bool overflow = false;
};

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<Body*>(user);
    const std::size_t length = size * count;
    if (body->bytes.size() + length > body->limit) {
        body->overflow = true;
        return 0; // aborts the transfer
    }
    body->bytes.append(data, length);
    return length;
}

} // namespace

std::string fetchManifest(const std::string& address, const FetchLimits& limits)
{
    if (address.empty())
        return {};
    ensureCurlInitialised();
    const std::string url = address.substr(0, address.find('#'));

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl)
        return {};
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: */*");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers,
                                                                           &curl_slist_free_all);
    Body body;
    body.limit = limits.maxBodyBytes;
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // Kept as the update server has always seen it, so the server side can tell
    // our requests apart.
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.0)");
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
    // A direct connection: no proxy, not even one from the environment.
    curl_easy_setopt(h, CURLOPT_PROXY, "");
    curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    setTrustedAuthorities(h, limits.caFile);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    // Failures return what arrived so far, as the caller parses whatever it gets.
    curl_easy_perform(h);
    if (body.overflow)
        return {};
    return std::move(body.bytes);
}

} // namespace lumora::update
