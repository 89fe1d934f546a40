#pragma once

#include "database/HexagramRecord.h"
#include "model/HexagramCode.h"

namespace lumora::hexagram_windows {

// The program-wide state of the hexagram windows, owned by the app for the
// whole run: the codes and lines, the one shared record that every line-texts
// lookup overwrites, and which windows are open.
struct HexagramSession
{
    model::HexagramCode primaryCode;
    model::HexagramLines primaryLines;
    model::HexagramCode inverseCode;
    model::HexagramCode complementCode;
    model::HexagramCode changedCode;
    model::HexagramLines changedLines;
    model::HexagramCode changedInverseCode;
    model::HexagramCode changedComplementCode;

    database::HexagramRecord record;

    bool primaryAlive = false;
    bool inverseOpen = false;
    bool complementOpen = false;
    bool changedOpen = false;
    bool changedInverseOpen = false;
    bool changedComplementOpen = false;

    // The main window's creation clears the five companion flags.
    void clearOpenFlags();
};

} // namespace lumora::hexagram_windows
