// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/UpdateSource.h"

#include "base/Translation.h"

#include <unistd.h>

#include <system_error>

namespace lumora::app {

UpdateSource updateSourceOf(const std::filesystem::path& runDir, bool selfUpdateBuilt)
{
    if (!selfUpdateBuilt)
        return UpdateSource::PackageManager;
    // The updater replaces the programs in place: it needs to write there.
    return ::access(runDir.c_str(), W_OK) == 0 ? UpdateSource::SelfUpdater
                                               : UpdateSource::PackageManager;
}

std::string packageManagerNote()
{
    return translate("UpdateSource", "本程序的更新由系统的软件包管理器提供。");
}

std::filesystem::path executableDirectory()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

} // namespace lumora::app
