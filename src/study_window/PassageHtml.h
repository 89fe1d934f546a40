// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "study_window/PageHtml.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace lumora::study_window {

// A note set under the words it follows.
struct PassageNote
{
    std::size_t position = 0; // code points of the passage's text before it
    QString label;            // "王弼注", "本义"
    QString cssClass;         // its face and colour
    DecoratedText text;
};

// A passage as the page shows it: each paragraph of the text (cut at its line
// breaks) on its own, each note under the words it follows, and under each
// paragraph the English of it (english[i] under paragraph i), before the notes
// that follow the paragraph's last words. Notes at the same place keep their
// order.
QString passageHtml(const DecoratedText& text, const std::vector<PassageNote>& notes,
                    const std::vector<QStringList>& english, bool& markAnchored);

} // namespace lumora::study_window
