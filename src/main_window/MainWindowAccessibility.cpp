// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/MainWindowAccessibility.h"

#include "main_window/MainWindow.h"

#include <QCoreApplication>

namespace lumora::main_window {

namespace {

constexpr const char* kContext = "MainWindowAccessibility";

struct AccessibleName
{
    const char* objectName;
    const char* name;
    const char* description;
};

// Translated where they are set (context "MainWindowAccessibility").
constexpr AccessibleName kNames[] = {
    {"图片框1", QT_TRANSLATE_NOOP("MainWindowAccessibility", "关于 Lumora工具"),
     QT_TRANSLATE_NOOP("MainWindowAccessibility", "显示关于对话框")},
    {"透明标签1", QT_TRANSLATE_NOOP("MainWindowAccessibility", "Lumora工具"), nullptr},
    {"编辑框1", QT_TRANSLATE_NOOP("MainWindowAccessibility", "卦名"),
     QT_TRANSLATE_NOOP("MainWindowAccessibility", "输入卦名，如 乾 或 乾卦；按回车打开所选的卦")},
    {"按钮_确定", QT_TRANSLATE_NOOP("MainWindowAccessibility", "确定"),
     QT_TRANSLATE_NOOP("MainWindowAccessibility", "打开列表中选中的卦")},
    {"列表框1", QT_TRANSLATE_NOOP("MainWindowAccessibility", "搜索到的卦"),
     QT_TRANSLATE_NOOP("MainWindowAccessibility", "按回车或双击打开选中的卦")},
    {"外形框1", QT_TRANSLATE_NOOP("MainWindowAccessibility", "广告"), nullptr},
};

QString translated(const char* text)
{
    return text ? QCoreApplication::translate(kContext, text) : QString();
}

} // namespace

void nameForAssistiveTools(MainWindow& window)
{
    window.setAccessibleName(
        translated(QT_TRANSLATE_NOOP("MainWindowAccessibility", "Lumora工具")));
    for (const AccessibleName& entry : kNames) {
        if (auto* control = window.findChild<QWidget*>(QString::fromUtf8(entry.objectName))) {
            control->setAccessibleName(translated(entry.name));
            control->setAccessibleDescription(translated(entry.description));
        }
    }
}

} // namespace lumora::main_window
