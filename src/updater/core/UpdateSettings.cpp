// SPDX-License-Identifier: GPL-3.0-or-later
#include "updater/core/UpdateSettings.h"

#include <SimpleIni.h>

#include <fstream>
#include <sstream>
#include <string_view>

namespace lumora::update {

namespace {

// The profile reader's buffer is 10240 bytes including the terminating zero.
constexpr std::size_t kValueLimit = 10239;

std::string profileValue(const CSimpleIniA& ini, const char* section, const char* key)
{
    const char* raw = ini.GetValue(section, key, nullptr);
    if (raw == nullptr)
        return {};
    std::string_view value(raw);
    const auto first = value.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    value = value.substr(first, value.find_last_not_of(" \t") - first + 1);
    if (value.size() > kValueLimit) {
        std::size_t cut = kValueLimit;
        // Step back over continuation bytes so no UTF-8 character is split.
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
            --cut;
        value = value.substr(0, cut);
    }
    return std::string(value);
}

} // namespace

UpdateSettings readUpdateSettings(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
        return {};
    return parseUpdateSettings(text.str());
}

UpdateSettings parseUpdateSettings(std::string_view text)
{
    CSimpleIniA ini;
    ini.SetUnicode(true);
    if (ini.LoadData(text.data(), text.size()) < 0)
        return {};
    return {profileValue(ini, "更新", "地址"), profileValue(ini, "更新", "版本号")};
}

} // namespace lumora::update
