// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/EngravedLabel.h"

#include <QPainter>

namespace lumora::main_window {

void EngravedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    painter.setPen(Qt::white);
    painter.drawText(area, int(alignment()), text());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area.translated(1, 1), int(alignment()), text());
}

} // namespace lumora::main_window
