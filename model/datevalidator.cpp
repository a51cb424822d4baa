#include "datevalidator.h"

QList<ValidationError> DateValidator::validate(const Event &event) const
{
    const QDateTime now = m_clock.now();
    if (!now.isValid())
        return {};
    const QDateTime limit = m_calendar.adding(now, Calendar::Unit::year, m_maxYearsInFuture);
    // The calendar hands the instant back unchanged when it cannot move it (beyond its range); with no
    // limit to compare against there is nothing to find.
    if (m_maxYearsInFuture != 0 && limit == now)
        return {};
    if (event.date.isValid() && event.date > limit)
        return { ValidationError::dateTooFarInFuture(m_maxYearsInFuture) };
    return {};
}
