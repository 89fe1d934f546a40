// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace lumora::ui {

class TrackedWindow;

// Opening a window that is not open: its creation handler runs, it is shown
// without an owner and not modal, then its position-changed event follows.
void openNewWindow(TrackedWindow& window, const std::function<void()>& creationHandler);

// Opening a window that is open never makes a second one: it is restored when
// minimised, otherwise raised and made the active window.
void openExistingWindow(QWidget& window);

} // namespace lumora::ui
