// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-download: fetches one address with the updater's downloader.
//   lumora-download [-c connections] [-o output] [-l bytes-per-second] [-q] address
// Exits 0 only when the whole file arrived; otherwise it tells why.

#include "updater/core/DownloadProfile.h"
#include "updater/core/Downloader.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: lumora-download [-c connections] [-o output] [-l bytes-per-second] "
                 "[-q] address\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace lumora::update;
    TaskParam param = packageDownload({}, {});
    bool quiet = false;
    for (int option; (option = getopt(argc, argv, "c:o:l:q")) != -1;) {
        switch (option) {
        case 'c':
            param.connectionCount = std::atoi(optarg);
            break;
        case 'o':
            param.savePath = optarg;
            break;
        case 'l':
            param.speedLimit = std::atoi(optarg);
            break;
        case 'q':
            quiet = true;
            break;
        default:
            return usage();
        }
    }
    if (optind + 1 != argc)
        return usage();
    param.url = argv[optind];
    if (param.savePath.empty()) {
        const std::string path = param.url.substr(0, param.url.find_first_of("?#"));
        param.savePath = path.substr(path.rfind('/') + 1);
        if (param.savePath.empty())
            param.savePath = "index.html";
    }

    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    param.eventCallback = [&](const DownloadEvent& event, Downloader&) {
        if (event.type == DownloadEventType::TaskEnded) {
            std::lock_guard lock(mutex);
            done = true;
            ended.notify_all();
        }
        return 0; // also for an existing output file: save under a new name
    };

    Downloader downloader;
    if (!downloader.addTask(param)) {
        std::fprintf(stderr, "lumora-download: cannot start %s\n", param.url.c_str());
        return 1;
    }
    {
        std::unique_lock lock(mutex);
        while (!ended.wait_for(lock, std::chrono::seconds(1), [&] { return done; })) {
            if (!quiet)
                std::fprintf(stderr, "%lld bytes, %lld KiB/s\n",
                             static_cast<long long>(downloader.doneLength()),
                             static_cast<long long>(downloader.speed() / 1024));
        }
    }
    downloader.release();
    const DownloadOutcome outcome = downloader.outcome();
    if (!quiet || !outcome.complete)
        std::fprintf(stderr, "%s: %lld of %lld bytes%s\n", outcome.savedPath.c_str(),
                     static_cast<long long>(outcome.received),
                     static_cast<long long>(outcome.totalLength),
                     outcome.complete ? "" : ", incomplete");
    if (!outcome.message.empty())
        std::fprintf(stderr, "lumora-download: %s\n", outcome.message.c_str());
    return outcome.complete ? 0 : 1;
}
