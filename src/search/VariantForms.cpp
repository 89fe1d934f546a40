// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/VariantForms.h"

#include <array>

namespace lumora::search {

namespace {

// Only forms that write the same word: a character that also writes another
// word in the texts stays apart (邪, which the texts print for the particle
// that modern editions write 耶, also means "evil": 闲邪存其诚).
constexpr std::array<std::pair<char32_t, char32_t>, 8> kCharacters{{
    // 系辞下 prints 斫木为耜, 王弼注 斲除荆棘: one word, two glyphs.
    {U'斲', U'斫'},
    // The simplified forms of characters the texts keep in their traditional
    // form because their simplified one lies outside the common block:
    // 谦六四 撝谦, 鼎九四 覆公餗, 既济六四 繻有衣袽, 坎上六 系用徽纆,
    // 说卦 为矫輮, 系辞下 夫坤隤然, 系辞下 天地絪缊.
    {U'㧑', U'撝'},
    {U'𫗧', U'餗'},
    {U'𦈡', U'繻'},
    {U'𬙊', U'纆'},
    {U'𫐓', U'輮'},
    {U'𬯎', U'隤'},
    {U'𬘡', U'絪'},
}};

constexpr std::array<std::pair<std::u32string_view, std::u32string_view>, 7> kPhrases{{
    // 系辞上 是故易有大极: the 王弼本 (and 韩康伯's note) print 大极, most
    // editions and readers 太极.
    {U"大极", U"太极"},
    // 系辞下 天地絪缊: the same binome as 氤氲.
    {U"絪缊", U"氤氲"},
    // 系辞下 包牺氏, elsewhere written 庖牺氏.
    {U"包牺", U"庖牺"},
    // 复初九 (quoted in 系辞下) 无祇悔 and 坎九五 祇既平: editions print 祗 or 衹
    // there. Not 祇 as such, which is also the earth spirit (神祇).
    {U"无祇悔", U"无祗悔"},
    {U"无祇悔", U"无衹悔"},
    {U"祇既平", U"祗既平"},
    {U"祇既平", U"衹既平"},
}};

} // namespace

std::span<const std::pair<char32_t, char32_t>> variantCharacters()
{
    return kCharacters;
}

std::span<const std::pair<std::u32string_view, std::u32string_view>> variantPhrases()
{
    return kPhrases;
}

} // namespace lumora::search
