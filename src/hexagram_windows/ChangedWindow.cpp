// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/ChangedWindow.h"

#include "hexagram_windows/DesignButton.h"
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

ChangedWindow::ChangedWindow() : HexagramWindow(WindowKind::Changed)
{
    按钮_变综 = makeDesignButton(this, u"按钮_变综"_s, {232, 32, 50, 24}, QString());
    按钮_变错 = makeDesignButton(this, u"按钮_变错"_s, {232, 64, 50, 24}, QString());
    orderTabsFromTheTop({按钮_变综, 按钮_变错});
    ui::followInterface(*this, [this] {
        按钮_变综->setText(QCoreApplication::translate("HexagramWindow", "综卦"));
        按钮_变错->setText(QCoreApplication::translate("HexagramWindow", "错卦"));
    });
}

} // namespace lumora::hexagram_windows
