// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/HexagramWindowAccessibility.h"

#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/PrimaryWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

void nameForAssistiveTools(HexagramWindow& window)
{
    window.高级选择夹1->setAccessibleName(u"卦辞与爻辞"_s);
    window.编辑框7->setAccessibleName(u"卦辞"_s);
    window.透明标签7->setAccessibleDescription(u"上卦"_s);
    window.透明标签9->setAccessibleDescription(u"下卦"_s);
}

void nameLinesForAssistiveTools(HexagramWindow& window, const model::HexagramCode& code)
{
    auto* primary = qobject_cast<PrimaryWindow*>(&window);
    for (int k = 1; k <= 6; ++k) {
        const bool yang = code.isYang(k);
        const QString name = window.lineNameLabel(k)->text();
        window.linePicture(k)->setAccessibleName(name + (yang ? u" 阳爻"_s : u" 阴爻"_s));
        window.statementBox(k)->setAccessibleName(name + u" 爻辞"_s);
        if (primary)
            primary->movingLineBox(k)->setAccessibleName(name + u" 动爻"_s);
    }
}

} // namespace lumora::hexagram_windows
