// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's 节气 against a second ephemeris over 1901–2100, and the cost
// of reading one moment in the Chinese calendar beside converting it to a zone.
//
// The second ephemeris is libnova's VSOP87 Sun, brought to the equinox of date
// by the IAU 1976 precession and 1980 nutation with the classical aberration:
// another planetary theory and another chain of reductions than the
// calendar's ERFA Sun. Both are compared in Terrestrial Time, so ΔT, which
// both would share, drops out.
#include "calendar/CalendarMoment.h"
#include "calendar/Ephemeris.h"
#include "calendar/SolarTerms.h"
#include "calendar/TimeZones.h"

#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/solar.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace lumora::calendar;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadians = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;

// Mean obliquity of the ecliptic (IAU 1980), degrees.
double meanObliquity(double julianDay)
{
    const double t = (julianDay - kJ2000) / 36525.0;
    return 23.4392911111 - (46.8150 * t + 0.00059 * t * t - 0.001813 * t * t * t) / 3600.0;
}

class SecondEphemeris final : public Ephemeris
{
public:
    double sunLongitude(double julianDayTT) const override
    {
        ln_helio_posn sun{};
        ln_get_solar_geom_coords(julianDayTT, &sun); // geocentric, ecliptic of J2000
        // Ecliptic of J2000 to the equator of J2000.
        const double e0 = meanObliquity(kJ2000) * kRadians;
        const double l = sun.L * kRadians, b = sun.B * kRadians;
        ln_equ_posn j2000{};
        j2000.ra =
            std::atan2(std::sin(l) * std::cos(e0) - std::tan(b) * std::sin(e0), std::cos(l)) /
            kRadians;
        j2000.dec =
            std::asin(std::sin(b) * std::cos(e0) + std::cos(b) * std::sin(e0) * std::sin(l)) /
            kRadians;
        ln_equ_posn ofDate{};
        ln_get_equ_prec2(&j2000, kJ2000, julianDayTT, &ofDate);
        // Equator of date to the mean ecliptic of date.
        const double e = meanObliquity(julianDayTT) * kRadians;
        const double ra = ofDate.ra * kRadians, dec = ofDate.dec * kRadians;
        const double meanLongitude =
            std::atan2(std::sin(ra) * std::cos(e) + std::tan(dec) * std::sin(e), std::cos(ra)) /
            kRadians;
        ln_nutation nutation{};
        ln_get_nutation(julianDayTT, &nutation);
        const double apparent = meanLongitude + nutation.longitude - 20.4898 / 3600.0 / sun.R;
        return std::fmod(apparent + 720.0, 360.0);
    }

    double moonLongitude(double julianDayTT) const override
    {
        return standardEphemeris().moonLongitude(julianDayTT); // not compared here
    }
};

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    const SecondEphemeris second;
    double worst = 0, sum = 0;
    int worstYear = 0, worstTerm = 0, count = 0;
    for (int year = 1901; year <= 2100; ++year) {
        const auto ours = solarTermsTT(standardEphemeris(), year);
        const auto theirs = solarTermsTT(second, year);
        for (int term = 0; term < kSolarTermCount; ++term) {
            const double seconds = std::fabs(ours[static_cast<std::size_t>(term)] -
                                             theirs[static_cast<std::size_t>(term)]) *
                                   86400.0;
            sum += seconds;
            ++count;
            if (seconds > worst) {
                worst = seconds;
                worstYear = year;
                worstTerm = term;
            }
        }
    }
    std::printf("节气 1901–2100, %d instants: worst difference from the second ephemeris "
                "%.1f s (%d %s), mean %.1f s (goal: under 60 s)\n",
                count, worst, worstYear, std::string(solarTermName(worstTerm)).c_str(),
                sum / count);

    // One moment: the first in a year not yet worked out, then moments of
    // worked-out years; beside it, the zone conversion of the same moment.
    const std::int64_t start = epochMsOfBeijingTime({{2031, 5, 17}, 10, 30, 0});
    auto clock = std::chrono::steady_clock::now();
    const auto first = calendarMomentAt(start);
    const double cold = secondsSince(clock);

    constexpr int kMoments = 20000;
    std::vector<std::int64_t> moments;
    for (int i = 0; i < kMoments; ++i)
        moments.push_back(start + std::int64_t{i} * 3'600'000 % (300LL * 86'400'000));
    long checksum = first ? first->lunar.day : 0;
    clock = std::chrono::steady_clock::now();
    for (const std::int64_t moment : moments) {
        const auto read = calendarMomentAt(moment);
        checksum += read ? read->pillars.hour.stem : 0;
    }
    const double warm = secondsSince(clock) / kMoments;
    clock = std::chrono::steady_clock::now();
    for (const std::int64_t moment : moments)
        checksum += utcOffsetSeconds(moment, "America/New_York").value_or(0) & 1;
    const double zone = secondsSince(clock) / kMoments;
    std::printf("one moment read in the calendar: %.1f µs (a year not yet worked out: %.1f ms); "
                "its zone conversion: %.2f µs; ratio %.1f  [%ld]\n",
                warm * 1e6, cold * 1e3, zone * 1e6, warm / zone, checksum);
    return worst < 60.0 ? 0 : 1;
}
