// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/Downloader.h"

#include "updater/core/CurlGlobal.h"
#include "updater/core/DownloadTask.h"

#include <curl/curl.h>

#include <mutex>
#include <vector>

namespace lumora::update {

struct Downloader::Shared
{
    std::mutex mutex;
    std::shared_ptr<DownloadTask> task;
    std::vector<std::shared_ptr<DownloadTask>> ended; // still to be joined
    DownloadOutcome last;
    RetryPolicy retry;
};

namespace {

bool isSupportedAddress(const std::string& url)
{
    // libcurl reads "http:///name" as host "name"; such an address has no host.
    const auto authority = url.find("://");
    if (authority == std::string::npos || url.find_first_of("/?#", authority + 3) == authority + 3)
        return false;
    CURLU* parsed = curl_url();
    if (parsed == nullptr)
        return false;
    bool ok = false;
    char* scheme = nullptr;
    char* host = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        const std::string_view s(scheme);
        ok = (s == "http" || s == "https" || s == "ftp") && host[0] != '\0';
    }
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(parsed);
    return ok;
}

void joinEnded(Downloader::Shared& shared)
{
    while (true) {
        std::vector<std::shared_ptr<DownloadTask>> ended;
        {
            std::lock_guard lock(shared.mutex);
            ended.swap(shared.ended);
        }
        if (ended.empty())
            return;
        for (const auto& task : ended)
            task->join();
    }
}

} // namespace

Downloader::Downloader() : m_shared(std::make_shared<Shared>())
{
    ensureCurlInitialised();
}

Downloader::~Downloader()
{
    release();
}

bool Downloader::addTask(const TaskParam& param)
{
    if (!isSupportedAddress(param.url))
        return false;
    joinEnded(*m_shared);
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->task)
        return false;
    const std::weak_ptr<Shared> weak = m_shared;
    auto task = std::make_shared<DownloadTask>(
        param, m_shared->retry, this,
        [weak](const DownloadOutcome& outcome) {
            if (const auto shared = weak.lock()) {
                std::lock_guard guard(shared->mutex);
                shared->last = outcome;
            }
        },
        [weak](const std::shared_ptr<DownloadTask>& ended) {
            const auto shared = weak.lock();
            if (!shared) {
                ended->join(); // the downloader is gone: only detaches this thread
                return;
            }
            std::lock_guard guard(shared->mutex);
            if (shared->task == ended)
                shared->task.reset();
            shared->ended.push_back(ended);
        });
    m_shared->task = task;
    if (!task->start()) {
        m_shared->task.reset();
        return false;
    }
    return true;
}

std::int64_t Downloader::doneLength() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->task ? m_shared->task->doneLength() : 0;
}

std::int64_t Downloader::speed()
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->task ? m_shared->task->takeSpeed() : 0;
}

void Downloader::release()
{
    std::shared_ptr<DownloadTask> task;
    {
        std::lock_guard lock(m_shared->mutex);
        task = m_shared->task;
    }
    if (task) {
        task->stop();
        task->join();
    }
    joinEnded(*m_shared);
}

DownloadOutcome Downloader::outcome() const
{
    std::lock_guard lock(m_shared->mutex);
    return m_shared->last;
}

void Downloader::setRetryPolicy(std::chrono::milliseconds pause, int maxRetries)
{
    std::lock_guard lock(m_shared->mutex);
    m_shared->retry = {pause, maxRetries};
}

} // namespace lumora::update
