// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/DesignButton.h"

#include <QPushButton>

namespace lumora::hexagram_windows {

QPushButton* makeDesignButton(QWidget* parent, const QString& name, const QRect& place,
                              const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFlat(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace lumora::hexagram_windows
