// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/wiring/AppContext.h"
#include "database/HexagramDatabase.h"
#include "database/HexagramLibrary.h"
#include "hexagram_windows/HexagramSession.h"
#include "hexagram_windows/HexagramWindowController.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "support/RecordingMessageBoxes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

class QAction;

namespace lumora::app {

// What main() makes before it wires a feature: a run directory with the shipped
// database, the main window, the hexagram windows' controller, settings of the
// test's own and the library; context() is what the wiring is handed.
class WiringFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path runDir() const;
    // Made on first use, after SetUp.
    const AppContext& context();

    // The window's context-menu entry of that text; a failure without it.
    static QAction* entry(QWidget& window, const QString& text);
    static void trigger(QWidget& window, const QString& text);
    // The one top-level window of that class, or nullptr.
    template <typename Window> static Window* topLevel()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<Window*>(w))
                return found;
        }
        return nullptr;
    }

    QTemporaryDir m_dir;
    test::RecordingMessageBoxes m_boxes;
    database::HexagramDatabase m_database;
    hexagram_windows::HexagramSession m_session;
    hexagram_windows::HexagramWindowController m_controller{m_session, m_database};
    settings::UserSettings m_settings{m_dir.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<main_window::MainWindow> m_window;
    database::HexagramLibrary m_library;
    std::optional<AppContext> m_context;
};

} // namespace lumora::app
