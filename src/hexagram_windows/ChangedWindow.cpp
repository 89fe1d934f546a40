// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/ChangedWindow.h"

#include "hexagram_windows/DesignButton.h"

#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

ChangedWindow::ChangedWindow() : HexagramWindow(WindowKind::Changed)
{
    按钮_变综 = makeDesignButton(this, u"按钮_变综"_s, {232, 32, 50, 24}, u"综卦"_s);
    按钮_变错 = makeDesignButton(this, u"按钮_变错"_s, {232, 64, 50, 24}, u"错卦"_s);
}

} // namespace lumora::hexagram_windows
