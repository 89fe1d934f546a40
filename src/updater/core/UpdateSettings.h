// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lumora::update {

// What the main program recorded in update.ini for the updater.
struct UpdateSettings
{
    std::string address;
    std::string installedVersion;
};

// Reads "地址" and "版本号" of section "更新" in the settings file (the run
// directory's update.ini). Values are trimmed and cut to 10239 bytes (never
// inside a UTF-8 character); a missing file, section or key reads as empty.
UpdateSettings readUpdateSettings(const std::filesystem::path& file);
// The same from the file's text.
UpdateSettings parseUpdateSettings(std::string_view text);

} // namespace lumora::update
