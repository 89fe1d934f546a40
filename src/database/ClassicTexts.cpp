// SPDX-License-Identifier: GPL-3.0-or-later
#include "database/ClassicTexts.h"

#include "database/SqliteFile.h"
#include "database/TableReader.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

namespace lumora::database {

namespace {

bool knownBook(int number)
{
    return number >= 1 && number <= kWingBooks;
}

std::optional<Commentator> commentatorNamed(const std::string& name)
{
    for (const Commentator c : {Commentator::WangBi, Commentator::ZhuXi}) {
        if (commentatorName(c) == name)
            return c;
    }
    return std::nullopt;
}

void readBooks(sqlite3* db, ClassicTexts& texts)
{
    TableReader rows(db, "传", texts.missing);
    while (rows.next()) {
        const int book = rows.number("篇序");
        if (!knownBook(book))
            continue; // a book this version does not know
        texts.books.push_back(
            {WingBook(book), rows.text("篇名"), rows.text("繁体篇名"), rows.text("英文篇名")});
    }
    std::stable_sort(texts.books.begin(), texts.books.end(),
                     [](const auto& a, const auto& b) { return a.book < b.book; });
}

void readParagraphs(sqlite3* db, ClassicTexts& texts)
{
    {
        TableReader rows(db, "传文", texts.missing);
        while (rows.next()) {
            const int book = rows.number("篇序");
            if (!knownBook(book))
                continue;
            WingParagraph paragraph;
            paragraph.book = WingBook(book);
            paragraph.paragraph = rows.number("节");
            paragraph.chapter = rows.number("章");
            paragraph.simplified = rows.text("简体");
            paragraph.traditional = rows.text("繁体");
            texts.paragraphs.push_back(std::move(paragraph));
        }
    }
    std::stable_sort(texts.paragraphs.begin(), texts.paragraphs.end(),
                     [](const auto& a, const auto& b) {
                         return std::pair(a.book, a.paragraph) < std::pair(b.book, b.paragraph);
                     });

    struct Ordered
    {
        int order;
        LeggeParagraph paragraph;
    };
    std::map<std::pair<int, int>, std::vector<Ordered>> english;
    TableReader rows(db, "传文英文", texts.missing);
    while (rows.next()) {
        english[{rows.number("篇序"), rows.number("节")}].push_back(
            {rows.number("序"), {rows.number("章"), rows.text("段"), rows.text("英文")}});
    }
    for (WingParagraph& paragraph : texts.paragraphs) {
        const auto it = english.find({int(paragraph.book), paragraph.paragraph});
        if (it == english.end())
            continue;
        std::stable_sort(it->second.begin(), it->second.end(),
                         [](const auto& a, const auto& b) { return a.order < b.order; });
        for (Ordered& o : it->second)
            paragraph.english.push_back(std::move(o.paragraph));
    }
}

void readHexagramWings(sqlite3* db, ClassicTexts& texts)
{
    TableReader rows(db, "卦传", texts.missing);
    while (rows.next()) {
        const int book = rows.number("篇序");
        if (book != int(WingBook::Xugua) && book != int(WingBook::Zagua))
            continue;
        texts.hexagramWings.push_back({rows.number("卦序"), WingBook(book), rows.text("简体"),
                                       rows.text("繁体"), rows.text("释"), rows.text("繁体释"),
                                       rows.text("英文")});
    }
    std::stable_sort(texts.hexagramWings.begin(), texts.hexagramWings.end(),
                     [](const auto& a, const auto& b) {
                         return std::pair(a.number, a.book) < std::pair(b.number, b.book);
                     });
}

void readNotes(sqlite3* db, ClassicTexts& texts)
{
    {
        TableReader rows(db, "注", texts.missing);
        while (rows.next()) {
            const auto commentator = commentatorNamed(rows.text("注家"));
            const auto kind = passageKindNamed(rows.text("类别"));
            if (!commentator || !kind)
                continue; // a commentary or a kind of text this version does not know
            CommentaryNote note;
            note.commentator = *commentator;
            note.number = rows.number("卦序");
            note.order = rows.number("序");
            note.kind = *kind;
            note.line = rows.number("爻位");
            note.position = rows.number("位置");
            note.simplified = rows.text("简体");
            note.traditional = rows.text("繁体");
            note.otherWitness = rows.text("别本");
            texts.notes.push_back(std::move(note));
        }
    }
    std::stable_sort(texts.notes.begin(), texts.notes.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.commentator, a.number, a.order) <
               std::tuple(b.commentator, b.number, b.order);
    });

    std::map<std::pair<int, int>, CommentaryNote*> benyi; // by hexagram and order
    for (CommentaryNote& note : texts.notes) {
        if (note.commentator == Commentator::ZhuXi)
            benyi[{note.number, note.order}] = &note;
    }
    TableReader rows(db, "本义异文", texts.missing);
    while (rows.next()) {
        const auto note = benyi.find({rows.number("卦序"), rows.number("序")});
        if (note == benyi.end())
            continue; // a difference in no note
        note->second->variants.push_back({rows.number("行"), rows.text("底本"), rows.text("校本"),
                                          rows.text("旁证一"), rows.text("旁证二"), rows.text("类"),
                                          rows.text("定")});
    }
    for (CommentaryNote& note : texts.notes) {
        std::stable_sort(note.variants.begin(), note.variants.end(),
                         [](const auto& a, const auto& b) { return a.row < b.row; });
    }
}

void readPassageEnglish(sqlite3* db, ClassicTexts& texts)
{
    struct Ordered
    {
        int order;
        PassageEnglish english;
    };
    std::vector<Ordered> read;
    TableReader rows(db, "经文英文", texts.missing);
    while (rows.next()) {
        const auto kind = passageKindNamed(rows.text("类别"));
        if (!kind)
            continue;
        read.push_back({rows.number("序"),
                        {rows.number("卦序"), *kind, rows.number("爻位"), rows.number("段"),
                         rows.number("章"), rows.number("节"), rows.text("英文")}});
    }
    std::stable_sort(read.begin(), read.end(), [](const Ordered& a, const Ordered& b) {
        return std::tuple(a.english.number, a.english.kind, a.english.line, a.order) <
               std::tuple(b.english.number, b.english.kind, b.english.line, b.order);
    });
    for (Ordered& o : read)
        texts.passageEnglish.push_back(std::move(o.english));
}

} // namespace

std::string_view commentatorName(Commentator commentator)
{
    return commentator == Commentator::WangBi ? "王弼" : "朱熹";
}

const WingBookTitle* ClassicTexts::title(WingBook book) const
{
    for (const WingBookTitle& t : books) {
        if (t.book == book)
            return &t;
    }
    return nullptr;
}

std::span<const WingParagraph> ClassicTexts::paragraphsOf(WingBook book) const
{
    const auto first =
        std::lower_bound(paragraphs.begin(), paragraphs.end(), book,
                         [](const WingParagraph& p, WingBook b) { return p.book < b; });
    const auto last =
        std::upper_bound(first, paragraphs.end(), book,
                         [](WingBook b, const WingParagraph& p) { return b < p.book; });
    return {first, last};
}

const WingParagraph* ClassicTexts::paragraph(WingBook book, int number) const
{
    for (const WingParagraph& p : paragraphsOf(book)) {
        if (p.paragraph == number)
            return &p;
    }
    return nullptr;
}

const HexagramWing* ClassicTexts::sequence(int number) const
{
    for (const HexagramWing& w : hexagramWings) {
        if (w.number == number && w.book == WingBook::Xugua)
            return &w;
    }
    return nullptr;
}

const HexagramWing* ClassicTexts::miscellany(int number) const
{
    for (const HexagramWing& w : hexagramWings) {
        if (w.number == number && w.book == WingBook::Zagua)
            return &w;
    }
    return nullptr;
}

std::span<const CommentaryNote> ClassicTexts::notesOf(Commentator commentator, int number) const
{
    using Key = std::pair<Commentator, int>;
    const Key key(commentator, number);
    const auto first = std::lower_bound(
        notes.begin(), notes.end(), key,
        [](const CommentaryNote& n, const Key& k) { return Key(n.commentator, n.number) < k; });
    const auto last =
        std::upper_bound(first, notes.end(), key, [](const Key& k, const CommentaryNote& n) {
            return k < Key(n.commentator, n.number);
        });
    return {first, last};
}

std::vector<const CommentaryNote*> ClassicTexts::notesOn(Commentator commentator, int number,
                                                         PassageKind kind, int line) const
{
    std::vector<const CommentaryNote*> found;
    for (const CommentaryNote& note : notesOf(commentator, number)) {
        if (note.kind == kind && note.line == line)
            found.push_back(&note);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto* a, const auto* b) { return a->position < b->position; });
    return found;
}

std::vector<const PassageEnglish*> ClassicTexts::englishOf(int number, PassageKind kind,
                                                           int line) const
{
    std::vector<const PassageEnglish*> found;
    for (const PassageEnglish& e : passageEnglish) {
        if (e.number == number && e.kind == kind && e.line == line)
            found.push_back(&e);
    }
    return found;
}

ClassicTexts loadClassicTexts(const std::filesystem::path& databaseFile)
{
    ClassicTexts texts;
    sqlite3* db = nullptr;
    if (databaseFile.empty() ||
        sqlite3_open_v2(immutableFileUri(databaseFile.string()).c_str(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        db = nullptr; // every table is then missing
    }
    readBooks(db, texts);
    readParagraphs(db, texts);
    readHexagramWings(db, texts);
    readNotes(db, texts);
    readPassageEnglish(db, texts);
    sqlite3_close(db);
    return texts;
}

} // namespace lumora::database
