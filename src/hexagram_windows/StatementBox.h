// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace lumora::hexagram_windows {

// A statement box of the hexagram windows (编辑框1 … 编辑框7): a class of its
// own so that all of them share one palette (WindowPalettes.h).
class StatementBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;
};

} // namespace lumora::hexagram_windows
