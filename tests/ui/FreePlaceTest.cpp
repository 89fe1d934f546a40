// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FreePlace.h"

#include <gtest/gtest.h>

using lumora::ui::freePlace;
using lumora::ui::Obstacle;

namespace {

const QRect kScreen(0, 0, 1366, 768);
const QRect kMain(0, 0, 480, 360);

struct Case
{
    const char* what;
    QSize size;
    std::vector<Obstacle> obstacles;
    QRect expected;
};

class FreePlace : public ::testing::TestWithParam<Case>
{
};

TEST_P(FreePlace, BesideWhatIsThereAndOnTheScreen)
{
    const Case& c = GetParam();
    const QRect place = freePlace(c.size, kScreen, c.obstacles, kMain.center());
    EXPECT_EQ(place, c.expected) << c.what;
    EXPECT_TRUE(kScreen.contains(place)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Places, FreePlace,
                         ::testing::Values(
                             // Beside the main window, nearest to it.
                             Case{"beside", {722, 665}, {{kMain, 1000}}, QRect(480, 0, 722, 665)},
                             // Taller than the screen: as tall as the screen, still beside.
                             Case{"too tall", {762, 925}, {{kMain, 1000}}, QRect(480, 0, 762, 768)},
                             // Where the main window and another leave room, below the main one.
                             Case{"below",
                                  {480, 400},
                                  {{kMain, 1000}, {QRect(480, 0, 886, 768), 1}},
                                  QRect(0, 360, 480, 400)},
                             // No room anywhere: over the lighter window, not the main one.
                             Case{"over the lighter",
                                  {700, 700},
                                  {{kMain, 1000}, {QRect(480, 0, 886, 768), 1}},
                                  QRect(480, 0, 700, 700)}));

} // namespace
