// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "banner/BannerProtocol.h"

#include <QObject>
#include <QSocketNotifier>
#include <QWebEngineView>

namespace lumora::banner {

// The banner program's one object: 超文本浏览框1, the web view of the banner
// page, drawn into Lumora's window, and the two pipes to Lumora. It reports
// every completed navigation and answers reads of the shown document; it ends
// when Lumora closes the command pipe.
class BannerProgram final : public QObject
{
public:
    // 超文本浏览框1's place in the window it draws into, which covers 外形框1.
    static constexpr QPoint kPlace{-2, -2};
    static constexpr QSize kSize{500, 95};
    // The longest command Lumora sends.
    static constexpr qsizetype kMaxCommand = 64 * 1024;

    // Commands come from input, reports go to output (file descriptors). into
    // is the native window to draw into; 0: the view has a window of its own.
    BannerProgram(int input, int output, quintptr into);

    QWebEngineView& view() { return m_view; }

private:
    void readCommands();
    void run(const BannerMessage& command);
    void report(const BannerMessage& message);

    QWebEngineView m_view;
    int m_output;
    QSocketNotifier m_input;
    LineBuffer m_lines{kMaxCommand};
};

} // namespace lumora::banner
