// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/UpdateSource.h"

#include <QString>

namespace lumora::app {

struct AppContext;

// What makes Lumora at home on a desktop: the keys that work in every window
// (F1 the about box, Ctrl+Q quit, Ctrl+W close a hexagram window), the main
// window's switches for the banner and the update check, and the about box of
// a copy that the package manager updates.
void wireDesktop(const AppContext& context, UpdateSource updates);

// A hexagram name from the command line: written into the search box as if
// typed once the main window is shown, and the first hexagram found opened
// as 确定 would. When nothing
// matches, the window keeps the text and the list stays hidden.
void openSearchText(const AppContext& context, const QString& text);

} // namespace lumora::app
