#pragma once

namespace lumora::app {

// Window positions only mean something under X11, so on a Wayland session
// Lumora asks for the xcb platform (XWayland) unless the user chose one in
// QT_QPA_PLATFORM. Call before the QApplication is made.
void preferX11OnWayland();

} // namespace lumora::app
