// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::main_window {

class MainWindow;

// The names screen readers announce for the main window and its controls. The
// design's names stay the object names; this is the one place that maps them.
void nameForAssistiveTools(MainWindow& window);

} // namespace lumora::main_window
