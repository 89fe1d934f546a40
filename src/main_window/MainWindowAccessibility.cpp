// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/MainWindowAccessibility.h"

#include "main_window/MainWindow.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::main_window {

namespace {

struct AccessibleName
{
    const char* objectName;
    QString name;
    QString description;
};

} // namespace

void nameForAssistiveTools(MainWindow& window)
{
    window.setAccessibleName(u"Lumora工具"_s);
    const AccessibleName names[] = {
        {"图片框1", u"关于 Lumora工具"_s, u"显示关于对话框"_s},
        {"透明标签1", u"Lumora工具"_s, {}},
        {"编辑框1", u"卦名"_s, u"输入卦名，如 乾 或 乾卦；按回车打开所选的卦"_s},
        {"按钮_确定", u"确定"_s, u"打开列表中选中的卦"_s},
        {"列表框1", u"搜索到的卦"_s, u"按回车或双击打开选中的卦"_s},
        {"外形框1", u"广告"_s, {}},
    };
    for (const AccessibleName& entry : names) {
        if (auto* control = window.findChild<QWidget*>(QString::fromUtf8(entry.objectName))) {
            control->setAccessibleName(entry.name);
            control->setAccessibleDescription(entry.description);
        }
    }
}

} // namespace lumora::main_window
