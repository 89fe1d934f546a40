// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarMoment.h"

#include <gtest/gtest.h>

namespace lumora::chart::testing {

// A moment in Beijing time, read by the calendar.
inline calendar::CalendarMoment
momentAt(calendar::BeijingTime time,
         calendar::DayBoundary boundary = calendar::DayBoundary::Midnight)
{
    const auto moment = calendar::calendarMomentAt(calendar::epochMsOfBeijingTime(time), boundary);
    EXPECT_TRUE(moment);
    return moment.value_or(calendar::CalendarMoment{});
}

// 1988-05-01 10:00: 戊辰年 丙辰月 丙辰日, the day of 卜筮正宗's worked example.
inline calendar::CalendarMoment wuChenDay()
{
    return momentAt({{1988, 5, 1}, 10, 0, 0});
}

} // namespace lumora::chart::testing
