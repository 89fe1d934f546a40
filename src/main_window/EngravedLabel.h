// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace lumora::main_window {

// A label that draws only its text, no background: first in white at its
// place, then in its own text colour one pixel right and down.
class EngravedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace lumora::main_window
