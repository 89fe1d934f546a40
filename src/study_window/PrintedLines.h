// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QTextDocument;

namespace lumora::study_window {

// Puts line figures drawn as shapes in place of the page's line pictures, so
// that paper shows yang and yin sharp at any resolution: a document without
// the view that loads the pictures would print an empty-image icon instead.
void drawLinePicturesAsShapes(QTextDocument& document);

} // namespace lumora::study_window
