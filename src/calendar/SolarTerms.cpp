// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/SolarTerms.h"

#include "calendar/BeijingTime.h"
#include "calendar/DeltaT.h"

#include <map>
#include <mutex>

namespace lumora::calendar {

namespace {

constexpr std::array<std::string_view, kSolarTermCount> kNames = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

} // namespace

std::string_view solarTermName(int term)
{
    return term >= 0 && term < kSolarTermCount ? kNames[static_cast<std::size_t>(term)]
                                               : std::string_view();
}

double solarTermLongitude(int term)
{
    const int degrees = 285 + 15 * term;
    return static_cast<double>(degrees % 360);
}

std::array<double, kSolarTermCount> solarTermsTT(const Ephemeris& ephemeris, int year)
{
    // 小寒 falls on January 5 or 6; each term follows about 15.2 days later.
    const double start = julianDayOf(std::int64_t{dayNumberOf({year, 1, 6})} * kDayMs);
    std::array<double, kSolarTermCount> terms{};
    double guess = start;
    for (int term = 0; term < kSolarTermCount; ++term) {
        terms[static_cast<std::size_t>(term)] =
            sunAtLongitude(ephemeris, solarTermLongitude(term), guess);
        guess = terms[static_cast<std::size_t>(term)] + 365.2422 / kSolarTermCount;
    }
    return terms;
}

const std::array<std::int64_t, kSolarTermCount>& solarTermsOfYear(int year)
{
    static std::mutex mutex;
    static std::map<int, std::array<std::int64_t, kSolarTermCount>> years;
    const std::lock_guard lock(mutex);
    const auto found = years.find(year);
    if (found != years.end())
        return found->second;
    std::array<std::int64_t, kSolarTermCount> moments{};
    const std::array<double, kSolarTermCount> terms = solarTermsTT(standardEphemeris(), year);
    for (std::size_t i = 0; i < terms.size(); ++i)
        moments[i] = epochMsOfJulianDay(universalFromTerrestrial(terms[i]));
    // Entries of a std::map stay where they are, so the reference outlives the lock.
    return years.emplace(year, moments).first->second;
}

} // namespace lumora::calendar
