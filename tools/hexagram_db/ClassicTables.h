// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lumora::tools {

// One row of table 传: a book of the wings beyond 彖, 象 and 文言.
struct BookRow
{
    int book = 0; // 1 系辞上传, 2 系辞下传, 3 说卦传, 4 序卦传, 5 杂卦传
    std::string title, traditionalTitle, englishTitle;
};

// One row of table 传文: a paragraph of a book.
struct BookParagraphRow
{
    int book = 0;
    int paragraph = 0; // from 1 in the received order
    int chapter = 0;   // Zhu Xi's chapter (系辞, 说卦); 0 where he has none
    std::string simplified, traditional;
};

// One row of table 传文英文: one of Legge's paragraphs under the paragraph of
// the book it translates.
struct BookEnglishRow
{
    int book = 0, paragraph = 0;
    int order = 0;     // under that paragraph, from 1
    int chapter = 0;   // Legge's chapter (系辞, 说卦) or section (序卦); 0 for 杂卦
    std::string label; // Legge's paragraph number as printed: "49", "1-3", "8, 7"
    std::string english;
};

// One row of table 卦传: what 序卦 or 杂卦 says of one hexagram.
struct HexagramWingRow
{
    int number = 0; // King Wen
    int book = 0;   // 4 序卦传 or 5 杂卦传
    std::string simplified, traditional;
    std::string gloss, traditionalGloss; // 序卦's 屯者，盈也; empty for 杂卦
    std::string english;
};

// One row of table 注: a note of 王弼 or 朱熹 on a passage of table 经文.
struct NoteRow
{
    std::string commentator; // 王弼 or 朱熹
    int number = 0;
    int order = 0;    // among the commentator's notes on the hexagram, from 1
    std::string kind; // 类别 of the passage, as in 经文
    int line = 0;     // 爻位 of the passage, as in 经文
    int position = 0; // code points of the passage's simplified text before the note
    std::string simplified, traditional;
    std::string otherWitness; // 王弼: the second witness's differing reading, traditional
};

// One row of table 本义异文: a difference between the editions of 本义 in one
// note, as the collation table of the sources settles it.
struct VariantRow
{
    int number = 0, order = 0;               // the note: 朱熹's note `order` on hexagram `number`
    int row = 0;                             // of the collation table
    std::string base, other;                 // the base edition's reading, the other edition's
    std::string firstWitness, secondWitness; // which reading each third witness has
    std::string kind;  // a slip, b taboo or variant form, c real variant, d layout
    std::string final; // the reading the text takes
};

// One row of table 经文英文: Legge's English of a paragraph of a passage that
// table 经文 has without his English (文言, the small image of 用九/用六).
struct PassageEnglishRow
{
    int number = 0;
    std::string kind;                    // 文言 or 用辞小象
    int line = 0;                        // 0
    int paragraph = 0;                   // of the passage's text, cut at its line breaks, from 1
    int order = 0;                       // among Legge's paragraphs of the passage, from 1
    int chapter = 0, leggeParagraph = 0; // Legge's numbers
    std::string english;
};

struct ClassicTables
{
    std::vector<BookRow> books;
    std::vector<BookParagraphRow> paragraphs;
    std::vector<BookEnglishRow> bookEnglish;
    std::vector<HexagramWingRow> hexagramWings;
    std::vector<NoteRow> notes;
    std::vector<VariantRow> variants;
    std::vector<PassageEnglishRow> passageEnglish;
};

struct ClassicSources
{
    std::filesystem::path hexagrams;       // hexagrams.json: the passages the notes are keyed to
    std::filesystem::path wings;           // wings.json
    std::filesystem::path commentary;      // commentary.json: 王弼注
    std::filesystem::path benyi;           // benyi.json: 朱熹本义
    std::filesystem::path leggeAppendices; // legge_appendices.json
    std::filesystem::path leggeParagraphs; // legge_paragraphs.tsv
};

// Throws SourceError on a source that lacks a part, a note keyed to no passage
// or past its end, or one of Legge's paragraphs placed twice, not at all or
// outside its chapter.
ClassicTables readClassicTables(const ClassicSources& sources);

} // namespace lumora::tools
