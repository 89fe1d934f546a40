// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/DeltaT.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace lumora::calendar {

namespace {

// ΔT at the start of each year from 2005 on, from the IERS values of UT1 − UTC
// and the leap seconds (TT − UTC = 32.184 s + TAI − UTC).
constexpr int kFirstObservedYear = 2005;
constexpr std::array<double, 21> kObserved = {
    64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28, 67.64,
    68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.17, 69.14,
};
constexpr int kLastObservedYear = kFirstObservedYear + static_cast<int>(kObserved.size()) - 1;

// Espenak and Meeus's fit to the observed values of the twentieth century
// (Five Millennium Canon of Solar Eclipses, 2006), within a second of them.
double twentiethCentury(double y)
{
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * t * t * t -
               0.0004473624 * std::pow(t, 4) + std::pow(t, 5) / 233174;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t -
               0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233 + t * t * t / 2547;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260 - t * t * t / 718;
    }
    const double t = y - 2000;
    return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t +
           0.000651814 * std::pow(t, 4) + 0.00002373599 * std::pow(t, 5);
}

// Espenak's prediction from 2015 on (2014), the long-term parabola's rise in
// the Earth's day; anchored on the last observed value, whose offset from it
// fades over fifty years.
double prediction(double y)
{
    const auto espenak = [](double year) {
        const double t = year - 2015;
        return 67.62 + 0.3645 * t + 0.0039755 * t * t;
    };
    const double offset = kObserved.back() - espenak(kLastObservedYear);
    const double fade = std::fmax(0.0, 1.0 - (y - kLastObservedYear) / 50.0);
    return espenak(y) + offset * fade;
}

constexpr double kDaysPerYear = 365.2425;
constexpr double kJulianDayOf2000 = 2451544.5; // 2000-01-01 00:00 UT

double decimalYearOf(double julianDay)
{
    return 2000.0 + (julianDay - kJulianDayOf2000) / kDaysPerYear;
}

} // namespace

double deltaTSeconds(double decimalYear)
{
    if (decimalYear < kFirstObservedYear)
        return twentiethCentury(decimalYear);
    if (decimalYear >= kLastObservedYear)
        return prediction(decimalYear);
    const double position = decimalYear - kFirstObservedYear;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    return kObserved[index] + (kObserved[index + 1] - kObserved[index]) * fraction;
}

double terrestrialFromUniversal(double julianDayUT)
{
    return julianDayUT + deltaTSeconds(decimalYearOf(julianDayUT)) / 86400.0;
}

double universalFromTerrestrial(double julianDayTT)
{
    // ΔT changes by well under a second in a day: one correction is exact enough.
    const double first = julianDayTT - deltaTSeconds(decimalYearOf(julianDayTT)) / 86400.0;
    return julianDayTT - deltaTSeconds(decimalYearOf(first)) / 86400.0;
}

} // namespace lumora::calendar
