// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QToolBar;

namespace lumora::ui {

// Qt's own small buttons carry a picture and no text, so screen readers find
// them without a name: these give them one.
// The clear button of a line edit (turned on here), "清除".
void enableNamedClearButton(QLineEdit& edit);
// The button a tool bar shows for the entries it has no room for, "更多".
void nameExtensionButton(QToolBar& bar);

} // namespace lumora::ui
