// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class QTextDocument;

namespace lumora::concordance_window {

// A one-line document too wide for width (margins included) ends in "…" at a
// character's boundary, never in half a character cut by the row's edge nor
// between the halves of a character outside the basic plane; one that fits is
// left as it is.
void elideLine(QTextDocument& document, qreal width);

} // namespace lumora::concordance_window
