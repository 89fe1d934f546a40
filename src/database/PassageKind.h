// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace lumora::database {

// The kinds of text in table 经文, in their reading order.
enum class PassageKind
{
    Judgement,  // 卦辞
    Tuan,       // 彖传
    GreatImage, // 大象
    LineText,   // 爻辞
    SmallImage, // 小象
    UseText,    // 用辞: 用九 / 用六
    UseImage,   // 用辞小象
    Wenyan,     // 文言
};

// The 类别 text of a kind ("卦辞" …).
std::string_view passageKindName(PassageKind kind);
// The kind of a 类别 text; none for a kind this version does not know.
std::optional<PassageKind> passageKindNamed(std::string_view name);

} // namespace lumora::database
