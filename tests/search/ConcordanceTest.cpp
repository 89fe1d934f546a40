// SPDX-License-Identifier: GPL-3.0-or-later
// The concordance on the shipped texts.
#include "search/Concordance.h"

#include "search/SearchSources.h"
#include "search/Utf8.h"
#include "search/VariantForms.h"

#include <gtest/gtest.h>

namespace lumora::search {
namespace {

using database::PassageKind;

// The passages of 经文, as the concordance has always searched them.
constexpr std::uint32_t kAll = kClassicKinds;

const Concordance& shipped()
{
    static const Concordance concordance(concordanceTexts(
        database::loadHexagramLibrary(std::string(LUMORA_RUN_DIR) + "/六十四.db")));
    return concordance;
}

struct Place
{
    int number;
    PassageKind kind;
    int line;
    bool operator==(const Place&) const = default;
};

std::vector<Place> places(const ConcordanceResult& result)
{
    std::vector<Place> found;
    for (const ConcordanceHit& hit : result.hits) {
        const ConcordanceText& text = shipped().textOf(hit);
        found.push_back({text.number, PassageKind(text.kind), text.line});
    }
    return found;
}

std::string marked(const ConcordanceResult& result, const ConcordanceHit& hit,
                   std::size_t context = 4)
{
    std::string text;
    for (const SnippetPart& part : shipped().snippet(result, hit, context))
        text += part.match ? "[" + part.text + "]" : part.text;
    return text;
}

TEST(ConcordanceTest, PhraseRunsAcrossPunctuationAndIsMarkedWithIt)
{
    // 屯: 元亨，利贞，勿用有攸往
    const ConcordanceResult result = shipped().search("元亨利贞", kAll);
    EXPECT_EQ(result.hits.size(), 7u);
    EXPECT_EQ(result.hexagrams, 6);
    const std::vector<Place> found = places(result);
    ASSERT_GE(found.size(), 3u);
    EXPECT_EQ(found[2], (Place{3, PassageKind::Judgement, 0}));
    EXPECT_EQ(marked(result, result.hits[2]), "[元亨，利贞]，勿用有…");
}

TEST(ConcordanceTest, EitherScriptFindsBoth)
{
    const auto simplified = places(shipped().search("见龙在田", kAll));
    EXPECT_EQ(simplified.size(), 6u);
    EXPECT_EQ(places(shipped().search("見龍在田", kAll)), simplified);
    EXPECT_EQ(places(shipped().search("见龍在田", kAll)), simplified);
    EXPECT_EQ(places(shipped().search("龍", kAll)), places(shipped().search("龙", kAll)));
    // 無 is written 无 in the texts; the names pair the two.
    EXPECT_EQ(places(shipped().search("無咎", kAll)), places(shipped().search("无咎", kAll)));
    EXPECT_FALSE(shipped().search("无咎", kAll).hits.empty());
}

TEST(ConcordanceTest, SecondTermNarrowsToTextsWithBoth)
{
    const ConcordanceResult both = shipped().search("龙  大人", kAll);
    EXPECT_EQ(both.hits.size(), 6u);
    EXPECT_EQ(both.hexagrams, 1);
    EXPECT_EQ(places(both)[0], (Place{1, PassageKind::LineText, 2}));
    EXPECT_EQ(marked(both, both.hits[0], 20), "见[龙]在田，利见[大人]。");
    EXPECT_EQ(marked(both, both.hits[0], 2), "见[龙]在田…");
    EXPECT_LT(both.hits.size(), shipped().search("龙", kAll).hits.size());
}

TEST(ConcordanceTest, KindsLimitTheScope)
{
    const ConcordanceResult all = shipped().search("吉", kAll);
    EXPECT_EQ(all.hits.size(), 245u);
    EXPECT_EQ(all.hexagrams, 60);
    const ConcordanceResult judgements = shipped().search("吉", 1u << int(PassageKind::Judgement));
    EXPECT_EQ(judgements.hits.size(), 23u);
    for (const Place& p : places(judgements))
        EXPECT_EQ(p.kind, PassageKind::Judgement);
    EXPECT_TRUE(shipped().search("吉", 0).hits.empty());
    // 履霜 is in 坤's first line, its small image and its 文言.
    EXPECT_EQ(places(shipped().search("履霜", kAll)),
              (std::vector<Place>{{2, PassageKind::LineText, 1},
                                  {2, PassageKind::SmallImage, 1},
                                  {2, PassageKind::Wenyan, 0}}));
}

TEST(ConcordanceTest, BadInputGivesAResultOrNothing)
{
    std::string paste;
    for (int i = 0; i < 10000; ++i)
        paste += "吉";
    for (const std::string& query :
         {std::string(), std::string("   "), std::string("，。"), std::string("%"),
          std::string("_"), std::string("[*"), std::string("'\""), paste, std::string("😀"),
          std::string("\xED\xA0\x80"), std::string("\xFF")}) {
        EXPECT_TRUE(shipped().search(query, kAll).hits.empty()) << query.substr(0, 12);
    }
    EXPECT_EQ(shipped().search("qian 吉", kAll).hits.size(), 0u);
    EXPECT_EQ(shipped().search("\x07吉\x1b", kAll).hits.size(), 245u);
}

// The wings and the notes: each hit tells where its text lies, and its place
// in that text points at what it matched.
struct Where
{
    const char* label;
    const char* query;
    int kind;
    int number, book, paragraph, passageKind, line, note;
};

class NewTextsTest : public ::testing::TestWithParam<Where>
{
};

TEST_P(NewTextsTest, FoundWhereTheyLieAndOnlyInTheirScope)
{
    const Where& w = GetParam();
    const ConcordanceResult result = shipped().search(w.query, kEveryKind);
    ASSERT_FALSE(result.hits.empty());
    const ConcordanceHit& hit = result.hits.front();
    const ConcordanceText& text = shipped().textOf(hit);
    EXPECT_EQ(text.kind, w.kind);
    EXPECT_EQ(text.number, w.number);
    EXPECT_EQ(text.book, w.book);
    EXPECT_EQ(text.paragraph, w.paragraph);
    EXPECT_EQ(text.passageKind, w.passageKind);
    EXPECT_EQ(text.line, w.line);
    EXPECT_EQ(text.note, w.note);
    const HitPlace place = shipped().placeOf(hit);
    const ConcordanceMatch match = result.matchesOf(hit).front();
    const std::u32string whole = decodeUtf8(text.simplified);
    const std::u32string traditional = decodeUtf8(text.traditional);
    const std::u32string query = decodeUtf8(w.query);
    EXPECT_TRUE(whole.substr(place.offset + match.start, match.length) == query ||
                traditional.substr(place.offset + match.start, match.length) == query);
    EXPECT_EQ(std::u32string(shipped().paragraphOf(hit)),
              whole.substr(place.offset, shipped().paragraphOf(hit).size()));
    // Its own kind finds it, the 经 alone does not; the wings count no hexagram.
    EXPECT_FALSE(shipped().search(w.query, kindBit(w.kind)).hits.empty());
    EXPECT_TRUE(shipped().search(w.query, kClassicKinds).hits.empty());
    EXPECT_EQ(shipped().search(w.query, kindBit(w.kind)).hexagrams, w.number == 0 ? 0 : 1);
}

constexpr int kLineText = int(PassageKind::LineText);
constexpr int kJudgement = int(PassageKind::Judgement);

INSTANTIATE_TEST_SUITE_P(
    Texts, NewTextsTest,
    ::testing::Values(
        Where{"xici", "一阴一阳之谓道", int(TextKind::XiciUpper), 0, 1, 8, 0, 0, 0},
        Where{"xici_traditional", "一陰一陽之謂道", int(TextKind::XiciUpper), 0, 1, 8, 0, 0, 0},
        Where{"shuogua", "帝出乎震", int(TextKind::Shuogua), 0, 3, 5, 0, 0, 0},
        Where{"xugua", "故受之以需", int(TextKind::Xugua), 0, 4, 1, 0, 0, 0},
        Where{"zagua", "乾刚坤柔", int(TextKind::Zagua), 0, 5, 1, 0, 0, 0},
        Where{"wang_bi", "文言备矣", int(TextKind::WangBiNote), 1, 0, 0, kLineText, 1, 1},
        Where{"wang_bi_traditional", "文言備矣", int(TextKind::WangBiNote), 1, 0, 0, kLineText, 1,
              1},
        Where{"zhu_xi", "大抵能安于正则吉也", int(TextKind::ZhuXiNote), 2, 0, 0, kJudgement, 0, 1}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

std::vector<std::uint32_t> paragraphs(const ConcordanceResult& result)
{
    std::vector<std::uint32_t> found;
    for (const ConcordanceHit& hit : result.hits)
        found.push_back(hit.paragraph);
    return found;
}

TEST(ConcordanceVariantsTest, WhatReadersTypeFindsWhatTheTextsPrint)
{
    for (const auto& [printed, typed] : variantPhrases()) {
        SCOPED_TRACE(encodeUtf8(typed));
        const ConcordanceResult found = shipped().search(encodeUtf8(typed), kEveryKind);
        EXPECT_FALSE(found.hits.empty());
        EXPECT_EQ(paragraphs(found), paragraphs(shipped().search(encodeUtf8(printed), kEveryKind)));
        // Marked as printed.
        if (!found.hits.empty()) {
            const ConcordanceMatch m = found.matchesOf(found.hits[0]).front();
            EXPECT_EQ(
                std::u32string(shipped().paragraphOf(found.hits[0]).substr(m.start, m.length)),
                printed);
        }
    }
    for (const auto& [typed, printed] : variantCharacters()) {
        SCOPED_TRACE(encodeUtf8(std::u32string(1, typed)));
        const ConcordanceResult found =
            shipped().search(encodeUtf8(std::u32string(1, typed)), kEveryKind);
        EXPECT_FALSE(found.hits.empty());
        EXPECT_EQ(paragraphs(found),
                  paragraphs(shipped().search(encodeUtf8(std::u32string(1, printed)), kEveryKind)));
    }
    // A traditional character that one note leaves unconverted is still its
    // simplified form there (王弼 on 夬's 彖: 行令於邑).
    EXPECT_EQ(paragraphs(shipped().search("行令于邑", kEveryKind)).size(), 1u);
    EXPECT_EQ(paragraphs(shipped().search("行令於邑", kEveryKind)),
              paragraphs(shipped().search("行令于邑", kEveryKind)));
    // 噬乾肉 as the traditional text prints what the simplified writes 噬干肉.
    EXPECT_EQ(places(shipped().search("噬乾肉", kAll)),
              (std::vector<Place>{{21, PassageKind::LineText, 5}}));
}

TEST(ConcordanceVariantsTest, FoldsStayWhereTheyBelong)
{
    // 太 finds 大 in 大极 alone, not every 大.
    const auto great = shipped().search("大", kEveryKind).hits.size();
    const auto grand = shipped().search("太", kEveryKind).hits.size();
    EXPECT_GT(grand, 0u);
    EXPECT_LT(grand * 20, great);
    // 祗 finds the 祇 of 无祇悔 and 祇既平, not the earth spirit of 神祇.
    for (const ConcordanceHit& hit : shipped().search("祗", kEveryKind).hits) {
        const std::u32string paragraph(shipped().paragraphOf(hit));
        EXPECT_TRUE(paragraph.find(U"无祇悔") != std::u32string::npos ||
                    paragraph.find(U"祇既平") != std::u32string::npos)
            << encodeUtf8(paragraph);
    }
    EXPECT_FALSE(shipped().search("神祇", kEveryKind).hits.empty());
    EXPECT_TRUE(shipped().search("神祗", kEveryKind).hits.empty());
    // 乾 is not 干: 干父之蛊 is 幹 in the traditional text.
    EXPECT_TRUE(shipped().search("乾父之蛊", kAll).hits.empty());
    EXPECT_EQ(shipped().search("干父之蛊", kAll).hits.size(), 5u);
}

TEST(ConcordanceTest, AResultKeptForTheNextQueryHoldsOnlyThatQuery)
{
    ConcordanceResult kept;
    shipped().search("龙  大人", kEveryKind, kept);
    shipped().search("吉", kEveryKind, kept);
    const ConcordanceResult fresh = shipped().search("吉", kEveryKind);
    EXPECT_EQ(paragraphs(kept), paragraphs(fresh));
    ASSERT_EQ(kept.matches.size(), fresh.matches.size());
    for (std::size_t i = 0; i < fresh.matches.size(); ++i)
        EXPECT_EQ(kept.matches[i].start, fresh.matches[i].start);
    EXPECT_EQ(kept.hexagrams, fresh.hexagrams);
    shipped().search("", kEveryKind, kept);
    EXPECT_TRUE(kept.hits.empty() && kept.matches.empty());
    EXPECT_EQ(kept.hexagrams, 0);
}

} // namespace
} // namespace lumora::search
