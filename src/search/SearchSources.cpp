// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchSources.h"

namespace lumora::search {

std::vector<HexagramNames> hexagramNames(const database::HexagramLibrary& library)
{
    std::vector<HexagramNames> names;
    for (const database::HexagramEntry& e : library.entries)
        names.push_back({e.number, e.code, e.name, e.traditionalName, e.fullName,
                         e.traditionalFullName, e.pinyin, e.leggeTitle});
    return names;
}

std::vector<ConcordanceText> concordanceTexts(const database::HexagramLibrary& library)
{
    const database::ClassicTexts& classic = library.classic();
    std::vector<ConcordanceText> texts;
    texts.reserve(library.passages.size() + classic.paragraphs.size() + classic.notes.size());
    for (const database::Passage& p : library.passages) {
        const database::HexagramEntry* entry = library.entry(p.number);
        if (entry == nullptr)
            continue; // a text of no known hexagram cannot be opened
        ConcordanceText text;
        text.number = p.number;
        text.code = entry->code;
        text.name = entry->name;
        text.traditionalName = entry->traditionalName;
        text.kind = textKind(p.kind);
        text.line = p.line;
        text.simplified = p.simplified;
        text.traditional = p.traditional;
        texts.push_back(std::move(text));
    }
    for (const database::WingParagraph& p : classic.paragraphs) {
        ConcordanceText text;
        text.kind = textKind(p.book);
        text.book = static_cast<int>(p.book);
        text.paragraph = p.paragraph;
        text.chapter = p.chapter;
        text.simplified = p.simplified;
        text.traditional = p.traditional;
        texts.push_back(std::move(text));
    }
    for (const database::CommentaryNote& note : classic.notes) {
        const database::HexagramEntry* entry = library.entry(note.number);
        if (entry == nullptr)
            continue;
        ConcordanceText text;
        text.number = note.number;
        text.code = entry->code;
        text.name = entry->name;
        text.traditionalName = entry->traditionalName;
        text.kind = textKind(note.commentator);
        text.line = note.line;
        text.passageKind = textKind(note.kind);
        text.note = note.order;
        text.simplified = note.simplified;
        text.traditional = note.traditional;
        texts.push_back(std::move(text));
    }
    return texts;
}

} // namespace lumora::search
