// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/ScriptFolding.h"

namespace lumora::search {

void ScriptFolding::addPair(std::u32string_view simplified, std::u32string_view traditional)
{
    if (simplified.size() != traditional.size())
        return;
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        const auto [it, added] = m_simplified.try_emplace(traditional[i], simplified[i]);
        if (!added && it->second != simplified[i])
            it->second = 0;
    }
}

char32_t ScriptFolding::simplify(char32_t c) const
{
    const auto it = m_simplified.find(c);
    return it == m_simplified.end() || it->second == 0 ? c : it->second;
}

ScriptQuery scriptQuery(std::u32string_view written, const ScriptFolding& folding)
{
    ScriptQuery query{std::u32string(written), std::u32string(written)};
    for (char32_t& c : query.simplified)
        c = folding.simplify(c);
    return query;
}

std::size_t findInBothScripts(std::u32string_view simplified, std::u32string_view traditional,
                              const ScriptQuery& query, std::size_t from)
{
    const std::size_t size = simplified.size();
    const std::size_t length = query.written.size();
    if (length == 0 || length > size || traditional.size() != size)
        return size;
    for (std::size_t at = from; at + length <= size; ++at) {
        std::size_t k = 0;
        for (; k < length; ++k) {
            const char32_t s = simplified[at + k];
            const char32_t q = query.written[k];
            if (q != s && query.simplified[k] != s && q != traditional[at + k])
                break;
        }
        if (k == length)
            return at;
    }
    return size;
}

} // namespace lumora::search
