// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/Ephemeris.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace lumora::calendar {

// The 24 节气 of a Gregorian year in their order in it: 小寒 0, 大寒 1, 立春 2 …
// 大雪 22, 冬至 23. The even ones are the 节, which begin the months of the
// 干支 calendar (小寒 the 丑 month, 立春 the 寅 month …); the odd ones the 中气,
// which place the lunar months.
constexpr int kSolarTermCount = 24;
constexpr int kLichun = 2;
constexpr int kDongzhi = 23;
constexpr bool isPrincipalTerm(int term)
{
    return term % 2 == 1;
}

// "小寒" … "冬至"; empty outside 0 … 23.
std::string_view solarTermName(int term);

// The Sun's apparent longitude at the term, in degrees (小寒 285 … 冬至 270).
double solarTermLongitude(int term);

// Julian days of Terrestrial Time of the terms of a year, by an ephemeris.
std::array<double, kSolarTermCount> solarTermsTT(const Ephemeris& ephemeris, int year);

// The terms of a year as moments (milliseconds since 1970 UTC), by the
// standard ephemeris; years are worked out once and kept. Exact for 1901–2100.
const std::array<std::int64_t, kSolarTermCount>& solarTermsOfYear(int year);

} // namespace lumora::calendar
