// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hexagram_windows/WindowKind.h"
#include "model/HexagramCode.h"

#include <array>

namespace lumora::hexagram_windows {

// The program-wide state of the hexagram windows, owned by the app for the
// whole run: each window's code and which windows are open (the primary's
// flag is its "alive" flag).
class HexagramSession
{
public:
    const model::HexagramCode& code(WindowKind kind) const { return m_codes[kindIndex(kind)]; }
    void setCode(WindowKind kind, model::HexagramCode code);

    bool isOpen(WindowKind kind) const { return m_open[kindIndex(kind)]; }
    void setOpen(WindowKind kind, bool open) { m_open[kindIndex(kind)] = open; }
    // The main window's creation clears the five companion flags.
    void clearOpenFlags();

private:
    std::array<model::HexagramCode, 6> m_codes;
    std::array<bool, 6> m_open{};
};

} // namespace lumora::hexagram_windows
