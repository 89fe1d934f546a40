// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace lumora::app {

// Writes section "更新" of runDir/update.ini: "地址" (the update address of the
// build), then "版本号" (the program version). Only those two values change;
// every other line stays as it was. A read-only file, an unreadable one and an
// unwritable run directory are left alone.
void writeUpdateSettings(const std::filesystem::path& runDir);

} // namespace lumora::app
