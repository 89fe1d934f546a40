// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/JournalEntry.h"
#include "journal/ReadingChart.h"

#include <QImage>
#include <QString>

namespace lumora::journal_window {

// The words a card shows beside the drawing.
struct CardTexts
{
    QString primaryTitle; // "本卦 第3卦 屯"
    QString changedTitle; // empty for 静卦: one hexagram, no arrow, no legend
    QString question;
    QString when;
    // How the chart names its hexagrams; unset, by their full names.
    chart::HexagramNamer chartNames = {};
};

// One reading as a picture: the primary and the changed hexagram drawn line
// by line, the moving lines marked (○ old yang, × old yin), their names, the
// question and the date; with a chart, the chart below them in the classical
// layout, under its pillars.
QImage readingCard(const journal::JournalEntry& entry, const CardTexts& texts,
                   const journal::ReadingChart* chart = nullptr);

} // namespace lumora::journal_window
