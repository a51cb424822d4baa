#pragma once

#include "eventvalidator.h"

// Asks only that something was picked; whether it is an emoji is the picker's business.
class EmojiValidator final : public EventValidator
{
public:
    QList<ValidationError> validate(const Event &event) const override;
};
