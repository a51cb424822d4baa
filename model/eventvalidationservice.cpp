/*
 * Runs the title, date and emoji validators in that order and gathers their findings. The
 * per-field overload filters that same full list.
 */
#include "eventvalidationservice.h"

#include "datevalidator.h"
#include "emojivalidator.h"
#include "titlevalidator.h"

EventValidationService::EventValidationService(const Clock &clock, Calendar calendar)
    : m_validators { std::make_shared<TitleValidator>(),
        std::make_shared<DateValidator>(clock, std::move(calendar)), std::make_shared<EmojiValidator>() }
{
}

QList<ValidationError> EventValidationService::validate(const Event &event) const
{
    QList<ValidationError> findings;
    for (const auto &validator : m_validators)
        findings.append(validator->validate(event));
    return findings;
}

QList<ValidationError> EventValidationService::validate(ValidationField field, const Event &event) const
{
    QList<ValidationError> findings = validate(event);
    // Every validator still runs; only the findings whose validationField differs from field are
    // dropped.
    findings.removeIf([field](const ValidationError &error) { return validationField(error) != field; });
    return findings;
}
