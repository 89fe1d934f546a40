// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/LineCasting.h"
#include "casting/CastingMethod.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

using namespace lumora::casting;
using lumora::model::CastLine;

namespace {

// An exact probability.
struct Fraction
{
    std::int64_t num = 0;
    std::int64_t den = 1;

    Fraction operator+(Fraction other) const
    {
        return reduced(num * other.den + other.num * den, den * other.den);
    }
    Fraction operator*(Fraction other) const { return reduced(num * other.num, den * other.den); }
    bool operator==(const Fraction&) const = default;
    static Fraction reduced(std::int64_t n, std::int64_t d)
    {
        const std::int64_t g = std::gcd(n, d);
        return {n / g, d / g};
    }
};

void PrintTo(const Fraction& f, std::ostream* out)
{
    *out << f.num << "/" << f.den;
}

// Walks every sequence of draws a cast can make, one sequence per cast, like
// nested loops over every division and toss; each sequence's probability is
// the product of 1/bound over its draws.
class EveryDraw final : public RandomSource
{
public:
    std::uint32_t uniform(std::uint32_t bound) override
    {
        if (m_next < m_path.size()) {
            EXPECT_EQ(m_path[m_next].second, bound) << "the same draws must ask the same bounds";
            return m_path[m_next++].first;
        }
        m_path.emplace_back(0, bound);
        ++m_next;
        return 0;
    }

    Fraction probability() const
    {
        Fraction p{1, 1};
        for (const auto& [choice, bound] : m_path)
            p = p * Fraction{1, bound};
        return p;
    }

    // The next sequence; false when every one was walked.
    bool advance()
    {
        m_next = 0;
        while (!m_path.empty()) {
            auto& [choice, bound] = m_path.back();
            if (++choice < bound)
                return true;
            m_path.pop_back();
        }
        return false;
    }

private:
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_path;
    std::size_t m_next = 0;
};

struct OddsCase
{
    const char* method; // its key
    std::map<int, Fraction> odds;
};

class LineOdds : public ::testing::TestWithParam<OddsCase>
{
};

TEST_P(LineOdds, EveryDivisionAndTossGivesTheProceduresOwnOdds)
{
    EveryDraw draws;
    std::map<int, Fraction> odds;
    int sequences = 0;
    do {
        const CastingMethod& method = *castingMethod(GetParam().method);
        ASSERT_EQ(method.form, CastForm::RandomLines);
        const CastLine line = method.castLine(draws);
        odds[line.value] = odds[line.value] + draws.probability();
        ++sequences;
        ASSERT_EQ(line.tosses.size(), 3u);
        // What the journal's import accepts of the method.
        EXPECT_TRUE(tossesFit(method, line));
        if (std::string_view(GetParam().method) == "coins") {
            for (int face : line.tosses)
                EXPECT_TRUE(face == 2 || face == 3);
            EXPECT_EQ(line.tosses[0] + line.tosses[1] + line.tosses[2], line.value);
        } else {
            EXPECT_TRUE(line.tosses[0] == 5 || line.tosses[0] == 9);
            EXPECT_TRUE(line.tosses[1] == 4 || line.tosses[1] == 8);
            EXPECT_TRUE(line.tosses[2] == 4 || line.tosses[2] == 8);
            EXPECT_EQ(49 - line.tosses[0] - line.tosses[1] - line.tosses[2], 4 * line.value);
        }
    } while (draws.advance());
    EXPECT_GT(sequences, 1);
    EXPECT_EQ(odds, GetParam().odds);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, LineOdds,
    ::testing::Values(
        OddsCase{"coins", {{6, {1, 8}}, {7, {3, 8}}, {8, {3, 8}}, {9, {1, 8}}}},
        // Divisions uniform over every place that leaves both heaps non-empty
        // after the hanging stalk: close to the classical 1/16, 5/16, 7/16, 3/16.
        OddsCase{
            "yarrow",
            {{6, {231, 4465}}, {7, {153416, 531335}}, {8, {47646, 106267}}, {9, {1320, 6251}}}}));

} // namespace
