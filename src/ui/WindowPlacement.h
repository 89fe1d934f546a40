// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRectF>

#include <functional>
#include <vector>

class QWidget;

namespace lumora::ui {

// Where a new window of Lumora's own opens. The place it was left at, when
// it still lies on a screen, in that screen's room; otherwise free space on
// the screen of the window it is asked from (opener, or the main window),
// beside the main window and the opener rather than over them. Never larger
// than the screen's available area. reserved: places, in shares of the
// screen's room, where other windows are about to come (the hexagram windows
// of a cast), kept free as well. Call before the window is shown.
void placeNewWindow(QWidget& window, const QWidget* opener, const QWidget* mainWindow,
                    const QByteArray& remembered, const std::vector<QRectF>& reserved = {});

// Calls save with the window's size and place whenever it is hidden or closed.
void keepWindowPlace(QWidget& window, std::function<void(const QByteArray&)> save);

} // namespace lumora::ui
