// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/HexagramCode.h"

#include <filesystem>
#include <optional>

namespace lumora::database {
class HexagramDatabase;
struct HexagramLibrary;
} // namespace lumora::database
namespace lumora::hexagram_windows {
class HexagramWindowController;
} // namespace lumora::hexagram_windows
namespace lumora::main_window {
class MainWindow;
} // namespace lumora::main_window
namespace lumora::settings {
class UserSettings;
} // namespace lumora::settings

class QWidget;

namespace lumora::app {

// What the composition root hands to the wiring of each feature: the program's
// long-lived parts, made once in main(). Features add their windows, menu
// entries and shortcuts from here, so that windows never include each other.
struct AppContext
{
    std::filesystem::path runDir;
    database::HexagramDatabase& database;
    hexagram_windows::HexagramWindowController& hexagramWindows;
    main_window::MainWindow& mainWindow;
    settings::UserSettings& settings;
    // The name, text and trigram tables, read once at start.
    const database::HexagramLibrary& library;

    // The hexagram chosen in the main window's list: its item value read back
    // as a code; nothing when no item is selected.
    std::optional<model::HexagramCode> chosenHexagram() const;
    // The main window's 确定: opens the chosen hexagram; does nothing when
    // nothing is chosen.
    void openChosen() const;
    // Opens code as the primary hexagram by the path of 确定: the list hides,
    // the main window goes to the top left corner, the hexagram windows fill.
    void openAsPrimary(const model::HexagramCode& code) const;
    // Places a window of Lumora's own before it is first shown, by its object
    // name: where it was left, or in free space beside the main window and
    // the window it is asked from; it keeps its place from then on. A window
    // that leads to casts keeps the middle of the screen free too, where the
    // hexagram windows of a cast come.
    void placeNewWindow(QWidget& window, bool leadsToCasts = false) const;
};

} // namespace lumora::app
