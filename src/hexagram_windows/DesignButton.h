// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

namespace lumora::hexagram_windows {

// An ordinary push button of the hexagram windows: never a default button,
// so Enter neither presses it nor moves the focus.
QPushButton* makeDesignButton(QWidget* parent, const QString& name, const QRect& place,
                              const QString& caption);

} // namespace lumora::hexagram_windows
