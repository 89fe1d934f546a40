// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OuterSize.h"

#include <QWidget>
#include <QWindow>

namespace lumora::ui {

void fitToOuterSize(QWidget& window, QSize outer)
{
    const QWindow* handle = window.windowHandle();
    if (!handle)
        return;
    const QSize client = outer.shrunkBy(handle->frameMargins());
    if (client.isValid() && client != window.size())
        window.setFixedSize(client);
}

} // namespace lumora::ui
