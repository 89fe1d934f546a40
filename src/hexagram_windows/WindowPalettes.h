// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace lumora::hexagram_windows {

// The colours of the hexagram windows, made once from the application's
// palette (and anew whenever it changes) and shared by every window and its
// controls. The style keys the pictures it caches (bevels, tabs, scroll bars)
// by palette; a palette set on each window apart gives every window a palette
// of its own, and so pictures of its own that outlive it in the cache.
//
// A window takes them with useSharedPalette() first thing in its constructor:
// the window white, the statement boxes (StatementBox) black on white with the
// selection hidden while they lack the focus. Qt shares a palette between
// widgets only as the palette of their class, with nothing marked as set in
// it; so the windows' own controls inherit it unchanged.
void useSharedPalette(QWidget& window);

// Makes the shared palettes from the application's unless they are made.
// Setting the application's palette (a desktop switching its colours) drops
// them: a window calls this when it hears of the change, and its controls
// then take the ones made from the new palette.
void shareWindowPalettes();

// Controls whose class the platform theme gives a palette of its own (some
// themes do for labels, buttons, tab bars and check boxes) inherit nothing
// from a class palette: they are given the window's white explicitly, as a
// palette set on the window would give them. Called when the window is
// polished, once all its controls are made.
void passWindowColoursOn(QWidget& window);

} // namespace lumora::hexagram_windows
