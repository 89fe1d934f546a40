// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

#include <filesystem>

namespace lumora::hexagram_windows {
class HexagramSession;
} // namespace lumora::hexagram_windows
namespace lumora::main_window {
class MainWindow;
} // namespace lumora::main_window
namespace lumora::settings {
class UserSettings;
} // namespace lumora::settings

namespace lumora::app {

// What the main window's creation steps work on; all outlive the window.
struct CreationParts
{
    std::filesystem::path runDir;
    // A copy that updates itself writes update.ini and starts the updater; one
    // that the package manager updates writes nothing beside its programs.
    bool selfUpdating = false;
    hexagram_windows::HexagramSession& session;
    settings::UserSettings& settings;
    // Empty: no banner task.
    QUrl bannerAddress;
};

// The creation handler of the main window in the order its design fixes,
// around the window's own step (its search box):
//   1. update.ini's two settings written,
//   2. the companion windows' open flags cleared,
//   3. (the window) the search box prepared, the start prompt in it,
//   4. the banner awaiting its one decision,
//   5. the banner task started; once the window has been painted, the first
//      search (which opens the database; the list stays hidden behind the
//      prompt) and then the updater task.
// Steps 1 and 2 run when the window says it is creating, 4 and 5 when it says
// it is made; call window.create() after this.
void connectCreationSteps(main_window::MainWindow& window, const CreationParts& parts);

} // namespace lumora::app
