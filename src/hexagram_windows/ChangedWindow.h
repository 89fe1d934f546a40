// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hexagram_windows/HexagramWindow.h"

class QPushButton;

namespace lumora::hexagram_windows {

// The window of the changed hexagram: the panel plus the buttons that open
// its own inverse and complement.
class ChangedWindow final : public HexagramWindow
{
    Q_OBJECT

public:
    ChangedWindow();

    QPushButton* 按钮_变综;
    QPushButton* 按钮_变错;
};

} // namespace lumora::hexagram_windows
