// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

namespace lumora::ui {

// The contrast of two colours as the web's accessibility guidelines reckon
// it, from 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The colour wanted, or, where it would not read on the background, the same
// colour moved toward black or white (whichever stands further from the
// background) until its contrast is at least ratio. A page's accent colours
// chosen for white paper stay readable on a dark desktop this way.
QColor readableOn(const QColor& wanted, const QColor& background, double ratio = 4.5);

// The style sheet of a warning's text: red that reads on the background.
QString faultStyleSheet(const QColor& background);

// a and b mixed: 0 is a, 1 is b.
QColor mixed(const QColor& a, const QColor& b, double share);

} // namespace lumora::ui
