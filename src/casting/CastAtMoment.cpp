// SPDX-License-Identifier: GPL-3.0-or-later
#include "casting/CastAtMoment.h"

#include "casting/LunarCalendar.h"

namespace lumora::casting {

Result<CastOutcome> castAt(const CastingMethod& method, CastInput input, std::int64_t momentMs,
                           const CastConventions& conventions, RandomSource& random)
{
    CastOutcome outcome;
    if (method.form == CastForm::RandomLines) {
        for (model::CastLine& line : outcome.lines)
            line = method.castLine(random);
        return outcome;
    }
    const bool needsCalendar = method.form == CastForm::Moment ||
                               (method.form == CastForm::Numbers &&
                                conventions.numbersMovingLine == NumbersMovingLine::SumAndHour);
    if (needsCalendar) {
        const LunarDate date = lunarDateAt(momentMs, conventions.dayBoundary);
        if (date.cyclicYear == 0)
            return fail("起卦时刻须在 1901 至 2100 年之间（北京时间）");
        if (method.form == CastForm::Moment) {
            input.lunarDate = date;
            outcome.lunarDate = lunarDateText(date);
        } else {
            input.hourBranch = date.hourBranch;
        }
    }
    outcome.lines = castLinesOf(method, input);
    outcome.working = plumBlossomWorkingOf(method.form, input);
    return outcome;
}

} // namespace lumora::casting
