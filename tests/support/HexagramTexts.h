// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace lumora::test {

// dir/六十四.db: a hexagram database with one row for each of the 64 codes
// whose texts name their field and code: 名称 "名<code>", 上爻爻辞 "上<code>" …
// 初爻爻辞 "初<code>", 卦辞 "辞<code>", 卦象 "象<code>". Row 111111's 卦象 holds
// a "\r\n" line break.
std::filesystem::path writeHexagramTexts(const std::filesystem::path& dir);

// The same table with 名称 of 111111 stored as a number.
std::filesystem::path writeNumericNameTexts(const std::filesystem::path& dir);

} // namespace lumora::test
