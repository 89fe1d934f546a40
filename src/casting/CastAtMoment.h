// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "calendar/CalendarMoment.h"
#include "casting/CastingMethod.h"
#include "casting/PlumBlossom.h"
#include "model/CastLines.h"

#include <cstdint>
#include <optional>
#include <string>

namespace lumora::casting {

class RandomSource;

// The conventions a cast is made by.
struct CastConventions
{
    calendar::DayBoundary dayBoundary = calendar::DayBoundary::Midnight;
    NumbersMovingLine numbersMovingLine = NumbersMovingLine::Sum;
};

// A finished cast: its lines, for the time method its lunar date as read
// ("甲辰年正月初一 午时"), and for 梅花 its working.
struct CastOutcome
{
    model::CastLines lines{};
    std::string lunarDate;
    std::optional<PlumBlossomWorking> working;
};

// All six lines of a cast by the method at a moment: drawn for a random
// method, from the moment's lunar date and hour for the time method, from
// the numbers (with the moment's hour when the convention adds it) or the
// values given. Fails when the method needs the calendar and the moment lies
// outside 1901–2100.
Result<CastOutcome> castAt(const CastingMethod& method, CastInput input, std::int64_t momentMs,
                           const CastConventions& conventions, RandomSource& random);

} // namespace lumora::casting
