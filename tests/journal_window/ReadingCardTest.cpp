// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal_window/ReadingCard.h"

#include "journal/ReadableEntry.h"
#include "journal/ReadingChart.h"
#include "support/JournalSamples.h"
#include "ui/Translations.h"

#include <QImage>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace lumora;
using namespace lumora::journal_window;
using namespace Qt::Literals::StringLiterals;

namespace {

// 1988-05-01 10:00 in Beijing.
constexpr std::int64_t kMomentMs = 578'455'200'000;
constexpr int kTop = 196; // the top line's top
constexpr int kChartTop = 500;

int lineMiddle(int position)
{
    return kTop + (6 - position) * 40 + 11;
}

bool isRed(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    return c.red() > 150 && c.green() < 80;
}

bool isInk(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).lightness() < 100;
}

// Pixels of one kind in a band of the card.
int countIn(const QImage& image, int top, int bottom, bool (*kind)(const QImage&, int, int))
{
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            count += kind(image, x, y) ? 1 : 0;
    return count;
}

struct Card
{
    const char* values;
    bool withChart;
};

void PrintTo(const Card& card, std::ostream* out)
{
    *out << card.values << (card.withChart ? " with its chart" : "");
}

class ReadingCardTest : public ::testing::TestWithParam<Card>
{
};

// A cast with moving lines shows both hexagrams, the moving lines in red and
// the legend; a still one the one hexagram in the middle, nothing in red, no
// legend. Either keeps its chart below.
TEST_P(ReadingCardTest, ShowsWhatMoves)
{
    const Card& param = GetParam();
    journal::JournalEntry entry = test::sampleEntry("hand", param.values, 1'000, "问出行");
    const bool still = journal::isStill(entry);
    CardTexts texts{u"本卦 第1卦 乾"_s, still ? QString() : u"之卦 第2卦 坤"_s, u"问出行"_s,
                    u"2024-02-10 12:00"_s};
    std::optional<journal::ReadingChart> chart;
    if (param.withChart) {
        Result<journal::ReadingChart> made =
            journal::readingChartOf(entry.lines, "hand", kMomentMs, chart::ChartSettings{});
        ASSERT_TRUE(made);
        chart = *made;
    }
    const QImage card = readingCard(entry, texts, chart ? &*chart : nullptr);
    const int height = card.height();
    EXPECT_EQ(card.width(), 760);
    EXPECT_EQ(height > 560, param.withChart);

    // Where a hexagram stands, left of its middle (a yin line's gap): alone
    // in the middle, or on either side.
    const auto drawn = [&card](int x, int position) {
        return isInk(card, x, lineMiddle(position)) || isRed(card, x, lineMiddle(position));
    };
    for (int position = 1; position <= 6; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(drawn(310, position), still);
        EXPECT_NE(drawn(130, position), still);
        EXPECT_NE(drawn(490, position), still);
    }
    // The legend and the moving lines are the card's only red but for the
    // chart's moving rows.
    const int reds = countIn(card, 0, kChartTop, isRed) + countIn(card, height - 40, height, isRed);
    EXPECT_EQ(reds == 0, still);
    if (param.withChart) {
        EXPECT_GT(countIn(card, kChartTop, height - 40, isInk), 500) << "no chart";
    }
}

// The chart's English is longer than its Chinese: the card widens to hold it
// whole, nothing drawn at its edges, the hexagrams still in its middle.
TEST(ReadingCardInEnglish, WidensToHoldTheChart)
{
    ui::useInterface({Script::Simplified, InterfaceLanguage::English, false});
    const journal::JournalEntry entry = test::sampleEntry("hand", "987777", 1'000, "Travel?");
    const journal::ReadingChart chart =
        *journal::readingChartOf(entry.lines, "hand", kMomentMs, chart::ChartSettings{});
    const QImage card =
        readingCard(entry,
                    {u"Primary No. 1 乾 qián · Khien"_s, u"Changed No. 2 坤 kūn · Khwăn"_s,
                     u"Travel?"_s, u"2024-02-10 12:00"_s},
                    &chart);
    ui::useInterface({});
    ASSERT_GT(card.width(), 760);
    const auto inkIn = [&card](int left, int right) {
        int count = 0;
        for (int y = 0; y < card.height(); ++y)
            for (int x = left; x < right; ++x)
                count += isInk(card, x, y) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(inkIn(0, 8), 0);
    EXPECT_EQ(inkIn(card.width() - 8, card.width()), 0);
    const int shift = (card.width() - 760) / 2;
    EXPECT_TRUE(isInk(card, shift + 130, lineMiddle(1)) || isRed(card, shift + 130, lineMiddle(1)));
}

INSTANTIATE_TEST_SUITE_P(Casts, ReadingCardTest,
                         ::testing::Values(Card{"777777", false}, Card{"777777", true},
                                           Card{"987777", false}, Card{"987777", true}));

} // namespace
