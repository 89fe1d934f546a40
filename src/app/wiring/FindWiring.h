// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "search/Concordance.h"

#include <functional>
#include <span>

namespace lumora::app {

struct AppContext;

// What other features may hand to finding once it is wired.
struct FindingHooks
{
    // Opens the study of a hexagram (King Wen number); empty: the concordance
    // offers no 研读 entry.
    std::function<void(int number)> openStudy;
    // Opens the study view where a text of the concordance is, its matches
    // (code points of the whole text) marked; empty: every hit opens in the
    // hexagram windows.
    std::function<void(const search::ConcordanceText& text,
                       std::span<const search::ConcordanceMatch> matches)>
        openStudyAt;
};

// Finding hexagrams: the search box's further readings (pinyin, number,
// symbol …), the concordance "经文检索" (Ctrl+F in the main window and in every
// hexagram window) and the table "六十四卦" (Ctrl+T in the main window). A hit
// of a text that the hexagram windows show opens there on its page; any other
// (彖传, 文言, the other wings, the commentaries) in the study view at the
// hit, when a study is wired. The hooks live as long as the main window.
FindingHooks& wireFinding(const AppContext& context);

} // namespace lumora::app
