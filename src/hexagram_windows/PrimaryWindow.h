// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hexagram_windows/HexagramWindow.h"

#include <QString>

#include <array>

class QCheckBox;
class QPushButton;

namespace lumora::hexagram_windows {

// The two stages of 按钮_变卦.
enum class MovingLinesStage
{
    Marking,    // captioned 动爻: the next press shows the moving-line boxes
    Confirming, // captioned 确定: the next press opens the changed hexagram
};

// The window of the chosen hexagram: the panel plus the moving-line check
// boxes (hidden until 动爻 is pressed) and the three buttons.
class PrimaryWindow final : public HexagramWindow
{
    Q_OBJECT

public:
    PrimaryWindow();

    // The check box beside line k (1 = bottom … 6 = top): 选择框(7 - k).
    QCheckBox* movingLineBox(int line) const;

    // The stage is read from 按钮_变卦's caption, which stays the truth: 动爻
    // (in the interface's language) is Marking, any other caption Confirming.
    MovingLinesStage movingLinesStage() const;
    // Writes the stage's caption.
    void setMovingLinesStage(MovingLinesStage stage);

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
    // The three buttons' captions in the interface's language.
    void showButtonCaptions();

    std::array<QCheckBox*, 6> m_boxes; // [0] top line
    QString m_markCaption;
    QString m_confirmCaption;
};

} // namespace lumora::hexagram_windows
