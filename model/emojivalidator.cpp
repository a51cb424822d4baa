/*
 * Flags an event whose emoji text, once passed through trimmedText, is empty; otherwise it gives
 * no findings.
 */
#include "emojivalidator.h"

#include "textrules.h"

QList<ValidationError> EmojiValidator::validate(const Event &event) const
{
    if (trimmedText(event.emoji).isEmpty())
        return { ValidationError::emptyEmoji() };
    return {};
}
