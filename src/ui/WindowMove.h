// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QWidget;

namespace lumora::ui {

struct WindowPlace
{
    std::optional<int> left = std::nullopt;
    std::optional<int> top = std::nullopt;
    std::optional<int> width = std::nullopt;
    std::optional<int> height = std::nullopt;
};

// Moves a top-level window's outer corner (frame included) and sets its outer
// size; what is not given stays. Nothing happens, and no position-changed
// event follows, when nothing would change. Returns whether anything changed.
bool moveWindow(QWidget& window, const WindowPlace& place);

} // namespace lumora::ui
