// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace lumora::search {

// Simplified and traditional characters as the texts pair them: position by
// position in a simplified text and its traditional form. A character some
// text writes traditionally stands for its simplified form when every pair
// agrees on that form (龍 is 龙, 無 is 无); one the texts simplify two ways
// (乾 as 乾 and as 干) stands only for itself.
class ScriptFolding
{
public:
    // Texts of different lengths pair nothing.
    void addPair(std::u32string_view simplified, std::u32string_view traditional);
    char32_t simplify(char32_t c) const;

private:
    // Traditional → simplified; 0 where the texts disagree.
    std::unordered_map<char32_t, char32_t> m_simplified;
};

// A query as typed and with each character simplified.
struct ScriptQuery
{
    std::u32string written;
    std::u32string simplified;
};
ScriptQuery scriptQuery(std::u32string_view written, const ScriptFolding& folding);

// Where the query occurs in a text given in both scripts (of equal length):
// each query character equals the simplified or the traditional character
// there, or is a traditional form of the simplified one. Returns
// simplified.size() when it does not occur at or after from.
std::size_t findInBothScripts(std::u32string_view simplified, std::u32string_view traditional,
                              const ScriptQuery& query, std::size_t from = 0);

} // namespace lumora::search
