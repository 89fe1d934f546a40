// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

namespace lumora::hexagram_windows {

class HexagramWindow;

// The names screen readers announce for a hexagram window's controls; buttons
// and tabs are named by their captions. The design's names stay the object
// names; this is the one place that maps them. The names of the lines follow
// the hexagram, so every fill calls nameLinesForAssistiveTools after it has
// written the line names.
void nameForAssistiveTools(HexagramWindow& window);
void nameLinesForAssistiveTools(HexagramWindow& window, const model::HexagramCode& code);

} // namespace lumora::hexagram_windows
