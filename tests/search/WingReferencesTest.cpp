// SPDX-License-Identifier: GPL-3.0-or-later
// The hexagrams that the paragraphs of the books name, on the shipped texts.
#include "search/WingReferences.h"

#include "search/Utf8.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace lumora::search {
namespace {

using database::WingBook;

const database::HexagramLibrary& library()
{
    static const database::HexagramLibrary shipped =
        database::loadHexagramLibrary(std::string(LUMORA_RUN_DIR) + "/六十四.db");
    return shipped;
}

// What a book's paragraphs name, as "text→name" in reading order.
std::vector<std::string> named(WingBook book)
{
    const WingReferences references(library());
    std::vector<std::string> found;
    for (const database::WingParagraph& p : library().classic().paragraphsOf(book)) {
        const std::u32string text = decodeUtf8(p.simplified);
        for (const WingReference& r : references.find(book, p.simplified))
            found.push_back(encodeUtf8(text.substr(r.start, r.length)) + "→" +
                            library().entry(r.number)->name);
    }
    return found;
}

std::string joined(const std::vector<std::string>& parts)
{
    std::string all;
    for (const std::string& part : parts)
        all += part + " ";
    return all;
}

// 观象制器: the thirteen hexagrams the sages took their inventions from, in
// order, 乾坤 as two.
TEST(WingReferencesTest, XiciNamesTheHexagramsOfTheInventionsAndTheLinesItQuotes)
{
    const std::string lower = joined(named(WingBook::XiciLower));
    const std::string inventions = "离→离 益→益 噬嗑→噬嗑 乾→乾 坤→坤 涣→涣 随→随 豫→豫 小过→小过 "
                                   "睽→睽 大壮→大壮 大过→大过 夬→夬 ";
    EXPECT_NE(lower.find(inventions), std::string::npos) << lower;
    // The quotations of its fifth chapter, each on its first clause.
    for (const char* quote :
         {"憧憧往来→咸", "困于石→困", "公用射隼于高墉之上→解", "屦校灭趾→噬嗑", "何校灭耳→噬嗑",
          "其亡其亡→否", "鼎折足→鼎", "介于石→豫", "不远复→复", "三人行则损一人→损", "莫益之→益"})
        EXPECT_NE(lower.find(quote), std::string::npos) << quote << " in " << lower;
    // Later clauses of the same quotation, a short one between them.
    EXPECT_EQ(lower.find("朋从尔思"), std::string::npos) << lower;
    EXPECT_EQ(lower.find("立心勿恒"), std::string::npos) << lower;

    const std::string upper = joined(named(WingBook::XiciUpper));
    for (const char* quote : {"鸣鹤在阴→中孚", "先号咷而后笑→同人", "藉用白茅→大过", "亢龙有悔→乾",
                              "不出户庭→节", "负且乘→解", "自天祐之→大有"})
        EXPECT_NE(upper.find(quote), std::string::npos) << quote << " in " << upper;
    // Said by 大有 and by 临: no one's.
    EXPECT_EQ(upper.find("吉无不利"), std::string::npos) << upper;
    EXPECT_EQ(upper.find("无咎→"), std::string::npos) << upper;
}

TEST(WingReferencesTest, ShuoguaNamesATrigramThatOpensAClause)
{
    const std::vector<std::string> shuogua = named(WingBook::Shuogua);
    const std::string all = joined(shuogua);
    // 乾，健也。坤，顺也。… and 乾为天 … as the doubled hexagrams.
    EXPECT_NE(all.find("乾→乾 坤→坤 震→震 巽→巽 坎→坎 离→离 艮→艮 兑→兑"), std::string::npos)
        << all;
    std::map<std::string, int> counts;
    for (const std::string& r : shuogua)
        ++counts[r];
    EXPECT_GE(counts["坎→坎"], 3);
    for (const auto& [reference, count] : counts)
        EXPECT_EQ(reference.substr(0, reference.find("→")),
                  reference.substr(reference.find("→") + std::string("→").size()));
}

TEST(WingReferencesTest, XuguaAndZaguaNameEveryHexagramTheyBringIn)
{
    const std::vector<std::string> xugua = named(WingBook::Xugua);
    // 屯 … 未济 without 乾, 坤 and 咸, which no sentence brings in by name.
    ASSERT_EQ(xugua.size(), 61u) << joined(xugua);
    EXPECT_EQ(xugua.front(), "屯→屯");
    EXPECT_EQ(xugua.back(), "未济→未济");

    const std::vector<std::string> zagua = named(WingBook::Zagua);
    EXPECT_EQ(zagua.size(), 64u) << joined(zagua);
    const std::string all = joined(zagua);
    EXPECT_EQ(all.rfind("乾→乾 坤→坤 比→比 师→师 临→临 观→观 屯→屯", 0), 0u) << all;
    // 涣，离也: 离 is a word there; 离上而坎下也 names it.
    EXPECT_NE(all.find("涣→涣 节→节"), std::string::npos) << all;
    EXPECT_NE(all.find("离→离 坎→坎"), std::string::npos) << all;
}

} // namespace
} // namespace lumora::search
