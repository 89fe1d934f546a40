#include "app/SearchSources.h"

namespace lumora::app {

std::vector<search::HexagramNames> hexagramNames(const database::HexagramLibrary& library)
{
    std::vector<search::HexagramNames> names;
    for (const database::HexagramEntry& e : library.entries)
        names.push_back({e.number, e.code, e.name, e.traditionalName, e.fullName,
                         e.traditionalFullName, e.pinyin});
    return names;
}

std::vector<search::ConcordanceText> concordanceTexts(const database::HexagramLibrary& library)
{
    std::vector<search::ConcordanceText> texts;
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

} // namespace lumora::app
