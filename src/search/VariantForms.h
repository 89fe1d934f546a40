// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace lumora::search {

// A character readers type for one the texts print: the same word in another
// glyph or in its simplified form. {typed, printed}.
std::span<const std::pair<char32_t, char32_t>> variantCharacters();

// A phrase other editions print, and readers type, for one the texts print
// (the same length, after script folding). {printed, typed}.
std::span<const std::pair<std::u32string_view, std::u32string_view>> variantPhrases();

} // namespace lumora::search
