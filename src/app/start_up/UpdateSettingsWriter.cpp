// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/UpdateSettingsWriter.h"

#include "lumora/BuildConfig.h"
#include "updater/core/UpdateSettingsText.h"
#include "updater/install/RunDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace lumora::app {

namespace fs = std::filesystem;

namespace {

// A file the user made read-only stays as it is, also for root, whom the
// permissions would not stop.
bool isReadOnly(const fs::path& path, const struct stat& info)
{
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

} // namespace

void writeUpdateSettings(const fs::path& runDir)
{
    // Every failure here is ignored on purpose: start-up goes on without the
    // settings, and the updater then finds no address.
    const fs::path path = update::RunDirectory(runDir).settings();
    std::string text;
    mode_t mode = 0644;
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || isReadOnly(path, info))
            return;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream read;
        read << in.rdbuf();
        if (!in)
            return; // unreadable: leave the user's file as it is
        text = read.str();
        mode = info.st_mode & 07777;
    }
    const std::optional<std::string> rewritten =
        update::rewriteUpdateSettings(text, config::kUpdateAddress, config::kVersion);
    if (!rewritten || *rewritten == text)
        return;
    const std::string& updated = *rewritten;

    // Written beside and renamed, so the old file stays whole if writing fails.
    const fs::path temporary = runDir / (".update.ini." + std::to_string(::getpid()) + ".tmp");
    std::error_code error;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(updated.data(), static_cast<std::streamsize>(updated.size()));
        out.close();
        if (!out) {
            fs::remove(temporary, error);
            return;
        }
    }
    ::chmod(temporary.c_str(), mode);
    fs::rename(temporary, path, error);
    if (error)
        fs::remove(temporary, error);
}

} // namespace lumora::app
