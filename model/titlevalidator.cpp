/*
 * Collects every title finding at once, apart from an empty title, which stands alone.
 */
#include "titlevalidator.h"

#include "textrules.h"

QList<ValidationError> TitleValidator::validate(const Event &event) const
{
    const QString title = trimmedText(event.title);
    if (title.isEmpty())
        return { ValidationError::emptyTitle() };

    QList<ValidationError> findings;
    const qsizetype length = characterCount(title);
    if (length < m_minLength)
        findings.append(ValidationError::titleTooShort(m_minLength));
    if (length > m_maxLength)
        findings.append(ValidationError::titleTooLong(m_maxLength));
    if (containsEmoji(title))
        findings.append(ValidationError::titleContainsEmoji());
    // Emoji scalars are not letters, digits or blanks. So a title holding an emoji gets both
    // titleContainsEmoji and titleContainsSpecialCharacters.
    if (!allScalars(title, isAllowedInTitle))
        findings.append(ValidationError::titleContainsSpecialCharacters());
    return findings;
}
