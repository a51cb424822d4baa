#pragma once

#include "event.h"
#include "validationerror.h"

#include <QList>

// One check of an event as the user edits it. Pure: it reads the event and never touches the store.
class EventValidator
{
public:
    virtual ~EventValidator() = default;
    // Empty when the event passes.
    virtual QList<ValidationError> validate(const Event &event) const = 0;
};
