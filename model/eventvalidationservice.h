#pragma once

#include "calendar.h"
#include "clock.h"
#include "eventvalidator.h"
#include "validationfield.h"

#include <QList>

#include <memory>

// The checks the add/edit screen runs as the user types: title, date, emoji, in that order.
class EventValidationService
{
public:
    // `clock` must outlive the service.
    EventValidationService(const Clock &clock, Calendar calendar);

    const QList<std::shared_ptr<const EventValidator>> &validators() const { return m_validators; }

    // Every finding of every validator, in validator order.
    QList<ValidationError> validate(const Event &event) const;
    // The findings of `validate(event)` that belong to `field`, in the same order; a screen shows the first.
    QList<ValidationError> validate(ValidationField field, const Event &event) const;

private:
    QList<std::shared_ptr<const EventValidator>> m_validators;
};
