// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/WindowKind.h"

#include "hexagram_windows/HexagramWindow.h"

#include <QCoreApplication>

using namespace Qt::Literals::StringLiterals;

namespace lumora::hexagram_windows {

namespace {

// Docked windows touch edge to edge: offsets of a hexagram window's outer size.
constexpr int kSideways = HexagramWindow::kOuterWidth;
constexpr int kUpwards = HexagramWindow::kOuterHeight;

} // namespace

const WindowKindTraits& windowKindTraits(WindowKind kind)
{
    using enum WindowKind;
    static const std::array<WindowKindTraits, 6> table{{
        {u"PrimaryWindow"_s,
         QT_TRANSLATE_NOOP("HexagramWindow", " 本卦"),
         QT_TRANSLATE_NOOP("PanelText", "本卦："),
         Derivation::Chosen,
         std::nullopt,
         {},
         false},
        {u"InverseWindow"_s,
         QT_TRANSLATE_NOOP("HexagramWindow", " 综卦"),
         QT_TRANSLATE_NOOP("PanelText", "综卦："),
         Derivation::Inverse,
         Primary,
         {-kSideways, 0},
         true},
        {u"ComplementWindow"_s,
         QT_TRANSLATE_NOOP("HexagramWindow", " 错卦"),
         QT_TRANSLATE_NOOP("PanelText", "错卦："),
         Derivation::Complement,
         Primary,
         {kSideways, 0},
         true},
        {u"ChangedWindow"_s,
         QT_TRANSLATE_NOOP("HexagramWindow", " 变卦"),
         QT_TRANSLATE_NOOP("PanelText", "变卦："),
         Derivation::MovingLines,
         Primary,
         {0, -kUpwards},
         false},
        {u"ChangedInverseWindow"_s,
         QT_TRANSLATE_NOOP("HexagramWindow", " 变综"),
         QT_TRANSLATE_NOOP("PanelText", "变卦的综卦："),
         Derivation::Inverse,
         Changed,
         {-kSideways, 0},
         true},
        {u"ChangedComplementWindow"_s,
         QT_TRANSLATE_NOOP("HexagramWindow", " 变错"),
         QT_TRANSLATE_NOOP("PanelText", "变卦的错卦："),
         Derivation::Complement,
         Changed,
         {kSideways, 0},
         true},
    }};
    return table[kindIndex(kind)];
}

QString windowName(WindowKind kind)
{
    return windowKindTraits(kind).objectName;
}

QString designTitle(WindowKind kind)
{
    return QCoreApplication::translate("HexagramWindow", windowKindTraits(kind).designTitle);
}

QString captionPrefix(WindowKind kind)
{
    return QString::fromUtf8(windowKindTraits(kind).captionPrefix);
}

} // namespace lumora::hexagram_windows
