// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lumora::update {

// Tells an X11 window manager that the window has no close function, so that
// it shows no close box: Qt's window flags alone leave every function to the
// window manager there. Does nothing on other platforms.
void removeCloseFunction(QWidget* window);

} // namespace lumora::update
