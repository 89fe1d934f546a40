// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_window/StudyPage.h"
#include "study_window/StudyPlace.h"

namespace lumora::database {
struct HexagramLibrary;
} // namespace lumora::database

namespace lumora::study_window {

// The page of the books of the wings: their contents (book 0), with each
// book's chapters and first words, or one book (1 系辞上传 … 5 杂卦传), its
// chapters in order, each paragraph with Legge's English under it when asked
// and the hexagrams it names as links (search/WingReferences.h). A page the
// database has no texts for says so.
StudyPage buildBookPage(const database::HexagramLibrary& library, int book,
                        const StudyOptions& options, const StudyMark& mark = {});

// The anchors of a book's page: a chapter (from 1) and a paragraph (from 1).
QString chapterAnchor(int chapter);
QString paragraphAnchor(int paragraph);

} // namespace lumora::study_window
