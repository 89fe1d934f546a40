#pragma once

#include <QString>

#include <array>

namespace lumora::hexagram_windows {

// The six hexagram windows.
enum class WindowKind
{
    Primary,
    Inverse,
    Complement,
    Changed,
    ChangedInverse,
    ChangedComplement,
};

inline constexpr std::array<WindowKind, 6> kAllWindowKinds{
    WindowKind::Primary, WindowKind::Inverse,        WindowKind::Complement,
    WindowKind::Changed, WindowKind::ChangedInverse, WindowKind::ChangedComplement,
};

// "PrimaryWindow" …: the window's object name.
QString windowName(WindowKind kind);
// " 本卦" …: the title of a window fresh from its design.
QString designTitle(WindowKind kind);
// "本卦：" …: what the fill puts in front of the hexagram's name.
QString captionPrefix(WindowKind kind);

} // namespace lumora::hexagram_windows
