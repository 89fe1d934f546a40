// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using lumora::fail;
using lumora::Failure;
using lumora::Result;

namespace {

Result<int> half(int n)
{
    if (n % 2 != 0)
        return fail(std::to_string(n) + " is odd");
    return n / 2;
}

TEST(Result, CarriesTheValueOrTheMessage)
{
    const auto good = half(8);
    ASSERT_TRUE(good.ok());
    EXPECT_TRUE(static_cast<bool>(good));
    EXPECT_EQ(good.value(), 4);
    EXPECT_EQ(*good, 4);
    EXPECT_EQ(good.valueOr(-1), 4);

    const auto bad = half(7);
    ASSERT_FALSE(bad.ok());
    EXPECT_FALSE(static_cast<bool>(bad));
    EXPECT_EQ(bad.error(), "7 is odd");
    EXPECT_EQ(bad.valueOr(-1), -1);
}

TEST(Result, ReadingTheMissingSideThrowsInsteadOfGivingGarbage)
{
    EXPECT_THROW((void)half(7).value(), std::logic_error);
    EXPECT_THROW((void)*half(7), std::logic_error);
    EXPECT_THROW((void)half(8).error(), std::logic_error);
    EXPECT_THROW((void)Result<void>{}.error(), std::logic_error);
}

// A string value and a string message are told apart by the side they were
// made as, not by their type.
TEST(Result, AStringValueIsNotAMessage)
{
    const Result<std::string> value = std::string("乾");
    const Result<std::string> failure = fail("乾");
    EXPECT_TRUE(value.ok());
    EXPECT_EQ(value.value(), "乾");
    EXPECT_FALSE(failure.ok());
    EXPECT_EQ(failure.error(), "乾");
}

TEST(Result, VoidIsSuccessOrAMessage)
{
    const Result<void> done{};
    EXPECT_TRUE(done.ok());
    const Result<void> failed = fail("disk full");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "disk full");
}

TEST(Result, MovesItsValueOutAndTakesAnErrorRicherThanAMessage)
{
    Result<std::unique_ptr<int>> owned = std::make_unique<int>(6);
    std::unique_ptr<int> taken = std::move(owned).value();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(*taken, 6);

    enum class Why
    {
        Full,
        Gone
    };
    struct Error
    {
        Why why;
        std::string message;
    };
    const Result<int, Error> failed = Failure<Error>{{Why::Gone, "no such file"}};
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().why, Why::Gone);
    EXPECT_EQ(failed.error().message, "no such file");
}

} // namespace
