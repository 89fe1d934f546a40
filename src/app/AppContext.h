#pragma once

#include "model/HexagramCode.h"

#include <filesystem>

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

    // Opens code as the primary hexagram by the path of the main window's 确定.
    void openAsPrimary(const model::HexagramCode& code) const;
};

} // namespace lumora::app
