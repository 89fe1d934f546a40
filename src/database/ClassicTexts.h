// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "database/PassageKind.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::database {

// The books of the Ten Wings beside 彖传, 象传 and 文言, in the received order
// (the 篇序 of table 传).
enum class WingBook
{
    XiciUpper = 1, // 系辞上传
    XiciLower,     // 系辞下传
    Shuogua,       // 说卦传
    Xugua,         // 序卦传
    Zagua,         // 杂卦传
};
inline constexpr int kWingBooks = 5;

// One row of table 传.
struct WingBookTitle
{
    WingBook book = WingBook::XiciUpper;
    std::string title, traditionalTitle; // 系辞上传, 繫辭上傳
    std::string englishTitle;            // Legge's: "The Great Appendix, Section I"
};

// One of Legge's paragraphs under the paragraph of a book that it translates.
struct LeggeParagraph
{
    int chapter = 0;    // his chapter (系辞, 说卦) or section (序卦); 0 for 杂卦
    std::string number; // his paragraph number as printed: "49", "1-3", "8, 7"
    std::string english;
};

// One paragraph of a book (table 传文, its English from 传文英文).
struct WingParagraph
{
    WingBook book = WingBook::XiciUpper;
    int paragraph = 0; // from 1, in the received order
    int chapter = 0;   // 朱熹's chapter in 系辞 and 说卦; 0 in 序卦 and 杂卦
    std::string simplified, traditional;
    std::vector<LeggeParagraph> english; // in the order they are read under it
};

// What 序卦 or 杂卦 says of one hexagram (table 卦传).
struct HexagramWing
{
    int number = 0; // King Wen
    WingBook book = WingBook::Xugua;
    // 序卦: from the sentence that brought in the hexagram before it to the one
    // that brings it in (需: 蒙者，蒙也，物之稚也。物稚不可不养也，故受之以需。);
    // 杂卦: the phrase that names it (乾 and 坤 share 乾刚坤柔。).
    std::string simplified, traditional;
    std::string gloss, traditionalGloss; // 序卦's definition of the name: 需者，饮食之道也。
    std::string english;                 // Legge's, the same cut
};

enum class Commentator
{
    WangBi, // 王弼注
    ZhuXi,  // 朱熹《周易本义》
};

// One difference between the editions of 本义 inside a note (table 本义异文),
// as the collation of the sources settled it.
struct NoteVariant
{
    int row = 0;             // of the collation table in the sources' account
    std::string base, other; // the base edition's reading, the other edition's
    // Which reading each of the two later witnesses prints: "base", "other",
    // "both" or "none".
    std::string firstWitness, secondWitness;
    std::string kind;  // "a" a slip, "b" a taboo or variant form, "c" a real variant, "d" layout
    std::string final; // the reading of the note's text
};

// A note on a passage of table 经文 (table 注).
struct CommentaryNote
{
    Commentator commentator = Commentator::WangBi;
    int number = 0; // King Wen number of the passage's hexagram
    int order = 0;  // among this commentator's notes on the hexagram, from 1
    PassageKind kind = PassageKind::Judgement;
    int line = 0; // as Passage::line
    // Where the note stands: after this many code points of the passage's
    // simplified text (its punctuation counted); 0 before its first character.
    int position = 0;
    std::string simplified, traditional;
    std::string otherWitness;          // 王弼注: the second witness's reading where it differs
    std::vector<NoteVariant> variants; // 本义: the differences between its editions
};

// Legge's English of a paragraph of a passage that table 经文 holds without
// it: 文言 of 乾 and 坤, the small image of 用九 and 用六 (table 经文英文).
struct PassageEnglish
{
    int number = 0;
    PassageKind kind = PassageKind::Wenyan;
    int line = 0;
    int paragraph = 0; // of the passage's text cut at its line breaks, from 1
    int chapter = 0;   // Legge's chapter
    int leggeParagraph = 0;
    std::string english;
};

// The other wings, the two commentaries and the rest of Legge's English.
struct ClassicTexts
{
    std::vector<WingBookTitle> books;           // by book
    std::vector<WingParagraph> paragraphs;      // by book, then paragraph
    std::vector<HexagramWing> hexagramWings;    // by hexagram, then book
    std::vector<CommentaryNote> notes;          // by commentator, hexagram, order
    std::vector<PassageEnglish> passageEnglish; // by hexagram, kind, reading order
    // Tables ("传文") or columns ("注.别本") that the file lacks; empty for a
    // complete database.
    std::vector<std::string> missing;

    // Null where the database has no such book, paragraph or text.
    const WingBookTitle* title(WingBook book) const;
    std::span<const WingParagraph> paragraphsOf(WingBook book) const;
    const WingParagraph* paragraph(WingBook book, int paragraph) const;
    const HexagramWing* sequence(int number) const;   // 序卦; null for 乾 and 坤
    const HexagramWing* miscellany(int number) const; // 杂卦
    // One commentator's notes on one hexagram, in reading order.
    std::span<const CommentaryNote> notesOf(Commentator commentator, int number) const;
    // Its notes on one passage, in the order they stand in it.
    std::vector<const CommentaryNote*> notesOn(Commentator commentator, int number,
                                               PassageKind kind, int line) const;
    // Legge's paragraphs of a passage, in reading order; each names the
    // paragraph of the passage it renders.
    std::vector<const PassageEnglish*> englishOf(int number, PassageKind kind, int line = 0) const;
};

// Reads the tables from the database file. Never throws: a missing file,
// table or column gives what there is and is named in missing.
ClassicTexts loadClassicTexts(const std::filesystem::path& databaseFile);

// The 注家 of table 注: "王弼", "朱熹".
std::string_view commentatorName(Commentator commentator);

} // namespace lumora::database
