// SPDX-License-Identifier: GPL-3.0-or-later
#include "hexagram_windows/HexagramSession.h"

#include <utility>

namespace lumora::hexagram_windows {

void HexagramSession::setCode(WindowKind kind, model::HexagramCode code)
{
    m_codes[kindIndex(kind)] = std::move(code);
}

void HexagramSession::clearOpenFlags()
{
    for (WindowKind kind : kAllWindowKinds) {
        if (kind != WindowKind::Primary)
            setOpen(kind, false);
    }
}

} // namespace lumora::hexagram_windows
