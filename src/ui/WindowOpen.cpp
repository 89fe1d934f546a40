// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowOpen.h"

#include "ui/TrackedWindow.h"

namespace lumora::ui {

void openNewWindow(TrackedWindow& window, const std::function<void()>& creationHandler)
{
    // The handler places the window before it is mapped: a window manager
    // frames it there at once, with the frame's corner where it was asked.
    window.startPositionEvents();
    if (creationHandler)
        creationHandler();
    window.show();
    window.announcePosition();
}

void openExistingWindow(QWidget& window)
{
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        window.show();
    } else {
        window.show();
        window.raise();
    }
    window.activateWindow();
}

} // namespace lumora::ui
