// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/ChineseCalendar.h"

#include "calendar/BeijingTime.h"
#include "calendar/DeltaT.h"
#include "calendar/Ephemeris.h"
#include "calendar/SolarTerms.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace lumora::calendar {

namespace {

constexpr double kSynodicMonth = 29.530588861;

// The Beijing day on which a moment of Terrestrial Time falls.
int beijingDayOfTT(double julianDayTT)
{
    return beijingDayNumber(epochMsOfJulianDay(universalFromTerrestrial(julianDayTT)));
}

int beijingDayOfTerm(int year, int term)
{
    return beijingDayNumber(solarTermsOfYear(year)[static_cast<std::size_t>(term)]);
}

// The months from the eleventh month of one year (the one holding 冬至) to the
// eleventh month of the next, both included, with the day after them.
struct Sui
{
    std::vector<int> starts; // first days; the last entry ends the last month
    std::vector<int> numbers;
    std::vector<bool> leaps;
    int solsticeYear = 0; // the year of the later 冬至
};

Sui suiEndingIn(int year)
{
    const Ephemeris& ephemeris = standardEphemeris();
    const int firstSolstice = beijingDayOfTerm(year - 1, kDongzhi);
    const int secondSolstice = beijingDayOfTerm(year, kDongzhi);

    // The new moon on or before the first 冬至, then each one after it.
    const double solsticeTT = terrestrialFromUniversal(
        julianDayOf(solarTermsOfYear(year - 1)[static_cast<std::size_t>(kDongzhi)]));
    double moon = newMoonNear(ephemeris, solsticeTT);
    if (beijingDayOfTT(moon) > firstSolstice)
        moon = newMoonNear(ephemeris, moon - kSynodicMonth);
    Sui sui;
    sui.solsticeYear = year;
    sui.starts.push_back(beijingDayOfTT(moon));
    while (sui.starts.back() <= secondSolstice) {
        moon = newMoonNear(ephemeris, moon + kSynodicMonth);
        sui.starts.push_back(beijingDayOfTT(moon));
    }
    // starts now ends with the month after the second eleventh month; drop it
    // but keep its first day as the end of that eleventh month.
    const std::size_t months = sui.starts.size() - 2; // from one eleventh month to the next
    std::vector<int> principal;
    for (int term = 1; term < kSolarTermCount; term += 2)
        principal.push_back(beijingDayOfTerm(year, term));
    const auto holdsPrincipalTerm = [&](std::size_t month) {
        return std::any_of(principal.begin(), principal.end(), [&](int day) {
            return day >= sui.starts[month] && day < sui.starts[month + 1];
        });
    };
    std::size_t leapMonth = 0; // none
    if (months == 13) {
        for (std::size_t month = 1; month < 13 && leapMonth == 0; ++month) {
            if (!holdsPrincipalTerm(month))
                leapMonth = month;
        }
    }
    int number = 11;
    for (std::size_t month = 0; month + 1 < sui.starts.size(); ++month) {
        const bool leap = leapMonth != 0 && month == leapMonth;
        if (month > 0 && !leap)
            number = number % 12 + 1;
        sui.numbers.push_back(number);
        sui.leaps.push_back(leap);
    }
    return sui;
}

const Sui& suiEndingInCached(int year)
{
    static std::mutex mutex;
    static std::map<int, Sui> suis;
    {
        const std::lock_guard lock(mutex);
        const auto found = suis.find(year);
        if (found != suis.end())
            return found->second;
    }
    // Worked out without the lock: two threads may both do it, the first kept.
    Sui sui = suiEndingIn(year);
    const std::lock_guard lock(mutex);
    return suis.emplace(year, std::move(sui)).first->second;
}

} // namespace

int LunarDate::cycleIndex() const
{
    return ((year - 1984) % 60 + 60) % 60;
}

std::optional<LunarDate> lunarDateOfDay(int dayNumber)
{
    if (dayNumber < kFirstDayNumber || dayNumber > kLastDayNumber)
        return std::nullopt;
    int year = civilDateOf(dayNumber).year;
    const Sui* sui = &suiEndingInCached(year);
    // The last entry of starts begins the month after the second eleventh month.
    if (dayNumber >= sui->starts[sui->starts.size() - 2])
        sui = &suiEndingInCached(++year);
    else if (dayNumber < sui->starts.front())
        sui = &suiEndingInCached(--year);
    std::size_t month = 0;
    while (month + 1 < sui->starts.size() && sui->starts[month + 1] <= dayNumber)
        ++month;
    LunarDate date;
    date.month = sui->numbers[month];
    date.leap = sui->leaps[month];
    date.day = dayNumber - sui->starts[month] + 1;
    // The months before 正月 belong to the lunar year that began the year before.
    const auto firstMonth = static_cast<std::size_t>(
        std::find_if(sui->numbers.begin(), sui->numbers.end(), [](int n) { return n == 1; }) -
        sui->numbers.begin());
    date.year = month < firstMonth ? year - 1 : year;
    return date;
}

std::optional<int> lunarNewYearDay(int year)
{
    if (year < 1901 || year > 2100)
        return std::nullopt;
    const Sui& sui = suiEndingInCached(year);
    for (std::size_t month = 0; month < sui.numbers.size(); ++month) {
        if (sui.numbers[month] == 1 && !sui.leaps[month])
            return sui.starts[month];
    }
    return std::nullopt;
}

} // namespace lumora::calendar
