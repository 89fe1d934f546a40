// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/CastInput.h"

#include <gtest/gtest.h>

using namespace lumora::casting;
using lumora::model::CastLines;

namespace {

TEST(HandValues, SixValuesBottomFirstOrTheReason)
{
    const struct
    {
        const char* typed;
        const char* values; // nullptr: refused
        const char* reason;
    } cases[] = {
        {"789968", "789968", ""},
        {" 7 8,9 9 6 8 ", "789968", ""},
        {"", nullptr, "请输入六爻之数，自初爻起，如 789968"},
        {"78996", nullptr, "需六爻之数，现有 5 个"},
        {"7899687", nullptr, "需六爻之数，现有 7 个"},
        {"789568", nullptr, "第4爻为 5：每爻只能是 6、7、8、9"},
        {"0", nullptr, "第1爻为 0：每爻只能是 6、7、8、9"},
        {"78a968", nullptr, "只能输入数字 6、7、8、9，自初爻起，如 789968"},
        {"７８９９６８", nullptr, "只能输入数字 6、7、8、9，自初爻起，如 789968"},
    };
    for (const auto& c : cases) {
        const lumora::Result<CastLines> checked = checkHandValues(c.typed);
        if (c.values) {
            ASSERT_TRUE(checked) << c.typed;
            EXPECT_EQ(valuesTextOf(*checked), c.values);
        } else {
            EXPECT_FALSE(checked) << c.typed;
            EXPECT_EQ(checked.error(), c.reason) << c.typed;
        }
    }
}

TEST(CastNumbers, WholeNumbersFromOneToTheLimitOrTheReason)
{
    const struct
    {
        const char* typed;
        std::int64_t number; // 0: refused
        const char* reason;
    } cases[] = {
        {"3", 3, ""},
        {" 0012 ", 12, ""},
        {"999999999", 999'999'999, ""},
        {"1000000000", 0, "数字不得大于 999999999"},
        {"99999999999999999999999", 0, "数字不得大于 999999999"},
        {"0", 0, "数字须大于 0"},
        {"-3", 0, "只能输入正整数"},
        {"3.5", 0, "只能输入正整数"},
        {"", 0, "请输入一个正整数"},
    };
    for (const auto& c : cases) {
        const lumora::Result<std::int64_t> checked = checkCastNumber(c.typed);
        if (c.number) {
            ASSERT_TRUE(checked) << c.typed;
            EXPECT_EQ(*checked, c.number);
        } else {
            EXPECT_FALSE(checked) << c.typed;
            EXPECT_EQ(checked.error(), c.reason) << c.typed;
        }
    }
}

} // namespace

namespace {

TEST(CastRequests, NameTheMethodAndItsValuesOrTheReason)
{
    const struct
    {
        const char* text;
        bool accepted;
        const char* method; // its key
        const char* detail; // the values, the two numbers, or the reason
    } cases[] = {
        {"coins", true, "coins", ""},
        {"yarrow", true, "yarrow", ""},
        {"time", true, "time", ""},
        {"numbers:3,8", true, "numbers", "3,8"},
        {"hand:789968", true, "hand", "789968"},
        {"hand:78996", false, "hand", "需六爻之数，现有 5 个"},
        {"hand", false, "hand", "请输入六爻之数，自初爻起，如 789968"},
        {"numbers:3", false, "numbers", "numbers 需两个数，如 numbers:3,8"},
        {"numbers:0,8", false, "numbers", "上卦之数：数字须大于 0"},
        {"numbers:3,x", false, "numbers", "下卦之数：只能输入正整数"},
        {"coins:3", false, "coins", "coins 不带参数"},
        {"dice", false, "coins",
         "未知的起卦法 dice：可用 coins、yarrow、time、numbers:上,下、hand:六爻之数"},
    };
    for (const auto& c : cases) {
        const lumora::Result<CastRequest> checked = checkCastRequest(c.text);
        ASSERT_EQ(checked.ok(), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_EQ(checked.error(), c.detail) << c.text;
            continue;
        }
        EXPECT_EQ(checked->method, castingMethod(c.method)) << c.text;
        EXPECT_EQ(checked->method->key, c.method) << c.text;
        const std::string_view key = c.method;
        if (key == "hand") {
            EXPECT_EQ(valuesTextOf(checked->input.hand), c.detail);
        } else if (key == "numbers") {
            EXPECT_EQ(std::to_string(checked->input.upper) + "," +
                          std::to_string(checked->input.lower),
                      c.detail);
        }
    }
}

} // namespace
