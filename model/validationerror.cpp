/*
 * Builds the text shown for a ValidationError from its kind and number, translated in the
 * ValidationError context. Kinds that carry a limit pass it as the plural count, which fills %n
 * and lets a translation pick its plural form; the other kinds pass no count and use fixed text.
 */
#include "validationerror.h"

#include <QCoreApplication>

// The limits go in as plural counts, so that a translation can agree with them.
QString ValidationError::message() const
{
    // Each enumerator returns from its own case. The empty return after the switch is reached only
    // for a Kind value outside the listed enumerators, such as one cast from an integer.
    switch (m_kind) {
    // With no translation loaded, titleTooShort(3) yields "Title must be at least 3 characters
    // long", because %n is replaced by the count.
    case Kind::titleTooShort:
        return QCoreApplication::translate(
            "ValidationError", "Title must be at least %n characters long", nullptr, m_number);
    case Kind::titleTooLong:
        return QCoreApplication::translate(
            "ValidationError", "Title cannot exceed %n characters", nullptr, m_number);
    // With number 2, the plural text below reads "Date cannot be more than 2 years in the future".
    case Kind::dateTooFarInFuture:
        // English changes its words for exactly one year, so that case has its own text and reads
        // right without any translation loaded.
        if (m_number == 1)
            return QCoreApplication::translate(
                "ValidationError", "Date cannot be more than 1 year in the future");
        return QCoreApplication::translate(
            "ValidationError", "Date cannot be more than %n years in the future", nullptr, m_number);
    case Kind::tagTooShort:
        return QCoreApplication::translate(
            "ValidationError", "Tag name must be at least %n character", nullptr, m_number);
    case Kind::tagTooLong:
        return QCoreApplication::translate(
            "ValidationError", "Tag name cannot exceed %n characters", nullptr, m_number);
    // Kinds without a limit ignore m_number and always give the same sentence.
    case Kind::emptyTitle:
        return QCoreApplication::translate("ValidationError", "Event title cannot be empty");
    case Kind::titleContainsEmoji:
        return QCoreApplication::translate("ValidationError", "Title cannot contain emojis");
    case Kind::titleContainsSpecialCharacters:
        return QCoreApplication::translate("ValidationError", "Title cannot contain special characters");
    case Kind::invalidDate:
        return QCoreApplication::translate("ValidationError", "Please select a valid date");
    case Kind::emptyEmoji:
        return QCoreApplication::translate("ValidationError", "Please select an emoji for your event");
    case Kind::emptyTag:
        return QCoreApplication::translate("ValidationError", "Tag name cannot be empty");
    case Kind::tagContainsSpecialCharacters:
        return QCoreApplication::translate(
            "ValidationError", "Tag name can only contain letters, numbers, and spaces");
    case Kind::duplicateTag:
        return QCoreApplication::translate("ValidationError", "A tag with this name already exists");
    }
    return {};
}
