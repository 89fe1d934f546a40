// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/install/MainProgram.h"

#include "updater/install/RunDirectory.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace lumora::update {

namespace fs = std::filesystem;

std::optional<pid_t> startMainProgram(const fs::path& runDir)
{
    const std::string program = RunDirectory(runDir).mainProgram().string();
    // The new instance is not the one that started this updater.
    std::vector<char*> environment;
    const std::string prefix = std::string(kMainPidVariable) + "=";
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0)
            environment.push_back(*e);
    environment.push_back(nullptr);

    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, so that it outlives this updater and its terminal.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv, environment.data());
    posix_spawnattr_destroy(&attributes);
    if (failed != 0)
        return std::nullopt;
    return pid;
}

bool keepsRunning(pid_t pid, std::chrono::milliseconds time)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid, nullptr, WNOHANG) != 0)
            return false; // ended, or not a child of this process
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

std::optional<pid_t> mainProgramPidFromEnvironment()
{
    const char* value = std::getenv(kMainPidVariable);
    if (!value || !*value)
        return std::nullopt;
    const std::string_view text(value);
    long pid = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pid);
    if (ec != std::errc() || end != text.data() + text.size() || pid <= 0)
        return std::nullopt;
    return static_cast<pid_t>(pid);
}

bool isMainProgramProcess(pid_t pid, const fs::path& runDir)
{
    if (pid <= 0)
        return false;
    std::error_code ec;
    std::string exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", ec).string();
    if (ec)
        return false; // gone, a zombie, or not ours to inspect
    // The file may have been replaced by an installation since it started.
    constexpr std::string_view deleted = " (deleted)";
    if (exe.ends_with(deleted))
        exe.resize(exe.size() - deleted.size());
    const fs::path expected = fs::weakly_canonical(RunDirectory(runDir).mainProgram(), ec);
    return !ec && fs::path(exe) == expected;
}

std::vector<pid_t> runningMainPrograms(const fs::path& runDir)
{
    std::vector<pid_t> pids;
    std::error_code ec;
    for (fs::directory_iterator it("/proc", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        pid_t pid = 0;
        const auto [last, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
        if (error == std::errc() && last == name.data() + name.size() &&
            isMainProgramProcess(pid, runDir))
            pids.push_back(pid);
    }
    return pids;
}

bool stopMainProgram(pid_t pid, const fs::path& runDir, std::chrono::milliseconds timeout)
{
    if (!isMainProgramProcess(pid, runDir))
        return true;
    if (::kill(pid, SIGTERM) != 0)
        return !isMainProgramProcess(pid, runDir);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (isMainProgramProcess(pid, runDir)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

} // namespace lumora::update
