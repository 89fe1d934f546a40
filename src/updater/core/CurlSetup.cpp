// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/CurlSetup.h"

#include <curl/curl.h>

#include <algorithm>

namespace lumora::update {

namespace {
constexpr long kMaxRedirects = 5;
} // namespace

void setTrustedAuthorities(CURL* h, const std::string& caFile)
{
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (caFile.empty())
        return;
    curl_easy_setopt(h, CURLOPT_CAINFO, caFile.c_str());
    // Only the file's authorities, not the system's beside them.
    curl_easy_setopt(h, CURLOPT_CAPATH, nullptr);
}

void setUpTransfer(CURL* h, const TaskParam& param, const TransferRequest& request)
{
    curl_easy_setopt(h, CURLOPT_URL, param.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(param.connectTimeout));
    curl_easy_setopt(h, CURLOPT_PROXY, param.proxy.c_str());
    if (param.proxy.empty())
        curl_easy_setopt(h, CURLOPT_NOPROXY, "*");
    if (!param.referer.empty())
        curl_easy_setopt(h, CURLOPT_REFERER, param.referer.c_str());
    if (request.ftp) {
        curl_easy_setopt(h, CURLOPT_USERNAME, param.ftpUser.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, param.ftpPassword.c_str());
    }
    setTrustedAuthorities(h, param.caFile);
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, request.bufferSize);
    if (!request.range.empty())
        curl_easy_setopt(h, CURLOPT_RANGE, request.range.c_str());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, request.onHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, request.user);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, request.onBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, request.user);
}

std::string defaultReferer(const std::string& url)
{
    std::string base = url.substr(0, url.find_first_of("?#"));
    const auto authority = base.find("://");
    const auto pathStart =
        authority == std::string::npos ? std::string::npos : base.find('/', authority + 3);
    if (pathStart == std::string::npos)
        return base + "/";
    return base.substr(0, base.rfind('/') + 1);
}

DownloadError transferError(int curlCode)
{
    switch (static_cast<CURLcode>(curlCode)) {
    case CURLE_OK:
        return DownloadError::None;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return DownloadError::UnsupportedProtocol;
    case CURLE_TOO_MANY_REDIRECTS:
        return DownloadError::TooManyRedirects;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return DownloadError::CertificateRejected;
    case CURLE_REMOTE_FILE_NOT_FOUND:
    case CURLE_LOGIN_DENIED:
    case CURLE_REMOTE_ACCESS_DENIED:
        return DownloadError::Refused;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
        return DownloadError::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT:
        return DownloadError::TimedOut;
    default:
        // Everything else may pass: the connection broke, the peer hung up.
        return DownloadError::ConnectionLost;
    }
}

} // namespace lumora::update
