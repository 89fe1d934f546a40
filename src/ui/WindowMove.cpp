// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowMove.h"

#include "ui/TrackedWindow.h"

#include <QWidget>

namespace lumora::ui {

bool moveWindow(QWidget& window, const WindowPlace& place)
{
    const QRect outer = window.frameGeometry();
    const QPoint corner(place.left.value_or(outer.left()), place.top.value_or(outer.top()));
    const QSize size(place.width.value_or(outer.width()), place.height.value_or(outer.height()));
    const bool moves = corner != outer.topLeft();
    const bool resizes = size != outer.size();
    if (resizes) {
        // Outer size to client size: the frame keeps its margins.
        const QSize frame = outer.size() - window.size();
        window.resize(size - frame);
    }
    if (moves) {
        window.move(corner);
        if (auto* tracked = qobject_cast<TrackedWindow*>(&window))
            tracked->positionMayHaveChanged();
    }
    return moves || resizes;
}

} // namespace lumora::ui
