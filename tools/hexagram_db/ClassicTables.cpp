// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicTables.h"

#include "HexagramSource.h"
#include "JsonFields.h"

#include <nlohmann/json.hpp>

#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace lumora::tools {

namespace {

using nlohmann::json;

struct BookSource
{
    const char* key; // in wings.json
    const char* englishTitle;
};

// In the received order; Legge's titles of his Appendixes III, V, VI and VII.
constexpr std::array<BookSource, 5> kBooks{{
    {"xici_shang", "The Great Appendix, Section I"},
    {"xici_xia", "The Great Appendix, Section II"},
    {"shuogua", "Treatise of Remarks on the Trigrams"},
    {"xugua", "The Orderly Sequence of the Hexagrams"},
    {"zagua", "Treatise on the Hexagrams taken promiscuously, according to the opposition or "
              "diversity of their meaning"},
}};
constexpr int kSequence = 4;
constexpr int kMiscellany = 5;

int bookNumber(const std::string& key)
{
    for (std::size_t i = 0; i < kBooks.size(); ++i) {
        if (key == kBooks[i].key)
            return int(i) + 1;
    }
    throw SourceError("no book " + key);
}

int integer(const json& object, const char* key)
{
    const json& value = member(object, key);
    if (!value.is_number_integer())
        throw SourceError(std::string("field ") + key + " is not a whole number");
    return value.get<int>();
}

std::vector<std::string> cut(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream in(text);
    for (std::string piece; std::getline(in, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

// The passage of hexagrams.json that a note's field names: its 类别 and 爻位
// as table 经文 has them, and its simplified text.
struct KeyedPassage
{
    std::string kind;
    int line = 0;
    std::string simplified;
};

KeyedPassage keyedPassage(const json& hexagram, const std::string& field)
{
    static const std::map<std::string, std::string> plain{
        {"judgement", "卦辞"}, {"tuan", "彖传"}, {"image", "大象"}, {"wenyan", "文言"}};
    if (const auto it = plain.find(field); it != plain.end())
        return {it->second, 0, text(hexagram, field.c_str())};
    if (field == "extra.text" || field == "extra.small_image") {
        const json& extra = member(hexagram, "extra");
        if (extra.is_null())
            throw SourceError("a note on 用九/用六 of a hexagram without them");
        return field == "extra.text" ? KeyedPassage{"用辞", 0, text(extra, "text")}
                                     : KeyedPassage{"用辞小象", 0, text(extra, "small_image")};
    }
    // lines.N.text, lines.N.small_image
    const std::vector<std::string> parts = cut(field, '.');
    if (parts.size() == 3 && parts[0] == "lines" && parts[1].size() == 1 && parts[1][0] >= '0' &&
        parts[1][0] <= '5' && (parts[2] == "text" || parts[2] == "small_image")) {
        const int index = parts[1][0] - '0';
        const json& line = member(hexagram, "lines").at(std::size_t(index));
        return {parts[2] == "text" ? "爻辞" : "小象", index + 1, text(line, parts[2].c_str())};
    }
    throw SourceError("a note keyed to no passage: " + field);
}

const json& hexagramOf(const json& hexagrams, int number)
{
    for (const json& h : hexagrams) {
        if (h.value("number", 0) == number)
            return h;
    }
    throw SourceError("hexagrams.json lacks hexagram " + std::to_string(number));
}

void readNotes(ClassicTables& tables, const json& hexagrams, const json& source,
               const std::string& commentator)
{
    if (!source.is_array() || source.size() != 64)
        throw SourceError("the notes of " + commentator + " need 64 hexagrams");
    for (const json& entry : source) {
        const int number = integer(entry, "number");
        const json& hexagram = hexagramOf(hexagrams, number);
        int order = 0;
        for (const json& note : member(entry, "notes")) {
            NoteRow row;
            row.commentator = commentator;
            row.number = number;
            row.order = ++order;
            const KeyedPassage passage = keyedPassage(hexagram, text(note, "field"));
            row.kind = passage.kind;
            row.line = passage.line;
            row.position = integer(note, "position");
            if (row.position < 0 || std::size_t(row.position) > codePoints(passage.simplified))
                throw SourceError(commentator + " on " + std::to_string(number) + ": note " +
                                  std::to_string(order) + " stands past its passage");
            row.simplified = text(note, "text");
            row.traditional = text(note, "traditional");
            if (row.simplified.empty() || codePoints(row.simplified) != codePoints(row.traditional))
                throw SourceError(commentator + " on " + std::to_string(number) + ": note " +
                                  std::to_string(order) + " is empty or not in both scripts");
            row.otherWitness = text(note, "wyg_traditional");
            if (const auto variants = note.find("variants"); variants != note.end()) {
                for (const json& v : *variants) {
                    tables.variants.push_back({number, row.order, integer(v, "row"),
                                               text(v, "base"), text(v, "other"), text(v, "T1"),
                                               text(v, "T2"), text(v, "class"), text(v, "final")});
                }
            }
            tables.notes.push_back(std::move(row));
        }
    }
}

// Legge's paragraphs of the Great Appendix and the Treatise on the Trigrams,
// placed under the paragraphs of the books by legge_paragraphs.tsv.
void placeLegge(ClassicTables& tables, const json& wings, const json& appendices,
                const std::filesystem::path& placesFile)
{
    struct Legge
    {
        int chapter;
        std::string english;
        bool placed = false;
    };
    std::map<int, std::map<int, Legge>> legge; // book → Legge's number → paragraph
    auto take = [&](int book, const json& paragraphs) {
        for (const json& p : paragraphs)
            legge[book][integer(p, "paragraph")] = {integer(p, "chapter"), text(p, "text")};
    };
    const json& greatAppendix = member(appendices, "appendix_3");
    take(1, member(greatAppendix, "section_1"));
    take(2, member(greatAppendix, "section_2"));
    take(3, member(appendices, "appendix_5"));

    std::ifstream in(placesFile, std::ios::binary);
    if (!in)
        throw SourceError("cannot read " + placesFile.string());
    std::set<std::pair<int, int>> rows;
    bool header = true;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        if (std::exchange(header, false))
            continue;
        const std::vector<std::string> fields = cut(line, '\t');
        if (fields.size() != 3)
            throw SourceError("legge_paragraphs.tsv: not three fields: " + line);
        const int book = bookNumber(fields[0]);
        const int paragraph = std::stoi(fields[1]);
        const json& paragraphs = member(member(wings, fields[0].c_str()), "paragraphs");
        if (paragraph < 1 || std::size_t(paragraph) > paragraphs.size() ||
            !rows.emplace(book, paragraph).second)
            throw SourceError("legge_paragraphs.tsv: paragraph " + fields[1] + " of " + fields[0] +
                              " unknown or placed twice");
        const int chapter = integer(paragraphs[std::size_t(paragraph - 1)], "zhu_xi_chapter");
        int order = 0;
        for (const std::string& number : cut(fields[2], ',')) {
            const auto it = legge[book].find(std::stoi(number));
            const std::string which =
                "legge_paragraphs.tsv: Legge's " + number + " of " + fields[0];
            if (it == legge[book].end())
                throw SourceError(which + " does not exist");
            if (it->second.chapter != chapter)
                throw SourceError(which + " (chapter " + std::to_string(it->second.chapter) +
                                  ") stands outside chapter " + std::to_string(chapter));
            if (std::exchange(it->second.placed, true))
                throw SourceError(which + " is placed twice");
            tables.bookEnglish.push_back(
                {book, paragraph, ++order, chapter, number, it->second.english});
        }
    }
    for (const auto& [book, paragraphs] : legge) {
        const std::size_t count =
            member(member(wings, kBooks[std::size_t(book - 1)].key), "paragraphs").size();
        for (std::size_t p = 1; p <= count; ++p) {
            if (!rows.contains({book, int(p)}))
                throw SourceError(std::string("legge_paragraphs.tsv lacks paragraph ") +
                                  std::to_string(p) + " of " + kBooks[std::size_t(book - 1)].key);
        }
        for (const auto& [number, paragraph] : paragraphs) {
            if (!paragraph.placed)
                throw SourceError("legge_paragraphs.tsv does not place Legge's " +
                                  std::to_string(number) + " of " +
                                  kBooks[std::size_t(book - 1)].key);
        }
    }
}

std::string joined(const std::vector<std::string>& pieces, const char* separator)
{
    std::string text;
    for (const std::string& piece : pieces)
        text += (text.empty() ? "" : separator) + piece;
    return text;
}

// The text cut after each ". ", in as many pieces as asked for; the last
// takes the rest.
std::vector<std::string> sentencesOf(const std::string& text, std::size_t count)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (pieces.size() + 1 < count) {
        const std::size_t stop = text.find(". ", start);
        if (stop == std::string::npos)
            throw SourceError("appendix_6: cannot cut in " + std::to_string(count) + ": " + text);
        pieces.push_back(text.substr(start, stop + 1 - start));
        start = stop + 2;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// Legge's Orderly Sequence: under each section's paragraph of 序卦, and for
// each hexagram the sentences from the one that brought in the hexagram
// before it to the one that brings it in, as the Chinese entries are cut. The
// second section opens with 咸 unnamed, in a printed paragraph of its own.
std::map<int, std::string> readSequence(ClassicTables& tables, const json& appendix)
{
    std::map<int, std::string> english;
    std::map<int, int> orders;
    int last = 0;
    std::vector<std::string> pending;
    int section = 0;
    for (const json& p : appendix) {
        const int s = integer(p, "section");
        if (s != 1 && s != 2)
            throw SourceError("appendix_6: no section " + std::to_string(s));
        const std::string printed = text(p, "text");
        tables.bookEnglish.push_back(
            {kSequence, s, ++orders[s], s, text(p, "legge_numbers"), printed});
        std::string opening;
        if (s != section) {
            if (!pending.empty() && last != 0)
                english[last] += " " + joined(pending, " ");
            pending.clear();
            section = s;
            if (s == 2) {
                opening = printed.substr(0, printed.find('\n'));
                english[31] = opening;
            }
        }
        for (const json& sentence : member(p, "sentences")) {
            const std::string words = text(sentence, "text");
            const json& introduces = member(sentence, "introduces");
            if (!opening.empty() && introduces.empty() && opening.find(words) != std::string::npos)
                continue; // part of 咸's paragraph
            opening.clear();
            // A sentence that brings in several hexagrams is cut at its full
            // stops, one piece for each (节 and 中孚).
            std::vector<std::string> pieces{words};
            if (introduces.size() > 1)
                pieces = sentencesOf(words, introduces.size());
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                pending.push_back(pieces[i]);
                if (i >= introduces.size())
                    continue;
                last = introduces[i].get<int>();
                if (english.contains(last))
                    throw SourceError("appendix_6 brings in " + std::to_string(last) + " twice");
                english[last] = joined(pending, " ");
                pending.clear();
            }
        }
    }
    if (!pending.empty() && last != 0)
        english[last] += " " + joined(pending, " ");
    return english;
}

// Legge's verse of 杂卦, its lines under the one paragraph and for each
// hexagram the lines of its pair.
std::map<int, std::string> readMiscellany(ClassicTables& tables, const json& appendix)
{
    std::map<int, std::string> english;
    int order = 0;
    for (const json& entry : appendix) {
        std::vector<std::string> lines;
        for (const json& line : member(entry, "lines"))
            lines.push_back(line.get<std::string>());
        const std::string verse = joined(lines, "\n");
        tables.bookEnglish.push_back(
            {kMiscellany, 1, ++order, 0, text(entry, "legge_numbers"), verse});
        for (const json& number : member(entry, "hexagrams")) {
            if (!english.emplace(number.get<int>(), verse).second)
                throw SourceError("appendix_7 names " + number.dump() + " twice");
        }
    }
    return english;
}

void readHexagramWings(ClassicTables& tables, const json& book, int number_,
                       const std::map<int, std::string>& english)
{
    const json& entries = member(book, "by_hexagram");
    if (entries.size() != 64)
        throw SourceError("by_hexagram needs 64 entries");
    for (const json& entry : entries) {
        HexagramWingRow row;
        row.number = integer(entry, "number");
        row.book = number_;
        row.simplified = text(entry, "text");
        row.traditional = text(entry, "traditional_text");
        if (row.simplified.empty())
            continue; // 乾 and 坤 have no sentence of 序卦 of their own
        row.gloss = text(entry, "gloss");
        row.traditionalGloss = text(entry, "traditional_gloss");
        const auto it = english.find(row.number);
        if (it == english.end())
            throw SourceError("Legge has nothing for hexagram " + std::to_string(row.number) +
                              " in " + kBooks[std::size_t(number_ - 1)].key);
        row.english = it->second;
        tables.hexagramWings.push_back(std::move(row));
    }
}

void readPassageEnglish(ClassicTables& tables, const json& hexagrams, const json& appendices)
{
    // Appendix II, paragraph 7 of hexagrams 1 and 2: the small image of 用九/用六.
    for (const json& p : member(appendices, "appendix_2_all_lines")) {
        if (text(p, "hexagrams_json") != "extra.small_image")
            throw SourceError("appendix_2_all_lines: not the small image of 用九/用六");
        tables.passageEnglish.push_back(
            {integer(p, "number"), "用辞小象", 0, 1, 1, 0, 7, text(p, "text")});
    }
    // Appendix IV: 文言, each of Legge's paragraphs under the paragraph it renders.
    for (const auto& [key, paragraphs] : member(appendices, "appendix_4").items()) {
        const int number = std::stoi(key);
        const std::size_t count = cut(text(hexagramOf(hexagrams, number), "wenyan"), '\n').size();
        int order = 0;
        for (const json& p : paragraphs) {
            const int index = integer(p, "wenyan_index");
            if (index < 0 || std::size_t(index) >= count)
                throw SourceError("appendix_4: 文言 of " + key + " has no paragraph " +
                                  std::to_string(index));
            tables.passageEnglish.push_back({number, "文言", 0, index + 1, ++order,
                                             integer(p, "chapter"), integer(p, "paragraph"),
                                             text(p, "text")});
        }
    }
}

} // namespace

ClassicTables readClassicTables(const ClassicSources& sources)
{
    const json hexagrams = readJson(sources.hexagrams);
    const json wings = readJson(sources.wings);
    const json appendices = readJson(sources.leggeAppendices);
    ClassicTables tables;
    try {
        for (std::size_t b = 0; b < kBooks.size(); ++b) {
            const int book = int(b) + 1;
            const json& source = member(wings, kBooks[b].key);
            tables.books.push_back({book, text(source, "title"), text(source, "traditional_title"),
                                    kBooks[b].englishTitle});
            int expected = 0;
            for (const json& p : member(source, "paragraphs")) {
                BookParagraphRow row{book, integer(p, "n"), p.value("zhu_xi_chapter", 0),
                                     text(p, "text"), text(p, "traditional_text")};
                if (row.paragraph != ++expected || row.simplified.empty() ||
                    codePoints(row.simplified) != codePoints(row.traditional))
                    throw SourceError(std::string(kBooks[b].key) + ": paragraph " +
                                      std::to_string(expected) +
                                      " out of order, empty or not in both scripts");
                tables.paragraphs.push_back(std::move(row));
            }
        }
        placeLegge(tables, wings, appendices, sources.leggeParagraphs);
        const auto sequence = readSequence(tables, member(appendices, "appendix_6"));
        const auto miscellany = readMiscellany(tables, member(appendices, "appendix_7"));
        readHexagramWings(tables, member(wings, "xugua"), kSequence, sequence);
        readHexagramWings(tables, member(wings, "zagua"), kMiscellany, miscellany);
        readNotes(tables, hexagrams, readJson(sources.commentary), "王弼");
        readNotes(tables, hexagrams, readJson(sources.benyi), "朱熹");
        readPassageEnglish(tables, hexagrams, appendices);
    } catch (const json::exception& e) {
        throw SourceError(std::string("the classic's sources: ") + e.what());
    }
    return tables;
}

} // namespace lumora::tools
