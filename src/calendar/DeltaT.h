// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::calendar {

// ΔT = TT − UT in seconds at a decimal year (2024.5 is mid-2024).
double deltaTSeconds(double decimalYear);

// Julian days: Terrestrial Time from Universal Time and back.
double terrestrialFromUniversal(double julianDayUT);
double universalFromTerrestrial(double julianDayTT);

} // namespace lumora::calendar
