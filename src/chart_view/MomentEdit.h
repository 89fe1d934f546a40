// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"

#include <QDateTimeEdit>

#include <cstdint>
#include <string>

namespace lumora::chart_view {

// A date and hour as the reader's clock shows them in a time zone (the
// system's, as the rest of Lumora reads it): the wall-clock time is turned
// into a moment by the calendar's own reading of the zone, so that a summer
// time is counted as everywhere else in Lumora.
class MomentEdit final : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit MomentEdit(std::string timeZone, QWidget* parent = nullptr);

    // Shows the moment (milliseconds since 1970 UTC) on the zone's clock.
    void setMoment(std::int64_t epochMs);
    // The moment shown, or why the zone has no such time (the hour skipped by
    // a change to summer time).
    Result<std::int64_t> moment() const;
    const std::string& timeZone() const { return m_timeZone; }

private:
    std::string m_timeZone;
};

} // namespace lumora::chart_view
