// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/start_up/UpdateSource.h"

#include <string>

#include <QString>

#include <functional>

namespace lumora::app {

struct AppContext;

// The banner's switch, 显示广告: turned off, the banner stops at once; turned
// on, start asks for the page (a banner stopped earlier in the run asks for
// nothing and loads at the next start). offUntilChosen: the build keeps the
// banner off until the reader turns it on, and the about box says where.
struct BannerSwitch
{
    std::function<void()> start;
    bool offUntilChosen = false;
};

// What the about box adds when the banner is off until the reader chooses it.
std::string bannerSwitchNote();

// What makes Lumora at home on a desktop: the keys that work in every window
// (F1 the about box, Ctrl+Q quit, Ctrl+W close a hexagram window), the main
// window's switches for the banner and the update check, and the about box of
// a copy that the package manager updates.
void wireDesktop(const AppContext& context, UpdateSource updates, BannerSwitch banner = {});

// A hexagram name from the command line: written into the search box as if
// typed once the main window is shown, and the first hexagram found opened
// as 确定 would. When nothing
// matches, the window keeps the text and the list stays hidden.
void openSearchText(const AppContext& context, const QString& text);

} // namespace lumora::app
