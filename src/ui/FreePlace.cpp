// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FreePlace.h"

#include <algorithm>
#include <limits>

namespace lumora::ui {

namespace {

long long covered(const QRect& place, const std::vector<Obstacle>& obstacles)
{
    long long cost = 0;
    for (const Obstacle& o : obstacles) {
        const QRect both = place.intersected(o.rect);
        if (!both.isEmpty())
            cost += static_cast<long long>(both.width()) * both.height() * o.weight;
    }
    return cost;
}

} // namespace

QRect freePlace(QSize frameSize, const QRect& available, const std::vector<Obstacle>& obstacles,
                QPoint near)
{
    const QSize size = frameSize.boundedTo(available.size());
    // Candidate corners: the area's own, and beside every obstacle on each
    // side, each kept inside the area.
    std::vector<QPoint> corners = {
        available.topLeft(),
        {available.right() - size.width() + 1, available.top()},
        {available.left(), available.bottom() - size.height() + 1},
        {available.right() - size.width() + 1, available.bottom() - size.height() + 1}};
    for (const Obstacle& o : obstacles) {
        const QRect r = o.rect;
        for (const int y : {r.top(), r.bottom() - size.height() + 1, available.top()}) {
            corners.push_back({r.right() + 1, y});
            corners.push_back({r.left() - size.width(), y});
        }
        for (const int x : {r.left(), r.right() - size.width() + 1, available.left()}) {
            corners.push_back({x, r.bottom() + 1});
            corners.push_back({x, r.top() - size.height()});
        }
    }
    QRect best;
    long long bestCost = std::numeric_limits<long long>::max();
    long long bestDistance = 0;
    for (QPoint corner : corners) {
        corner.setX(std::clamp(corner.x(), available.left(), available.right() - size.width() + 1));
        corner.setY(
            std::clamp(corner.y(), available.top(), available.bottom() - size.height() + 1));
        const QRect place(corner, size);
        const long long cost = covered(place, obstacles);
        const QPoint gap = place.center() - near;
        const long long distance =
            static_cast<long long>(gap.x()) * gap.x() + static_cast<long long>(gap.y()) * gap.y();
        if (cost < bestCost || (cost == bestCost && distance < bestDistance)) {
            best = place;
            bestCost = cost;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace lumora::ui
