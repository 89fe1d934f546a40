// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::app {

struct AppContext;
struct FindingHooks;

// The study view "研读": opened from every hexagram window (its context menu
// and Ctrl+R), from the main window for the hexagram in its search box and
// from a hit of the concordance (finding's hook); its entry "在卦窗中打开"
// opens the hexagram as the primary one. The main window's context menu also
// carries the two text settings, 繁體/简体 and English (Legge); the script
// refills the open hexagram windows.
void wireStudy(const AppContext& context, FindingHooks& finding);

} // namespace lumora::app
