// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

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

// How a window's code comes about.
enum class Derivation
{
    Chosen,      // the hexagram chosen in the main window
    Inverse,     // 综 of its source's lines
    Complement,  // 错 of its source's lines
    MovingLines, // 变: its source's lines and the marked moving lines
};

// What a window kind is: its names, where its code comes from, and where it
// docks when it is created.
struct WindowKindTraits
{
    QString objectName;        // "PrimaryWindow" …
    const char* designTitle;   // " 本卦" …: the title fresh from the design
    const char* captionPrefix; // "本卦：" …: put before the hexagram's name (its
                               // English and its traditional form from the fill)
    Derivation derivation;
    std::optional<WindowKind> source; // the window it docks to
    QPoint dockOffset;                // from the source's outer corner
    bool followsSource;               // moves along when its source moves
};

const WindowKindTraits& windowKindTraits(WindowKind kind);

inline std::size_t kindIndex(WindowKind kind)
{
    return static_cast<std::size_t>(kind);
}

// Shorthands for the table's names: the design title in the interface's
// language, the prefix as the design writes it.
QString windowName(WindowKind kind);
QString designTitle(WindowKind kind);
QString captionPrefix(WindowKind kind);

} // namespace lumora::hexagram_windows
