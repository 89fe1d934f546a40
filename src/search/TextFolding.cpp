// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/TextFolding.h"

#include "search/VariantForms.h"

namespace lumora::search {

void TextFolding::addPair(std::u32string_view simplified, std::u32string_view traditional)
{
    if (simplified.size() != traditional.size())
        return;
    if (m_votes.empty())
        m_votes.reserve(8192);
    for (std::size_t i = 0; i < simplified.size(); ++i) {
        const char32_t s = simplified[i];
        const char32_t t = traditional[i];
        ++m_votes[s].kept;
        if (s == t)
            continue;
        Votes& votes = m_votes[t];
        if (votes.converted++ == 0)
            votes.simplified = s;
        else if (votes.simplified != s)
            votes.disagree = true;
    }
}

void TextFolding::settle()
{
    m_keys.clear();
    for (const auto& [traditional, votes] : m_votes) {
        if (votes.converted > votes.kept && !votes.disagree)
            m_keys[traditional] = votes.simplified;
    }
    for (const auto& [typed, printed] : variantCharacters())
        m_keys[typed] = printed;
    // A character that folds to a variant folds to its printed form.
    for (auto& [from, to] : m_keys) {
        for (const auto& [typed, printed] : variantCharacters()) {
            if (to == typed)
                to = printed;
        }
    }
    m_plane.resize(0x10000);
    for (char32_t c = 0; c < 0x10000; ++c)
        m_plane[c] = c;
    for (const auto& [from, to] : m_keys) {
        if (from < 0x10000)
            m_plane[from] = to;
    }
}

char32_t TextFolding::key(char32_t c) const
{
    if (c < m_plane.size())
        return m_plane[c];
    const auto it = m_keys.find(c);
    return it == m_keys.end() ? c : it->second;
}

} // namespace lumora::search
