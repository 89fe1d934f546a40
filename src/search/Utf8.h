// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace lumora::search {

// UTF-8 to code points; a byte that starts no valid sequence (a lone
// surrogate's encoding among them) becomes U+FFFD, so any input decodes.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

// Whitespace of both scripts: ASCII, no-break and ideographic spaces.
bool isSpace(char32_t c);
// Control and invisible format characters that pasted text may carry.
bool isIgnorable(char32_t c);
// Punctuation of the texts and of typed queries, both scripts.
bool isPunctuation(char32_t c);

// Without ignorable characters and without the whitespace at both ends.
std::u32string cleanInput(std::string_view text);

} // namespace lumora::search
