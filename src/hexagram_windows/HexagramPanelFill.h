// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <QString>

class QTabWidget;

namespace lumora::hexagram_windows {

class HexagramWindow;
class PanelTexts;

// Sets a tab's caption; false, and nothing changes, for an index outside the tabs.
bool setTabCaption(QTabWidget& tabs, int index, const QString& caption);

// Writes a hexagram into an open window's panel, every field anew: line names,
// tab captions and pictures (bottom line first), the caption from the code's
// record, the six statements (top line first), judgement and image, then the
// lower and upper trigram. The texts, and the fixed texts around them, come
// from texts. The code is not checked: a line other than "1" is drawn and
// named as yin. Throws database::DataTypeError.
void writeHexagramPanel(HexagramWindow& window, const model::HexagramCode& code,
                        const QString& captionPrefix, PanelTexts& texts);

} // namespace lumora::hexagram_windows
