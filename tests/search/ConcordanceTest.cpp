// The concordance on the shipped texts.
#include "search/Concordance.h"

#include "search/SearchSources.h"

#include <gtest/gtest.h>

namespace lumora::search {
namespace {

using database::PassageKind;

constexpr std::uint32_t kAll = 0xFFFFFFFFu;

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

std::string marked(const ConcordanceHit& hit, std::size_t context = 4)
{
    std::string text;
    for (const SnippetPart& part : shipped().snippet(hit, context))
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
    EXPECT_EQ(marked(result.hits[2]), "[元亨，利贞]，勿用有…");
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
    EXPECT_EQ(marked(both.hits[0], 20), "见[龙]在田，利见[大人]。");
    EXPECT_EQ(marked(both.hits[0], 2), "见[龙]在田…");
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

} // namespace
} // namespace lumora::search
