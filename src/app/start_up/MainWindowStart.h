// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/start_up/CreationSteps.h"

#include <QUrl>

#include <filesystem>
#include <memory>

namespace lumora::database {
class HexagramDatabase;
} // namespace lumora::database

namespace lumora::app {

// The build's banner address. LUMORA_BANNER_ADDRESS replaces it for tests and
// measurements; set but empty, there is no banner and its program never starts.
QUrl bannerAddress();

// The main window with the banner program's banner in its strip, created by
// its creation steps (connectCreationSteps); closing it ends the event loop
// with 0. Throws what the window's making throws.
std::unique_ptr<main_window::MainWindow> makeMainWindow(database::HexagramDatabase& database,
                                                        const std::filesystem::path& bannerProgram,
                                                        const CreationParts& parts);

} // namespace lumora::app
