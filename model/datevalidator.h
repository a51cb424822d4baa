#pragma once

#include "calendar.h"
#include "clock.h"
#include "eventvalidator.h"

// Refuses dates more than `maxYearsInFuture` calendar years after now, counted in the user's calendar
// and zone (so a year from 29 February is 28 February, and the wall-clock time survives a
// daylight-saving change). Past dates pass.
class DateValidator final : public EventValidator
{
public:
    // `clock` must outlive the validator.
    DateValidator(const Clock &clock, Calendar calendar, int maxYearsInFuture = 1)
        : m_clock(clock)
        , m_calendar(std::move(calendar))
        , m_maxYearsInFuture(maxYearsInFuture)
    {
    }

    int maxYearsInFuture() const { return m_maxYearsInFuture; }

    QList<ValidationError> validate(const Event &event) const override;

private:
    const Clock &m_clock;
    Calendar m_calendar;
    int m_maxYearsInFuture;
};
