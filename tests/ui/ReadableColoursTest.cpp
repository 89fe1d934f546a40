// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ReadableColours.h"

#include <gtest/gtest.h>

using lumora::ui::contrastRatio;
using lumora::ui::readableOn;

namespace {

TEST(ReadableColours, ContrastAsTheGuidelinesReckonIt)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-6);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-6);
    // #767676 is the lightest grey that reads on white at 4.5:1.
    EXPECT_NEAR(contrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(Qt::red, Qt::blue), contrastRatio(Qt::blue, Qt::red));
}

struct Case
{
    QColor wanted, background;
};

class Readable : public ::testing::TestWithParam<Case>
{
};

// The page's accents on white paper and on a dark desktop: kept where they
// read, moved until they read where they do not.
TEST_P(Readable, ReachesTheRatioAndKeepsAColourThatReads)
{
    const auto [wanted, background] = GetParam();
    const QColor shown = readableOn(wanted, background);
    EXPECT_GE(contrastRatio(shown, background), 4.5) << shown.name().toStdString();
    if (contrastRatio(wanted, background) >= 4.5) {
        EXPECT_EQ(shown, wanted);
    }
}

INSTANTIATE_TEST_SUITE_P(Accents, Readable,
                         ::testing::Values(Case{QColor(0x44, 0x44, 0x44), Qt::white},
                                           Case{QColor(0x44, 0x44, 0x44), QColor(0x2b, 0x2b, 0x2b)},
                                           Case{QColor(0x7a, 0x10, 0x10), QColor(0x2b, 0x2b, 0x2b)},
                                           Case{QColor(0x10, 0x50, 0xa0), QColor(0x30, 0x30, 0x30)},
                                           Case{QColor(0xee, 0xee, 0xee), Qt::white},
                                           Case{QColor(0x80, 0x80, 0x80),
                                                QColor(0x80, 0x80, 0x80)}));

} // namespace
