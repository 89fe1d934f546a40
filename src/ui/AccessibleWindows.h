// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::ui {

// Top-level windows are frames to screen readers (as main windows and dialogs
// are), not the anonymous panes a plain QWidget makes. Call once, after the
// application is made.
void announceWindowsAsFrames();

} // namespace lumora::ui
