// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/ClassicTexts.h"
#include "database/PassageKind.h"
#include "model/HexagramCode.h"

#include <QString>

#include <utility>
#include <vector>

namespace lumora::study_window {

// One text of a page to mark, with the places to mark in it: a hit of the
// concordance, shown where its text is.
struct StudyMark
{
    enum class Text
    {
        None,
        Passage,   // of the hexagram: kind and line
        Paragraph, // of the book: paragraph
        Note,      // on the hexagram's passage kind and line: commentator and note
    };
    Text text = Text::None;
    database::PassageKind kind = database::PassageKind::Judgement;
    int line = 0;
    int paragraph = 0; // from 1
    database::Commentator commentator = database::Commentator::WangBi;
    int note = 0; // its order among its commentator's notes on the hexagram
    // Start and length in code points of the whole text, as the concordance
    // gives its matches; the same in either script.
    std::vector<std::pair<int, int>> ranges;

    bool empty() const { return text == Text::None || ranges.empty(); }
    bool operator==(const StudyMark&) const = default;
};

// What the study view shows: the page of a hexagram, or one of the books of
// the wings, with where it opens and what is marked on it.
struct StudyPlace
{
    model::HexagramCode code; // a hexagram's page
    int book = -1;            // a book's page: 0 their contents, 1 系辞上传 … 5 杂卦传
    QString anchor;           // where the page opens; its top when empty
    StudyMark mark;

    static StudyPlace ofHexagram(const model::HexagramCode& code)
    {
        StudyPlace place;
        place.code = code;
        return place;
    }
    static StudyPlace ofBook(int book, const QString& anchor = {})
    {
        StudyPlace place;
        place.book = book;
        place.anchor = anchor;
        return place;
    }
    bool isBook() const { return book >= 0; }
    bool empty() const { return !isBook() && code.empty(); }
    bool samePage(const StudyPlace& other) const
    {
        return code == other.code && book == other.book;
    }
};

} // namespace lumora::study_window
