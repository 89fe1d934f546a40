#include "app/ui/WindowOpen.h"

#include "app/ui/TrackedWindow.h"

namespace lumora::ui {

void openNewWindow(TrackedWindow& window, const std::function<void()>& creationHandler)
{
    window.show();
    window.startPositionEvents();
    if (creationHandler)
        creationHandler();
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
