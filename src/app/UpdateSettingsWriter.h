#pragma once

#include <filesystem>

namespace lumora::app {

// Writes section "更新" of runDir/update.ini: "地址" (the update address of the
// build), then "版本号" (the program version). Other content is kept; a failed
// write is ignored.
void writeUpdateSettings(const std::filesystem::path& runDir);

} // namespace lumora::app
