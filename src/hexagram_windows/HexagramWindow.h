// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hexagram_windows/WindowKind.h"
#include "ui/TrackedWindow.h"

#include <array>
#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace lumora::hexagram_windows {

// One hexagram window fresh from its design: a white, fixed 370 x 360 frame
// with the panel that every hexagram window shares. Escape closes it.
// Controls carry their design names, as members and as object names.
class HexagramWindow : public ui::TrackedWindow
{
    Q_OBJECT

public:
    static constexpr int kOuterWidth = 370;
    static constexpr int kOuterHeight = 360;

    explicit HexagramWindow(WindowKind kind);

    WindowKind kind() const { return m_kind; }

    // Line k (1 = bottom … 6 = top) is shown by these controls.
    QLabel* linePicture(int line) const;
    QLabel* lineNameLabel(int line) const;
    QPlainTextEdit* statementBox(int line) const;
    // The page of 高级选择夹1 that holds line k's statement: pages count from the top.
    static int lineTab(int line);

    // Line-name labels, top line first.
    QLabel* 透明标签1;
    QLabel* 透明标签2;
    QLabel* 透明标签3;
    QLabel* 透明标签4;
    QLabel* 透明标签5;
    QLabel* 透明标签6;
    QLabel* 透明标签7;  // upper trigram
    QLabel* 透明标签8;  // brace
    QLabel* 透明标签9;  // lower trigram
    QLabel* 透明标签10; // brace
    // Line pictures, top line first.
    QLabel* 图片框1;
    QLabel* 图片框2;
    QLabel* 图片框3;
    QLabel* 图片框4;
    QLabel* 图片框5;
    QLabel* 图片框6;
    // Page 0 holds 编辑框7, page t holds 编辑框(7 - t).
    QTabWidget* 高级选择夹1;
    QPlainTextEdit* 编辑框1;
    QPlainTextEdit* 编辑框2;
    QPlainTextEdit* 编辑框3;
    QPlainTextEdit* 编辑框4;
    QPlainTextEdit* 编辑框5;
    QPlainTextEdit* 编辑框6;
    QPlainTextEdit* 编辑框7;

protected:
    // Tab walks the window as it reads, from the top: the controls beside the
    // lines in their order, then the tabs and the text they show.
    void orderTabsFromTheTop(std::initializer_list<QWidget*> besideTheLines);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    WindowKind m_kind;
    std::array<QLabel*, 6> m_pictures;           // [0] top line
    std::array<QLabel*, 6> m_lineNames;          // [0] top line
    std::array<QPlainTextEdit*, 6> m_statements; // [0] bottom line
};

} // namespace lumora::hexagram_windows
