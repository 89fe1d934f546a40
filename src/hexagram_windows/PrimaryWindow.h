#pragma once

#include "hexagram_windows/HexagramWindow.h"

#include <array>

class QCheckBox;
class QPushButton;

namespace lumora::hexagram_windows {

// The window of the chosen hexagram: the panel plus the moving-line check
// boxes (hidden until 动爻 is pressed) and the three buttons.
class PrimaryWindow final : public HexagramWindow
{
    Q_OBJECT

public:
    PrimaryWindow();

    // The check box beside line k (1 = bottom … 6 = top): 选择框(7 - k).
    QCheckBox* movingLineBox(int line) const;

    // Check boxes, top line first.
    QCheckBox* 选择框1;
    QCheckBox* 选择框2;
    QCheckBox* 选择框3;
    QCheckBox* 选择框4;
    QCheckBox* 选择框5;
    QCheckBox* 选择框6;
    QPushButton* 按钮_变卦;
    QPushButton* 按钮_综卦;
    QPushButton* 按钮_错卦;

private:
    std::array<QCheckBox*, 6> m_boxes; // [0] top line
};

} // namespace lumora::hexagram_windows
