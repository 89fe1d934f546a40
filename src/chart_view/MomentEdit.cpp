// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_view/MomentEdit.h"

#include "calendar/TimeZones.h"

using namespace Qt::Literals::StringLiterals;

namespace lumora::chart_view {

MomentEdit::MomentEdit(std::string timeZone, QWidget* parent)
    : QDateTimeEdit(parent), m_timeZone(std::move(timeZone))
{
    // The field holds the clock's reading only; UTC keeps Qt from applying a
    // zone of its own to it.
    setTimeSpec(Qt::UTC);
    setDisplayFormat(u"yyyy-MM-dd HH:mm"_s);
    setCalendarPopup(true);
    // The calendar answers for Beijing's 1901 … 2100.
    setDateTimeRange(QDateTime(QDate(1901, 1, 1), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(2100, 12, 31), QTime(23, 59), Qt::UTC));
}

void MomentEdit::setMoment(std::int64_t epochMs)
{
    // "2027-01-03T14:30:00+08:00": the clock's reading before the offset.
    const QString local =
        QString::fromStdString(calendar::localTimeAt(epochMs, m_timeZone).iso8601);
    QDateTime shown = QDateTime::fromString(local.left(19), u"yyyy-MM-ddTHH:mm:ss"_s);
    shown.setTimeSpec(Qt::UTC);
    setDateTime(shown);
}

Result<std::int64_t> MomentEdit::moment() const
{
    return calendar::parseMoment(dateTime().toString(u"yyyy-MM-dd HH:mm"_s).toStdString(),
                                 m_timeZone);
}

} // namespace lumora::chart_view
