// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace lumora::app {

struct AppContext;

// What other features may hand to finding once it is wired.
struct FindingHooks
{
    // Opens the study of a hexagram (King Wen number); empty: the concordance
    // offers no 研读 entry.
    std::function<void(int number)> openStudy;
};

// Finding hexagrams: the search box's further readings (pinyin, number,
// symbol …), the concordance "经文检索" (Ctrl+F in the main window and in every
// hexagram window) and the table "六十四卦" (Ctrl+T in the main window). The
// hooks live as long as the main window.
FindingHooks& wireFinding(const AppContext& context);

} // namespace lumora::app
