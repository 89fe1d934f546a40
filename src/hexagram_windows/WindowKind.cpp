// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/WindowKind.h"

#include "hexagram_windows/HexagramWindow.h"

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
        {u"PrimaryWindow"_s, u" 本卦"_s, u"本卦："_s, Derivation::Chosen, std::nullopt, {}, false},
        {u"InverseWindow"_s,
         u" 综卦"_s,
         u"综卦："_s,
         Derivation::Inverse,
         Primary,
         {-kSideways, 0},
         true},
        {u"ComplementWindow"_s,
         u" 错卦"_s,
         u"错卦："_s,
         Derivation::Complement,
         Primary,
         {kSideways, 0},
         true},
        {u"ChangedWindow"_s,
         u" 变卦"_s,
         u"变卦："_s,
         Derivation::MovingLines,
         Primary,
         {0, -kUpwards},
         false},
        {u"ChangedInverseWindow"_s,
         u" 变综"_s,
         u"变卦的综卦："_s,
         Derivation::Inverse,
         Changed,
         {-kSideways, 0},
         true},
        {u"ChangedComplementWindow"_s,
         u" 变错"_s,
         u"变卦的错卦："_s,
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
    return windowKindTraits(kind).designTitle;
}

QString captionPrefix(WindowKind kind)
{
    return windowKindTraits(kind).captionPrefix;
}

} // namespace lumora::hexagram_windows
