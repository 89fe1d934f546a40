// SPDX-License-Identifier: GPL-3.0-or-later
// Every reading of a typed text on the shipped names: input → hexagrams found.
#include "search/HexagramFinder.h"

#include "search/SearchSources.h"

#include <gtest/gtest.h>

namespace lumora::search {
namespace {

const HexagramFinder& shippedFinder()
{
    static const HexagramFinder finder(
        hexagramNames(database::loadHexagramLibrary(std::string(LUMORA_RUN_DIR) + "/六十四.db")));
    return finder;
}

// The symbol of the hexagram of King Wen number 1 … 64: U+4DC0 … U+4DFF.
std::string symbolOf(int number)
{
    return std::string("\xE4\xB7") + char(0x7F + number);
}

// Every short name, in King Wen order, each found by its symbol.
std::vector<std::string> allNames()
{
    std::vector<std::string> names;
    for (int number = 1; number <= 64; ++number)
        names.push_back(shippedFinder().find(symbolOf(number)).at(0)->name);
    return names;
}

struct FindCase
{
    const char* label;
    std::string text;
    std::vector<std::string> names; // King Wen order
};

class HexagramFinderTest : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(HexagramFinderTest, ListsEveryReading)
{
    std::vector<std::string> names;
    for (const HexagramNames* found : shippedFinder().find(GetParam().text))
        names.push_back(found->name);
    EXPECT_EQ(names, GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(Pinyin, HexagramFinderTest,
                         ::testing::Values(FindCase{"plain_lists_both_tones", "qian", {"乾", "谦"}},
                                           FindCase{"tone_mark_narrows", "qián", {"乾"}},
                                           FindCase{"tone_digit_narrows", "qian2", {"乾"}},
                                           FindCase{"other_tone_digit", "qian1", {"谦"}},
                                           FindCase{"upper_case", "QIAN", {"乾", "谦"}},
                                           FindCase{"upper_case_marked", "QIÁN", {"乾"}},
                                           FindCase{"joined", "xiaoxu", {"小畜"}},
                                           FindCase{"spaced", "xiao xu", {"小畜"}},
                                           FindCase{"first_syllable", "xiao", {"小畜", "小过"}},
                                           FindCase{"digits_on_each", "xiao3guo4", {"小过"}},
                                           FindCase{"wrong_tone_on_second", "xiao3 guo3", {}},
                                           FindCase{"u_umlaut_as_v", "lv", {"履", "旅"}},
                                           FindCase{"u_umlaut_as_u", "lu", {"履", "旅"}},
                                           FindCase{"u_umlaut", "lü", {"履", "旅"}},
                                           FindCase{"u_umlaut_marked", "lǚ3", {"履", "旅"}},
                                           FindCase{"whole_syllables_only", "li", {"离"}},
                                           FindCase{"part_of_a_syllable", "xia", {}},
                                           FindCase{"later_syllable_alone", "xu", {"需"}},
                                           FindCase{"repeated_syllable", "ji ji", {"既济"}},
                                           FindCase{"apostrophe", "wu'wang", {"无妄"}},
                                           FindCase{"more_than_the_reading", "qiankun", {}}),
                         [](const auto& testCase) { return std::string(testCase.param.label); });

INSTANTIATE_TEST_SUITE_P(
    Characters, HexagramFinderTest,
    ::testing::Values(
        FindCase{"traditional", "訟", {"讼"}}, FindCase{"traditional_with_gua", "訟卦", {"讼"}},
        FindCase{"traditional_gua_first", "卦師", {"师"}}, FindCase{"traditional_two", "臨觀", {}},
        FindCase{"traditional_name", "歸妹", {"归妹"}},
        FindCase{"mixed_scripts", "歸妹卦", {"归妹"}}, FindCase{"mixed_within", "归妹", {"归妹"}},
        FindCase{"part_of_traditional", "無", {"无妄"}}, FindCase{"full_name", "天水讼", {"讼"}},
        FindCase{"part_of_full_names", "水天", {"需"}}, FindCase{"trigram_pair", "天地", {"否"}},
        FindCase{"doubled_trigram", "乾为天", {"乾"}},
        FindCase{"traditional_full_name", "乾為天", {"乾"}},
        FindCase{"traditional_full_name_mixed", "天山遯", {"遁"}},
        FindCase{"padded_name", "  乾\t", {"乾"}},
        FindCase{"control_characters", "\x07乾\x1b", {"乾"}},
        FindCase{"zero_width", "乾\u200b", {"乾"}},
        FindCase{"full_width_space", "\u3000讼\u3000", {"讼"}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

INSTANTIATE_TEST_SUITE_P(
    NumbersSymbolsCodes, HexagramFinderTest,
    ::testing::Values(
        FindCase{"number", "6", {"讼"}}, FindCase{"numbers_match_whole", "1", {"乾"}},
        FindCase{"two_digits", "11", {"泰"}}, FindCase{"last", "64", {"未济"}},
        FindCase{"past_the_last", "65", {}}, FindCase{"zero", "0", {}},
        FindCase{"leading_zero", "06", {}}, FindCase{"ordinal", "第6卦", {"讼"}},
        FindCase{"full_width_digit", "６", {"讼"}}, FindCase{"chinese_ordinal", "第六卦", {"讼"}},
        FindCase{"chinese_ordinal_tens", "第六十四卦", {"未济"}},
        FindCase{"chinese_ordinal_teen", "第十一", {"泰"}},
        FindCase{"chinese_numeral_alone", "六", {}}, FindCase{"symbol", "䷅", {"讼"}},
        FindCase{"symbols", "䷁ ䷀", {"乾", "坤"}}, FindCase{"symbol_and_text", "䷅讼", {}},
        FindCase{"code", "010111", {"讼"}}, FindCase{"code_full_width", "０１０１１１", {"讼"}},
        FindCase{"code_all_yang", "111111", {"乾"}}, FindCase{"code_all_yin", "000000", {"坤"}},
        FindCase{"code_too_short", "01011", {}},
        // A long paste of symbols lists each once.
        FindCase{"symbols_far_apart", "䷁" + std::string(100000, ' ') + "䷀", {"乾", "坤"}},
        FindCase{"every_symbol_many_times",
                 [] {
                     std::string text;
                     for (int round = 0; round < 1000; ++round) {
                         for (int number = 64; number >= 1; --number)
                             text += symbolOf(number);
                     }
                     return text;
                 }(),
                 allNames()}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

// Legge's titles: as he prints them, without his marks, Ȝ as ts, whole words
// from the first; in small letters only where no pinyin reads the text. A name
// as the English interface lists it finds its hexagram again.
INSTANTIATE_TEST_SUITE_P(
    Legge, HexagramFinderTest,
    ::testing::Values(FindCase{"khien_is_two", "Khien", {"乾", "谦"}},
                      FindCase{"not_pinyin_in_small_letters", "khwan", {"坤", "困"}},
                      FindCase{"with_his_marks", "Khwăn", {"坤", "困"}},
                      FindCase{"capital_beside_pinyin", "Kun", {"坤", "屯", "困"}},
                      FindCase{"small_letters_stay_pinyin", "kun", {"坤", "困"}},
                      FindCase{"first_word", "Ta", {"大有", "大畜", "大过", "大壮"}},
                      FindCase{"two_words", "Hsiao Khu", {"小畜"}},
                      FindCase{"yogh_as_ts", "Tsin", {"晋"}},
                      FindCase{"listed_name", "讼 sòng · Sung", {"讼"}},
                      FindCase{"listed_traditional_name", "訟 sòng · Sung", {"讼"}},
                      FindCase{"half_a_word", "Khi", {}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

INSTANTIATE_TEST_SUITE_P(
    BadInput, HexagramFinderTest,
    ::testing::Values(FindCase{"percent", "%", {}}, FindCase{"underscore", "_", {}},
                      FindCase{"bracket", "[", {}}, FindCase{"star", "*", {}},
                      FindCase{"quotes", "'\"", {}},
                      FindCase{"ten_thousand", std::string(30000, 'q'), {}},
                      FindCase{"ten_thousand_characters",
                               [] {
                                   std::string text;
                                   for (int i = 0; i < 10000; ++i)
                                       text += "乾";
                                   return text;
                               }(),
                               {}},
                      FindCase{"latin_and_chinese", "qian乾", {}}, FindCase{"emoji", "😀", {}},
                      FindCase{"lone_surrogate", "\xED\xA0\x80", {}},
                      FindCase{"broken_bytes", "\xFF\xFE乾", {}}, FindCase{"empty", "", {}},
                      FindCase{"blanks", "   ", {}}, FindCase{"gua_alone", "卦", {}}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

} // namespace
} // namespace lumora::search
