// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/start_up/CreationSteps.h"

#include "app/start_up/AfterFirstPaint.h"
#include "app/start_up/BackgroundTasks.h"
#include "app/start_up/UpdateSettingsWriter.h"
#include "banner/Banner.h"
#include "hexagram_windows/HexagramSession.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"

namespace lumora::app {

void connectCreationSteps(main_window::MainWindow& window, const CreationParts& parts)
{
    QObject::connect(&window, &main_window::MainWindow::creating, &window, [parts] {
        if (parts.selfUpdating)
            writeUpdateSettings(parts.runDir);
        parts.session.clearOpenFlags();
    });
    QObject::connect(&window, &main_window::MainWindow::made, &window, [parts, &window] {
        banner::Banner* banner = window.banner();
        if (banner)
            banner->awaitDecision();
        if (banner && !parts.bannerAddress.isEmpty() && parts.settings.bannerEnabled())
            startBannerTask(banner->navigateRoutine(parts.bannerAddress));
        // The first search, which opens the database, once the window is on
        // the screen: the list it fills stays hidden behind the prompt.
        new AfterFirstPaint(window, [&window] { window.runFirstSearch(); });
        // Its fork waits for the first frame: the window's pages would be
        // copied while it is being made.
        if (parts.selfUpdating && parts.settings.updateCheckEnabled()) {
            new AfterFirstPaint(window, [runDir = parts.runDir] { startUpdaterTask(runDir); });
        }
    });
}

} // namespace lumora::app
