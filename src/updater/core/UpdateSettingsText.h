// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::update {

// update.ini's text with "地址" and "版本号" of section "更新" set and every
// other byte kept; nullopt where the file is to be left alone: a text with a
// zero byte, or one in which the updater's reader would not find the values
// (a user's layout that it reads otherwise than a profile file is meant).
std::optional<std::string> rewriteUpdateSettings(std::string_view text, const std::string& address,
                                                 const std::string& version);

} // namespace lumora::update
