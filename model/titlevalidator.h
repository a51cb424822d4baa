#pragma once

#include "eventvalidator.h"

// Length in user-perceived characters after trimming, no emoji, and only letters, digits, blanks
// within the line and . , ! ? - '
class TitleValidator final : public EventValidator
{
public:
    explicit TitleValidator(int minLength = 2, int maxLength = 50)
        : m_minLength(minLength)
        , m_maxLength(maxLength)
    {
    }

    int minLength() const { return m_minLength; }
    int maxLength() const { return m_maxLength; }

    // An empty title gives exactly [emptyTitle]; otherwise every finding that applies, in the order
    // too short, too long, emoji, special characters.
    QList<ValidationError> validate(const Event &event) const override;

private:
    int m_minLength;
    int m_maxLength;
};
