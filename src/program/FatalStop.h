// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace lumora::program {

// Ends the program after a fault it cannot go on from (a database field that is
// not text): shows the fatal error box, then ends with exit code 1. Tests
// install a handler that records the exit code instead; with it, stopProgram
// returns and the caller must return at once.
void stopProgram(const QString& text);

// nullptr restores the real end of the program.
void setStopHandler(std::function<void(int exitCode)> handler);

} // namespace lumora::program
