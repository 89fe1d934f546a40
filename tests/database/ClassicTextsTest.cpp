// SPDX-License-Identifier: GPL-3.0-or-later
// The other wings, the commentaries and the rest of Legge's English: the
// shipped database against its sources, older files without them, and the
// builder's checks of where Legge's paragraphs go.
#include "database/HexagramLibrary.h"

#include "database/HexagramPassages.h"

#include "ClassicTables.h"
#include "HexagramSource.h"
#include "support/SqliteFiles.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <set>

namespace lumora::database {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kShipped = fs::path(LUMORA_RUN_DIR) / "六十四.db";
const fs::path kData = fs::path(LUMORA_SOURCE_DIR) / "data";

json readJson(const fs::path& path)
{
    std::ifstream in(path);
    return json::parse(in);
}

std::u32string utf32(const std::string& text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + std::size_t(k)]) & 0x3F);
        out += point;
        i += std::size_t(length);
    }
    return out;
}

class ShippedClassicTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_library = new HexagramLibrary(loadHexagramLibrary(kShipped)); }
    static void TearDownTestSuite() { delete s_library; }
    const ClassicTexts& classic() const { return s_library->classic(); }
    static HexagramLibrary* s_library;
};
HexagramLibrary* ShippedClassicTest::s_library = nullptr;

TEST_F(ShippedClassicTest, BooksHoldEveryParagraphWithLeggeUnderItsOwnChapter)
{
    EXPECT_TRUE(classic().missing.empty());
    const json wings = readJson(kData / "wings.json");
    const json legge = readJson(kData / "legge_appendices.json");
    const char* const keys[] = {"xici_shang", "xici_xia", "shuogua", "xugua", "zagua"};
    ASSERT_EQ(classic().books.size(), 5u);
    for (int b = 1; b <= kWingBooks; ++b) {
        const WingBook book = WingBook(b);
        const json& source = wings[keys[b - 1]];
        SCOPED_TRACE(keys[b - 1]);
        ASSERT_NE(classic().title(book), nullptr);
        EXPECT_EQ(classic().title(book)->title, source["title"]);
        EXPECT_EQ(classic().title(book)->traditionalTitle, source["traditional_title"]);
        const auto paragraphs = classic().paragraphsOf(book);
        ASSERT_EQ(paragraphs.size(), source["paragraphs"].size());
        for (std::size_t i = 0; i < paragraphs.size(); ++i) {
            const json& p = source["paragraphs"][i];
            EXPECT_EQ(paragraphs[i].paragraph, int(i) + 1);
            EXPECT_EQ(&paragraphs[i], classic().paragraph(book, int(i) + 1));
            EXPECT_EQ(paragraphs[i].simplified, p["text"]);
            EXPECT_EQ(paragraphs[i].traditional, p["traditional_text"]);
            EXPECT_EQ(paragraphs[i].chapter, p.value("zhu_xi_chapter", 0));
            EXPECT_FALSE(paragraphs[i].english.empty()) << i + 1;
            // Legge follows 朱熹's chapters (in 序卦 his two sections).
            for (const LeggeParagraph& l : paragraphs[i].english) {
                EXPECT_EQ(l.chapter, book == WingBook::Xugua   ? int(i) + 1
                                     : book == WingBook::Zagua ? 0
                                                               : paragraphs[i].chapter)
                    << l.number;
            }
        }
    }
    // Every one of Legge's paragraphs is under some paragraph, once.
    auto placed = [&](WingBook book) {
        std::multiset<std::string> english;
        for (const WingParagraph& p : classic().paragraphsOf(book))
            for (const LeggeParagraph& l : p.english)
                english.insert(l.english);
        return english;
    };
    auto expect = [](const json& paragraphs, auto textOf) {
        std::multiset<std::string> english;
        for (const json& p : paragraphs)
            english.insert(textOf(p));
        return english;
    };
    const auto text = [](const json& p) { return p["text"].get<std::string>(); };
    EXPECT_EQ(placed(WingBook::XiciUpper), expect(legge["appendix_3"]["section_1"], text));
    EXPECT_EQ(placed(WingBook::XiciLower), expect(legge["appendix_3"]["section_2"], text));
    EXPECT_EQ(placed(WingBook::Shuogua), expect(legge["appendix_5"], text));
    EXPECT_EQ(placed(WingBook::Xugua), expect(legge["appendix_6"], text));
    EXPECT_EQ(placed(WingBook::Zagua).size(), legge["appendix_7"].size());
    // 天一地二 stands in the received order after 朱熹's chapter 10, and Legge
    // puts it first in chapter 9; under ¶22 大衍之数 comes before 天数五.
    const WingParagraph* heavenOne = classic().paragraph(WingBook::XiciUpper, 30);
    ASSERT_TRUE(heavenOne && heavenOne->english.size() == 1);
    EXPECT_EQ(heavenOne->english[0].number, "49");
    const WingParagraph* greatExpansion = classic().paragraph(WingBook::XiciUpper, 22);
    ASSERT_TRUE(greatExpansion && greatExpansion->english.size() == 2);
    EXPECT_TRUE(greatExpansion->english[0].english.starts_with("The numbers of the great "
                                                               "expansion"));
}

TEST_F(ShippedClassicTest, SequenceAndMiscellanyOfEachHexagram)
{
    const json wings = readJson(kData / "wings.json");
    for (int number = 1; number <= 64; ++number) {
        SCOPED_TRACE(number);
        const json& sequence = wings["xugua"]["by_hexagram"][std::size_t(number - 1)];
        const json& miscellany = wings["zagua"]["by_hexagram"][std::size_t(number - 1)];
        const HexagramWing* s = classic().sequence(number);
        if (sequence["text"].is_null()) {
            EXPECT_EQ(s, nullptr);
        } else {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->simplified, sequence["text"]);
            EXPECT_EQ(s->traditional, sequence["traditional_text"]);
            EXPECT_EQ(s->gloss, sequence.value("gloss", ""));
            EXPECT_FALSE(s->english.empty());
        }
        const HexagramWing* m = classic().miscellany(number);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->simplified, miscellany["text"]);
        EXPECT_EQ(m->traditional, miscellany["traditional_text"]);
        EXPECT_FALSE(m->english.empty());
    }
    // Legge's sentences cut as the Chinese is: each from the one that brought
    // in the hexagram before.
    EXPECT_EQ(classic().sequence(3)->english,
              "When there were heaven and earth, then afterwards all things were produced. What "
              "fill up (the space) between heaven and earth are (those) all things. Hence (Khien "
              "and Khwăn) are followed by Kun.");
    EXPECT_TRUE(classic().sequence(31)->english.starts_with("Heaven and earth existing"));
    EXPECT_TRUE(classic().sequence(31)->english.ends_with("propriety and righteousness."));
    EXPECT_TRUE(classic().sequence(32)->english.ends_with("Hence Hsien is followed by Hăng."));
    EXPECT_EQ(classic().miscellany(1)->english, classic().miscellany(2)->english);
}

// The passage of 经文 that a note is on.
const Passage* passageOf(const HexagramLibrary& library, const CommentaryNote& note)
{
    for (const Passage* p : library.passagesOf(note.number)) {
        if (p->kind == note.kind && p->line == note.line)
            return p;
    }
    return nullptr;
}

bool searchable(char32_t c)
{
    static const std::u32string punctuation = U"，。；：、？！“”‘’「」『』《》（）·\n";
    return punctuation.find(c) == std::u32string::npos;
}

TEST_F(ShippedClassicTest, EveryNoteStandsInItsPassageWhereItsSourcePutsIt)
{
    for (const auto& [commentator, file] : {std::pair(Commentator::WangBi, "commentary.json"),
                                            std::pair(Commentator::ZhuXi, "benyi.json")}) {
        SCOPED_TRACE(file);
        std::size_t count = 0, variants = 0, expectedVariants = 0;
        for (const json& hexagram : readJson(kData / file)) {
            const int number = hexagram["number"];
            const auto notes = classic().notesOf(commentator, number);
            ASSERT_EQ(notes.size(), hexagram["notes"].size()) << number;
            for (std::size_t i = 0; i < notes.size(); ++i) {
                const CommentaryNote& note = notes[i];
                const json& source = hexagram["notes"][i];
                SCOPED_TRACE(std::to_string(number) + " " + source["field"].get<std::string>());
                EXPECT_EQ(note.order, int(i) + 1);
                EXPECT_EQ(note.simplified, source["text"]);
                EXPECT_EQ(note.traditional, source["traditional"]);
                EXPECT_EQ(note.otherWitness, source.value("wyg_traditional", ""));
                const Passage* passage = passageOf(*s_library, note);
                ASSERT_NE(passage, nullptr);
                const std::u32string text = utf32(passage->simplified);
                ASSERT_LE(std::size_t(note.position), text.size());
                EXPECT_EQ(note.position, source["position"]);
                // The character before the note is the last of those the
                // witness prints it after (0: right after the name).
                if (source.contains("after") && note.position > 0) {
                    std::u32string before = text.substr(0, std::size_t(note.position));
                    while (!before.empty() && !searchable(before.back()))
                        before.pop_back();
                    ASSERT_FALSE(before.empty());
                    EXPECT_EQ(before.back(), utf32(source["after"]).back());
                }
                const auto on = classic().notesOn(commentator, number, note.kind, note.line);
                EXPECT_NE(std::find(on.begin(), on.end(), &note), on.end());
                variants += note.variants.size();
                expectedVariants += source.value("variants", json::array()).size();
            }
            count += notes.size();
        }
        EXPECT_EQ(variants, expectedVariants);
        EXPECT_EQ(count, commentator == Commentator::WangBi ? 799u : 450u);
    }
    // 坤 卦辞: 本义's variant 低 → 抵, 大抵能安于正则吉也.
    const auto kun = classic().notesOn(Commentator::ZhuXi, 2, PassageKind::Judgement, 0);
    ASSERT_EQ(kun.size(), 1u);
    ASSERT_EQ(kun[0]->variants.size(), 1u);
    EXPECT_EQ(kun[0]->variants[0].base, "低");
    EXPECT_EQ(kun[0]->variants[0].final, "抵");
    EXPECT_NE(kun[0]->simplified.find("大抵"), std::string::npos);
}

TEST_F(ShippedClassicTest, LeggeReachesWenyanAndTheUseOfNineAndSix)
{
    const json legge = readJson(kData / "legge_appendices.json");
    for (const int number : {1, 2}) {
        SCOPED_TRACE(number);
        const auto use = classic().englishOf(number, PassageKind::UseImage);
        ASSERT_EQ(use.size(), 1u);
        EXPECT_EQ(use[0]->english, legge["appendix_2_all_lines"][number - 1]["text"]);
        EXPECT_EQ(use[0]->paragraph, 1);

        const json& source = legge["appendix_4"][std::to_string(number)];
        const auto wenyan = classic().englishOf(number, PassageKind::Wenyan);
        ASSERT_EQ(wenyan.size(), source.size());
        const Passage* chinese = passagesByKind(*s_library, number).wenyan;
        ASSERT_NE(chinese, nullptr);
        const auto paragraphs =
            std::count(chinese->simplified.begin(), chinese->simplified.end(), '\n') + 1;
        for (std::size_t i = 0; i < wenyan.size(); ++i) {
            EXPECT_EQ(wenyan[i]->english, source[i]["text"]);
            EXPECT_EQ(wenyan[i]->paragraph, source[i]["wenyan_index"].get<int>() + 1);
            EXPECT_EQ(wenyan[i]->leggeParagraph, source[i]["paragraph"]);
            EXPECT_LE(wenyan[i]->paragraph, paragraphs);
            if (i > 0) {
                EXPECT_GE(wenyan[i]->paragraph, wenyan[i - 1]->paragraph);
            }
        }
        // Every paragraph of the Chinese has Legge under it.
        EXPECT_EQ(wenyan.back()->paragraph, paragraphs);
    }
    EXPECT_TRUE(classic().englishOf(3, PassageKind::Wenyan).empty());
}

// Files from before the wings joined the database, or that lost parts of them.
struct OlderClassicFile
{
    const char* label;
    const char* sql; // empty: no file at all
    std::vector<std::string> missing;
    std::size_t paragraphs, notes;
};

class OlderClassicTest : public ::testing::TestWithParam<OlderClassicFile>
{
};

const std::vector<std::string> kEveryTable{"传", "传文",     "传文英文", "卦传",
                                           "注", "本义异文", "经文英文"};

TEST_P(OlderClassicTest, GivesWhatThereIsAndNamesWhatIsMissing)
{
    const OlderClassicFile& c = GetParam();
    const fs::path dir =
        test::freshDirectory(LUMORA_TEST_TMP, std::string("older_classic_") + c.label);
    const fs::path file = dir / "六十四.db";
    if (*c.sql != '\0')
        test::writeSqliteFile(file, c.sql);
    const HexagramLibrary library = loadHexagramLibrary(file);
    const ClassicTexts& classic = library.classic();
    EXPECT_EQ(classic.missing, c.missing);
    EXPECT_EQ(classic.paragraphs.size(), c.paragraphs);
    EXPECT_EQ(classic.notes.size(), c.notes);
    EXPECT_EQ(classic.sequence(3), nullptr);
    EXPECT_TRUE(classic.paragraphsOf(WingBook::Zagua).empty());
    EXPECT_TRUE(classic.notesOn(Commentator::ZhuXi, 1, PassageKind::Judgement, 0).empty());
    // Asked for twice, read once.
    EXPECT_EQ(&library.classic(), &classic);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OlderClassicTest,
    ::testing::Values(
        OlderClassicFile{"no_file", "", kEveryTable, 0, 0},
        OlderClassicFile{"before_the_wings",
                         "CREATE TABLE 卦名 (卦序 INTEGER, 编码, 名称);"
                         "CREATE TABLE 经文 (卦序 INTEGER, 类别, 爻位 INTEGER, 简体, 序 INTEGER);",
                         kEveryTable, 0, 0},
        OlderClassicFile{"notes_without_witness_or_variants",
                         "CREATE TABLE 传文 (篇序, 节, 章, 简体, 繁体);"
                         "INSERT INTO 传文 VALUES (1, 1, 1, '天尊地卑', '天尊地卑');"
                         "INSERT INTO 传文 VALUES (9, 1, 1, '?', '?');"
                         "CREATE TABLE 注 (注家, 卦序, 序, 类别, 爻位, 位置, 简体, 繁体);"
                         "INSERT INTO 注 VALUES ('王弼', 1, 1, '爻辞', 1, 5, '文言备矣', "
                         "'文言備矣');"
                         "INSERT INTO 注 VALUES ('程颐', 1, 1, '爻辞', 1, 5, '?', '?');",
                         {"传", "传文英文", "卦传", "注.别本", "本义异文", "经文英文"},
                         1,
                         1}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST(LibraryWithoutFileTest, HasNoClassicTexts)
{
    const HexagramLibrary library;
    EXPECT_EQ(library.classic().missing, kEveryTable);
    EXPECT_TRUE(library.classic().books.empty());
}

// The builder places each of Legge's paragraphs once, in its own chapter, and
// leaves no paragraph of the books without a row.
struct Planting
{
    const char* label;
    const char* from; // a row of legge_paragraphs.tsv …
    const char* to;   // … as planted ("" drops it)
    const char* says; // in the builder's complaint
};

class LeggePlacesTest : public ::testing::TestWithParam<Planting>
{
};

TEST_P(LeggePlacesTest, BuilderRefusesAWrongPlace)
{
    const Planting& p = GetParam();
    std::ifstream in(kData / "legge_paragraphs.tsv", std::ios::binary);
    std::string places((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = places.find(p.from);
    ASSERT_NE(at, std::string::npos) << p.from;
    places.replace(at, std::string(p.from).size(), p.to);
    const fs::path dir =
        test::freshDirectory(LUMORA_TEST_TMP, std::string("legge_places_") + p.label);
    std::ofstream(dir / "legge_paragraphs.tsv", std::ios::binary) << places;

    const tools::ClassicSources sources{
        kData / "hexagrams.json",        kData / "wings.json",
        kData / "commentary.json",       kData / "benyi.json",
        kData / "legge_appendices.json", dir / "legge_paragraphs.tsv"};
    try {
        tools::readClassicTables(sources);
        ADD_FAILURE() << "accepted";
    } catch (const tools::SourceError& e) {
        EXPECT_NE(std::string(e.what()).find(p.says), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plantings, LeggePlacesTest,
    ::testing::Values(Planting{"outside_its_chapter", "xici_shang\t4\t20\n", "xici_shang\t4\t19\n",
                               "19 of xici_shang (chapter 3) stands outside chapter 4"},
                      Planting{"placed_twice", "xici_shang\t30\t49\n", "xici_shang\t30\t49,49\n",
                               "49 of xici_shang is placed twice"},
                      Planting{"not_placed", "shuogua\t3\t5,6\n", "shuogua\t3\t5\n",
                               "does not place Legge's 6"},
                      Planting{"paragraph_without_row", "xici_xia\t36\t66,67,68,69,70,71,72\n", "",
                               "lacks paragraph 36 of xici_xia"}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace lumora::database
