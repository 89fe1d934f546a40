// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumora::calendar {

// Apparent geocentric ecliptic longitudes, in degrees [0, 360), referred to the
// true equinox and ecliptic of date, at a Julian day of Terrestrial Time.
class Ephemeris
{
public:
    virtual ~Ephemeris() = default;
    virtual double sunLongitude(double julianDayTT) const = 0;
    virtual double moonLongitude(double julianDayTT) const = 0;
};

// The Sun from ERFA's Earth ephemeris with aberration, the Moon from libnova's
// ELP 2000-82B with light time; both brought to the equinox of date by the
// IAU 2006/2000A precession-nutation.
const Ephemeris& standardEphemeris();

// Julian day of Terrestrial Time when the Sun's apparent longitude is
// `degrees`, the one nearest `nearJulianDayTT` (within a few weeks).
double sunAtLongitude(const Ephemeris& ephemeris, double degrees, double nearJulianDayTT);

// Julian day of Terrestrial Time of the new moon (the Moon's apparent longitude
// equal to the Sun's) nearest `nearJulianDayTT` (within about two weeks).
double newMoonNear(const Ephemeris& ephemeris, double nearJulianDayTT);

} // namespace lumora::calendar
