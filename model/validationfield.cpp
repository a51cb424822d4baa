/*
 * Maps each finding kind to the event form field that shows it. Every kind is listed explicitly,
 * so the tag findings yield no field.
 */
#include "validationfield.h"

std::optional<ValidationField> validationField(const ValidationError &error)
{
    using Kind = ValidationError::Kind;
    switch (error.kind()) {
    case Kind::titleTooShort:
    case Kind::titleTooLong:
    case Kind::emptyTitle:
    case Kind::titleContainsEmoji:
    case Kind::titleContainsSpecialCharacters:
        return ValidationField::title;
    case Kind::dateTooFarInFuture:
    case Kind::invalidDate:
        return ValidationField::date;
    case Kind::emptyEmoji:
        return ValidationField::emoji;
    case Kind::tagTooShort:
    case Kind::tagTooLong:
    case Kind::emptyTag:
    case Kind::tagContainsSpecialCharacters:
    case Kind::duplicateTag:
        return std::nullopt;
    }
    // Reached only for a kind value outside the enumerators, which then maps to no field.
    return std::nullopt;
}
