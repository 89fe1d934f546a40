// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowPlacement.h"

#include "ui/FreePlace.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace lumora::ui {

namespace {

// A window not yet mapped has no frame to measure: the usual one of a window
// manager (a title bar and thin borders) stands in for it.
constexpr QMargins kFrameGuess(1, 25, 1, 1);

QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (!window.isVisible() || frame == client)
        return kFrameGuess;
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The client area fitted to the room a screen has, frame included.
void fitInto(QWidget& window, const QRect& room)
{
    const QMargins frame = frameOf(window);
    const QSize most = room.size().shrunkBy(frame);
    window.resize(window.size().boundedTo(most));
    QRect outer = QRect(window.pos(), window.size()).marginsAdded(frame);
    outer.moveLeft(std::clamp(outer.left(), room.left(), room.right() - outer.width() + 1));
    outer.moveTop(std::clamp(outer.top(), room.top(), room.bottom() - outer.height() + 1));
    window.move(outer.topLeft());
}

bool restoreOnAScreen(QWidget& window, const QByteArray& remembered)
{
    if (remembered.isEmpty() || !window.restoreGeometry(remembered))
        return false;
    // A place on a screen that is gone (a monitor unplugged) is not restored.
    const QRect frame = window.frameGeometry();
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().contains(frame.center())) {
            fitInto(window, screen->availableGeometry());
            return true;
        }
    }
    return false;
}

class PlaceKeeper final : public QObject
{
public:
    PlaceKeeper(QWidget& window, std::function<void(const QByteArray&)> save)
        : QObject(&window), m_window(window), m_save(std::move(save))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window &&
            (event->type() == QEvent::Hide || event->type() == QEvent::Close))
            m_save(m_window.saveGeometry());
        return false;
    }

private:
    QWidget& m_window;
    std::function<void(const QByteArray&)> m_save;
};

} // namespace

void placeNewWindow(QWidget& window, const QWidget* opener, const QWidget* mainWindow,
                    const QByteArray& remembered, const std::vector<QRectF>& reserved)
{
    if (restoreOnAScreen(window, remembered))
        return;
    const QWidget* from = opener ? opener : mainWindow;
    QScreen* screen = from ? from->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    std::vector<Obstacle> obstacles;
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible() || other->isMinimized())
            continue;
        const bool weighs = other == opener || other == mainWindow;
        // Over the main window or the opener only where nothing else is left.
        obstacles.push_back({other->frameGeometry(), weighs ? 1000 : 1});
    }
    for (const QRectF& share : reserved) {
        const QRect place(room.left() + int(share.left() * room.width()),
                          room.top() + int(share.top() * room.height()),
                          int(share.width() * room.width()), int(share.height() * room.height()));
        obstacles.push_back({place, 4});
    }
    const QMargins frame = frameOf(window);
    const QPoint near = from ? from->frameGeometry().center() : room.center();
    const QRect outer = freePlace(window.size().grownBy(frame), room, obstacles, near);
    window.resize(outer.size().shrunkBy(frame));
    window.move(outer.topLeft());
}

void keepWindowPlace(QWidget& window, std::function<void(const QByteArray&)> save)
{
    new PlaceKeeper(window, std::move(save));
}

} // namespace lumora::ui
