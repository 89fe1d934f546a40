// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/BackgroundTasks.h"

#include "updater/install/RunDirectory.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

extern char** environ;

namespace lumora::app {

namespace {

constexpr int kStartWaitMs = 1000;

// The environment of the updater: ours, with LUMORA_MAIN_PID set to our id.
std::vector<std::string> updaterEnvironment()
{
    std::vector<std::string> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::string_view(*entry).rfind("LUMORA_MAIN_PID=", 0) != 0)
            entries.emplace_back(*entry);
    }
    entries.push_back("LUMORA_MAIN_PID=" + std::to_string(::getpid()));
    return entries;
}

} // namespace

void startBackgroundTask(std::function<void()> routine)
{
    try {
        std::thread(std::move(routine)).detach();
    } catch (const std::system_error&) {
        // No thread, no task: ignored on purpose.
    }
}

void startBannerTask(std::function<void()> bannerRoutine)
{
    startBackgroundTask(std::move(bannerRoutine));
}

void startUpdaterTask(const std::filesystem::path& runDir)
{
    startBackgroundTask([runDir] { startUpdater(runDir); });
}

bool startUpdater(const std::filesystem::path& runDir)
{
    // Everything the children need is prepared here: between fork and exec only
    // async-signal-safe calls are allowed.
    const std::string program = update::RunDirectory(runDir).updater().string();
    std::vector<std::string> environment = updaterEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string argv0 = program;
    char* argv[] = {argv0.data(), nullptr};

    // The exec's outcome comes back through this pipe: it closes on success,
    // carries errno on failure.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        // The intermediate child exits at once, so the updater is adopted by
        // init and never becomes our zombie; we reap only this child.
        ::setsid();
        const pid_t updater = ::fork();
        if (updater == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(program.c_str(), argv, envp.data());
        }
        if (updater <= 0) {
            // No second child, or its exec failed: report why instead of success.
            const int error = errno;
            [[maybe_unused]] const ssize_t n = ::write(report[1], &error, sizeof error);
        }
        ::_exit(updater == 0 ? 127 : 0);
    }
    ::close(report[1]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    pollfd wait = {report[0], POLLIN, 0};
    int error = 0;
    bool started = false;
    if (::poll(&wait, 1, kStartWaitMs) > 0)
        started = ::read(report[0], &error, sizeof error) == 0;
    else
        started = true; // still starting after the wait: it is on its way
    ::close(report[0]);
    return started;
}

} // namespace lumora::app
