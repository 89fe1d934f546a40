// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/Ephemeris.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/lunar.h>

#include <cmath>

namespace lumora::calendar {

namespace {

constexpr double kMjdZero = 2400000.5;
constexpr double kJ2000 = 2451545.0;
// Mean motions in degrees a day: the Sun's, the Moon's, the Moon's from the Sun.
constexpr double kSunRate = 360.0 / 365.2422;
constexpr double kMoonRate = 13.176358;
constexpr double kSynodicRate = 360.0 / 29.530588861;
constexpr double kKilometresPerLightDay = 299792.458 * 86400.0;

double wrapDegrees(double degrees)
{
    const double wrapped = std::fmod(degrees, 360.0);
    return wrapped < 0 ? wrapped + 360.0 : wrapped;
}

// In (-180, 180].
double signedDegrees(double degrees)
{
    const double wrapped = wrapDegrees(degrees);
    return wrapped > 180.0 ? wrapped - 360.0 : wrapped;
}

// The longitude on the true ecliptic of date of a direction in the GCRS (ERFA
// takes its arrays without const).
double longitudeOfDate(double direction[3], double julianDayTT)
{
    double dpsi = 0, deps = 0, meanObliquity = 0;
    double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
    eraPn06a(kMjdZero, julianDayTT - kMjdZero, &dpsi, &deps, &meanObliquity, rb, rp, rbp, rn, rbpn);
    double ofDate[3];
    eraRxp(rbpn, direction, ofDate);
    const double obliquity = meanObliquity + deps;
    const double y = ofDate[1] * std::cos(obliquity) + ofDate[2] * std::sin(obliquity);
    return wrapDegrees(std::atan2(y, ofDate[0]) * ERFA_DR2D);
}

class StandardEphemeris final : public Ephemeris
{
public:
    double sunLongitude(double julianDayTT) const override
    {
        // TDB differs from TT by under 2 ms, which moves the Sun by 1e-4".
        double heliocentric[2][3], barycentric[2][3];
        eraEpv00(kMjdZero, julianDayTT - kMjdZero, heliocentric, barycentric);
        // The Sun as seen from the Earth; its own barycentric motion during the
        // 8 minutes of light time moves it by a hundredth of an arcsecond.
        double toSun[3];
        eraSxp(-1.0, heliocentric[0], toSun);
        double distance = 0, direction[3];
        eraPn(toSun, &distance, direction);
        double velocity[3];
        eraSxp(1.0 / ERFA_DC, barycentric[1], velocity);
        const double inverseLorentz = std::sqrt(1.0 - eraPdp(velocity, velocity));
        double apparent[3];
        eraAb(direction, velocity, distance, inverseLorentz, apparent);
        return longitudeOfDate(apparent, julianDayTT);
    }

    double moonLongitude(double julianDayTT) const override
    {
        // ELP 2000-82B in kilometres, on the mean ecliptic and equinox of J2000.
        ln_rect_posn moon{};
        ln_get_lunar_geo_posn(julianDayTT, &moon, 0);
        double ecliptic[3] = {moon.X, moon.Y, moon.Z};
        double toGcrs[3][3];
        eraEcm06(kJ2000, 0.0, toGcrs);
        double gcrs[3];
        eraTrxp(toGcrs, ecliptic, gcrs);
        // Light time (about 1.3 s) taken from the Moon's mean motion.
        const double lightDays = eraPm(gcrs) / kKilometresPerLightDay;
        return wrapDegrees(longitudeOfDate(gcrs, julianDayTT) - kMoonRate * lightDays);
    }
};

// Solves f(t) = 0 near `start` for an f that grows by about `rate` a day and
// whose jumps of 360 degrees signedDegrees folds away; secant steps.
template <typename Difference> double solve(Difference difference, double start, double rate)
{
    double t0 = start;
    double f0 = signedDegrees(difference(t0));
    double t1 = t0 - f0 / rate;
    for (int step = 0; step < 20; ++step) {
        const double f1 = signedDegrees(difference(t1));
        if (std::fabs(f1) < 1e-9)
            break;
        double slope = (f1 - f0) / (t1 - t0);
        if (!(slope > rate * 0.5 && slope < rate * 2.0))
            slope = rate;
        const double next = t1 - f1 / slope;
        t0 = t1;
        f0 = f1;
        t1 = next;
        if (std::fabs(t1 - t0) < 1e-8) // under a millisecond
            break;
    }
    return t1;
}

} // namespace

const Ephemeris& standardEphemeris()
{
    static const StandardEphemeris ephemeris;
    return ephemeris;
}

double sunAtLongitude(const Ephemeris& ephemeris, double degrees, double nearJulianDayTT)
{
    return solve([&](double t) { return ephemeris.sunLongitude(t) - degrees; }, nearJulianDayTT,
                 kSunRate);
}

double newMoonNear(const Ephemeris& ephemeris, double nearJulianDayTT)
{
    return solve([&](double t) { return ephemeris.moonLongitude(t) - ephemeris.sunLongitude(t); },
                 nearJulianDayTT, kSynodicRate);
}

} // namespace lumora::calendar
