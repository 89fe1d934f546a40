#include "updater/core/Downloader.h"

namespace lumora::update {

struct Downloader::Shared
{
};

Downloader::Downloader() : m_shared(std::make_shared<Shared>()) {}

Downloader::~Downloader()
{
    release();
}

bool Downloader::addTask(const TaskParam& /*param*/)
{
    return false;
}

std::int64_t Downloader::doneLength() const
{
    return 0;
}

std::int64_t Downloader::speed()
{
    return 0;
}

void Downloader::release() {}

DownloadOutcome Downloader::outcome() const
{
    return {};
}

void Downloader::setRetryPolicy(std::chrono::milliseconds /*pause*/, int /*maxRetries*/) {}

} // namespace lumora::update
