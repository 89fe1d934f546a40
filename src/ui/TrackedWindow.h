// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

namespace lumora::ui {

// A top-level window with the position-changed event of our windows: raised
// after every change of the window's outer top-left corner (frame included),
// whether the user dragged it or the program moved it, and once more on
// request right after the creation handler. An accepted close announces the
// window's destruction before it is deleted.
class TrackedWindow : public QWidget
{
    Q_OBJECT

public:
    explicit TrackedWindow(Qt::WindowFlags flags = Qt::Window);

    // Designed outer size, frame and title bar included: the client area is that
    // size minus the frame margins, refitted once the window manager has framed
    // the window. The window cannot be resized.
    void setFixedOuterSize(const QSize& outer);

    // Position-changed events are held back while the window is built and
    // shown, and start here, right before the creation handler.
    void startPositionEvents();
    // Raises the position-changed event once, whether or not the window moved.
    void announcePosition();
    // Raises the event when the corner differs from the one last reported: a
    // window that is not shown yet gets no move event of its own.
    void positionMayHaveChanged();

signals:
    void positionChanged(QPoint outerTopLeft);
    // The window was closed and is about to be deleted.
    void willBeDestroyed();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitFrame();
    void reportPositionIfChanged();

    QSize m_outerSize;
    QMargins m_fittedMargins;
    QPoint m_reportedPosition;
    bool m_positionEvents = false;
    bool m_destroyAnnounced = false;
};

} // namespace lumora::ui
