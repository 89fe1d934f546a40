// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace lumora::ui {

// Window designs give the outer size, frame included, but Qt sizes the client
// area: shrink it by the frame the window manager drew. A window without a
// platform window is left as it is.
void fitToOuterSize(QWidget& window, QSize outer);

} // namespace lumora::ui
