// SPDX-License-Identifier: GPL-3.0-or-later
// update.ini as a user or another program may leave it: any bytes in the file.
#include "updater/core/UpdateSettings.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

const std::filesystem::path& runDir()
{
    static const std::filesystem::path dir = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "lumora-fuzz-ini-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return dir;
}

// Within the reader's buffer, and no blank in front (a cut may end on one).
bool trimmedAndBounded(const std::string& value)
{
    return value.size() <= 10239 && (value.empty() || (value[0] != ' ' && value[0] != '\t'));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream file(runDir() / "update.ini", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    const lumora::update::UpdateSettings settings =
        lumora::update::readUpdateSettings(runDir() / "update.ini");
    if (!trimmedAndBounded(settings.address) || !trimmedAndBounded(settings.installedVersion))
        std::abort();
    return 0;
}
