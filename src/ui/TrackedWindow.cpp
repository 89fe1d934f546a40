// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrackedWindow.h"

#include "ui/OuterSize.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>
#include <QWindow>

namespace lumora::ui {

TrackedWindow::TrackedWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void TrackedWindow::setFixedOuterSize(const QSize& outer)
{
    m_outerSize = outer;
    m_fittedMargins = {};
    setFixedSize(outer);
    fitFrame();
}

void TrackedWindow::startPositionEvents()
{
    m_positionEvents = true;
    m_reportedPosition = pos();
}

void TrackedWindow::announcePosition()
{
    m_reportedPosition = pos();
    emit positionChanged(m_reportedPosition);
}

bool TrackedWindow::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
        // The frame is known only once the window manager has framed the
        // window, and the client position moves with it; the outer corner is
        // read here, at handling time, never from the event.
        fitFrame();
        reportPositionIfChanged();
        break;
    case QEvent::Paint:
    case QEvent::ActivationChange:
    case QEvent::WindowStateChange:
        // A window manager may frame the window without moving its client
        // area, so no move event tells of the frame: look again once painted.
        if (windowHandle() && windowHandle()->frameMargins() != m_fittedMargins) {
            QTimer::singleShot(0, this, [this] {
                fitFrame();
                reportPositionIfChanged();
            });
        }
        break;
    default:
        break;
    }
    return handled;
}

void TrackedWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted() && !m_destroyAnnounced) {
        m_destroyAnnounced = true;
        emit willBeDestroyed();
    }
}

void TrackedWindow::fitFrame()
{
    if (!m_outerSize.isValid() || !windowHandle())
        return;
    const QMargins margins = windowHandle()->frameMargins();
    if (margins == m_fittedMargins)
        return;
    m_fittedMargins = margins;
    fitToOuterSize(*this, m_outerSize);
}

void TrackedWindow::positionMayHaveChanged()
{
    reportPositionIfChanged();
}

void TrackedWindow::reportPositionIfChanged()
{
    if (!m_positionEvents || pos() == m_reportedPosition)
        return;
    m_reportedPosition = pos();
    emit positionChanged(m_reportedPosition);
}

} // namespace lumora::ui
