// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSources.h"

namespace lumora::search {

std::vector<HexagramNames> hexagramNames(const database::HexagramLibrary& library)
{
    std::vector<HexagramNames> names;
    for (const database::HexagramEntry& e : library.entries)
        names.push_back({e.number, e.code, e.name, e.traditionalName, e.fullName,
                         e.traditionalFullName, e.pinyin});
    return names;
}

std::vector<ConcordanceText> concordanceTexts(const database::HexagramLibrary& library)
{
    std::vector<ConcordanceText> texts;
    texts.reserve(library.passages.size());
    for (const database::Passage& p : library.passages) {
        const database::HexagramEntry* entry = library.entry(p.number);
        if (entry == nullptr)
            continue; // a text of no known hexagram cannot be opened
        texts.push_back({p.number, entry->code, entry->name, entry->traditionalName,
                         static_cast<int>(p.kind), p.line, p.simplified, p.traditional});
    }
    return texts;
}

} // namespace lumora::search
