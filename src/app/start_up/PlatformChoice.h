// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace lumora::app {

// Window positions only mean something under X11, so on a Wayland session
// Lumora asks for the xcb platform (XWayland) first and Wayland after it,
// unless the user chose one in QT_QPA_PLATFORM. Call before the QApplication
// is made.
void preferX11OnWayland();

// The line to say once on standard error when Qt did not get the platform
// asked for first (no XWayland: Lumora runs on Wayland itself); empty when it
// did, or when the user chose the platform.
std::string platformFallbackNote(const std::string& platformUsed);

} // namespace lumora::app
