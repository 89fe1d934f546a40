// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace lumora::app {

// Runs the action once, right after the window's first paint has reached the
// screen: work the first frame does not need, and work that needs the window
// placed by the window manager (a move made before it does not stick).
// Owned by the window.
class AfterFirstPaint final : public QObject
{
public:
    AfterFirstPaint(QWidget& window, std::function<void()> action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_action;
};

} // namespace lumora::app
