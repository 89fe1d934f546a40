// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/ClassicTexts.h"
#include "database/PassageKind.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lumora::search {

// The kinds of text the concordance tells apart (ConcordanceText::kind, the
// bits of a search's scope): the passages of table 经文 by their PassageKind
// (0–7), then the five books of the other wings, then the notes of each
// commentator.
enum class TextKind
{
    XiciUpper = 8, // 系辞上传
    XiciLower,     // 系辞下传
    Shuogua,       // 说卦传
    Xugua,         // 序卦传
    Zagua,         // 杂卦传
    WangBiNote,    // 王弼注
    ZhuXiNote,     // 朱熹本义
};

int textKind(database::PassageKind kind);
int textKind(database::WingBook book);
int textKind(database::Commentator commentator);
// What a kind is: the passage kind (kinds 0–7), the book (8–12) or the
// commentator (13–14); none for another.
std::optional<database::PassageKind> passageKindOf(int kind);
std::optional<database::WingBook> wingBookOf(int kind);
std::optional<database::Commentator> commentatorOf(int kind);

constexpr std::uint32_t kindBit(int kind)
{
    return kind >= 0 && kind <= 31 ? 1u << kind : 0u;
}
inline constexpr std::uint32_t kClassicKinds = 0xFFu;      // the passages of 经文
inline constexpr std::uint32_t kWingKinds = 0x1F00u;       // 系辞上传 … 杂卦传
inline constexpr std::uint32_t kCommentaryKinds = 0x6000u; // 王弼注, 本义
inline constexpr std::uint32_t kEveryKind = kClassicKinds | kWingKinds | kCommentaryKinds;

// One choice of the concordance's scope: its label (a checkbox) and the kinds
// of text it stands for, in the order they are offered. The passages of 经文
// kind by kind (用九 and 用六 with their small images), then the other wings
// and the two commentaries.
struct ConcordanceScope
{
    std::string_view label;
    std::uint32_t kinds = 0;
};
std::span<const ConcordanceScope> concordanceScopes();

} // namespace lumora::search
