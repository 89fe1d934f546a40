// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_window/StudyPage.h"

#include <QColor>
#include <QString>

namespace lumora::study_window {

// The colours of what a page sets off from the classic: the two commentaries
// and a marked hit, each made to read at 4.5:1 or more on the page's base,
// light or dark (ui/ReadableColours.h).
struct PageColours
{
    QColor wangBi, zhuXi;
    QColor hitBackground, hitText;
};
PageColours pageColours(const StudyColours& colours);

// The style of the commentaries, the marked hit, the neighbours in 序卦's
// order and the books' contents, at a zoom in percent, in those colours.
QString classicStyleSheet(int zoomPercent, const StudyColours& colours = {});

} // namespace lumora::study_window
