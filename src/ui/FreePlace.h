// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace lumora::ui {

// A window already on the screen, and how much covering it costs: the main
// window and the one a new window was asked from weigh more than the rest.
struct Obstacle
{
    QRect rect;
    int weight = 1;
};

// Where a window of frameSize goes on the available area of a screen: never
// larger than the area, and at the place that covers the obstacles least
// (beside them where there is room), the nearest to near among equals.
QRect freePlace(QSize frameSize, const QRect& available, const std::vector<Obstacle>& obstacles,
                QPoint near);

} // namespace lumora::ui
