// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/wiring/AppContext.h"

#include "hexagram_windows/HexagramWindowController.h"
#include "main_window/MainWindow.h"
#include "settings/UserSettings.h"
#include "ui/ListBox.h"
#include "ui/WindowMove.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QWidget>

namespace lumora::app {

std::optional<model::HexagramCode> AppContext::chosenHexagram() const
{
    // The list's value of "nothing selected"; every item carries a code's digits.
    constexpr int kNothingSelected = -1;
    const int value = mainWindow.selectedItemValue();
    if (value == kNothingSelected)
        return std::nullopt;
    return model::HexagramCode::fromItemValue(value);
}

void AppContext::openChosen() const
{
    if (const std::optional<model::HexagramCode> code = chosenHexagram())
        openAsPrimary(*code);
}

void AppContext::openAsPrimary(const model::HexagramCode& code) const
{
    mainWindow.suggestionList()->hide();
    ui::moveWindow(mainWindow, {.left = 0, .top = 0});
    hexagramWindows.openHexagram(code);
}

void AppContext::placeNewWindow(QWidget& window, bool leadsToCasts) const
{
    const QString key = window.objectName();
    std::vector<QRectF> reserved;
    // The primary window comes in the middle and its companions beside it.
    if (leadsToCasts)
        reserved.push_back(QRectF(0.25, 0.2, 0.5, 0.6));
    ui::placeNewWindow(window, QApplication::activeWindow(), &mainWindow, settings.windowPlace(key),
                       reserved);
    settings::UserSettings& kept = settings;
    ui::keepWindowPlace(window,
                        [&kept, key](const QByteArray& place) { kept.setWindowPlace(key, place); });
}

} // namespace lumora::app
