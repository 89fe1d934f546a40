#include "app/UpdateSettingsWriter.h"

#include "lumora/BuildConfig.h"

#include <SimpleIni.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

namespace lumora::app {

void writeUpdateSettings(const std::filesystem::path& runDir)
{
    // Every failure here is ignored on purpose: start-up goes on without the
    // settings, and the updater then finds no address.
    const std::filesystem::path path = runDir / "update.ini";
    CSimpleIniA ini;
    ini.SetUnicode(true);
    ini.SetSpaces(false); // key=value, as profile files are written
    std::error_code error;
    if (std::filesystem::exists(path, error) && ini.LoadFile(path.c_str()) < 0)
        return; // unreadable: leave the user's file as it is
    ini.SetValue("更新", "地址", config::kUpdateAddress);
    ini.SetValue("更新", "版本号", config::kVersion);
    std::string text;
    if (ini.Save(text) < 0)
        return;

    // Written beside and renamed, so the old file stays whole if writing fails.
    const std::filesystem::path temporary =
        runDir / (".update.ini." + std::to_string(::getpid()) + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error)
        std::filesystem::remove(temporary, error);
}

} // namespace lumora::app
