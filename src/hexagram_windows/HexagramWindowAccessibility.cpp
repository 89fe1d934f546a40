// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/HexagramWindowAccessibility.h"

#include "hexagram_windows/HexagramWindow.h"
#include "hexagram_windows/PrimaryWindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace lumora::hexagram_windows {

void nameForAssistiveTools(HexagramWindow& window)
{
    window.高级选择夹1->setAccessibleName(
        QCoreApplication::translate("HexagramWindowAccessibility", "卦辞与爻辞"));
    window.编辑框7->setAccessibleName(
        QCoreApplication::translate("HexagramWindowAccessibility", "卦辞"));
    window.透明标签7->setAccessibleDescription(
        QCoreApplication::translate("HexagramWindowAccessibility", "上卦"));
    window.透明标签9->setAccessibleDescription(
        QCoreApplication::translate("HexagramWindowAccessibility", "下卦"));
}

void nameLinesForAssistiveTools(HexagramWindow& window, const model::HexagramCode& code)
{
    auto* primary = qobject_cast<PrimaryWindow*>(&window);
    for (int k = 1; k <= 6; ++k) {
        const bool yang = code.isYang(k);
        const QString name = window.lineNameLabel(k)->text();
        window.linePicture(k)->setAccessibleName(
            (yang ? QCoreApplication::translate("HexagramWindowAccessibility", "%1 阳爻")
                  : QCoreApplication::translate("HexagramWindowAccessibility", "%1 阴爻"))
                .arg(name));
        window.statementBox(k)->setAccessibleName(
            QCoreApplication::translate("HexagramWindowAccessibility", "%1 爻辞").arg(name));
        if (primary) {
            primary->movingLineBox(k)->setAccessibleName(
                QCoreApplication::translate("HexagramWindowAccessibility", "%1 动爻").arg(name));
        }
    }
}

} // namespace lumora::hexagram_windows
