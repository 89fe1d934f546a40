// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::ui {

// Screen readers read and edit a TextBox as they do a line edit: its text,
// cursor and selection, the place of each character it shows, and edits in
// the reader's name (they raise the box's text-changed event as typing does).
// Installed once, by the first box.
void useAccessibleTextBoxes();

} // namespace lumora::ui
