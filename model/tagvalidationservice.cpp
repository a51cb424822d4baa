/*
 * Checks a proposed tag name in a fixed order and returns only the first problem found. Length is
 * measured in grapheme clusters after both ends are trimmed.
 */
#include "tagvalidationservice.h"

#include "textrules.h"

std::optional<ValidationError> TagValidationService::validate(
    const QString &name, const QList<Tag> &existingTags) const
{
    const QString trimmed = trimmedText(name);
    if (trimmed.isEmpty())
        return ValidationError::emptyTag();
    const qsizetype length = characterCount(trimmed);
    if (length < minLength)
        return ValidationError::tagTooShort(minLength);
    if (length > maxLength)
        return ValidationError::tagTooLong(maxLength);
    if (!allScalars(trimmed, isLetterDigitOrBlank))
        return ValidationError::tagContainsSpecialCharacters();
    // The comparison uses the trimmed name. For example, "  Birthdays " clashes with the system
    // tag stored as "birthdays", and "work" clashes with an existing "Work".
    const QString lowered = trimmed.toLower();
    for (const Tag &tag : existingTags) {
        if (tag.name.toLower() == lowered)
            return ValidationError::duplicateTag();
    }
    return std::nullopt;
}
