#include "validationerror.h"

QString ValidationError::message() const
{
    const QString n = QString::number(m_number);
    switch (m_kind) {
    case Kind::titleTooShort:
        return QStringLiteral("Title must be at least ") + n + QStringLiteral(" characters long");
    case Kind::titleTooLong:
        return QStringLiteral("Title cannot exceed ") + n + QStringLiteral(" characters");
    case Kind::dateTooFarInFuture:
        return QStringLiteral("Date cannot be more than ") + n + QStringLiteral(" year")
            + (m_number == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" in the future");
    case Kind::tagTooShort:
        return QStringLiteral("Tag name must be at least ") + n + QStringLiteral(" character");
    case Kind::tagTooLong:
        return QStringLiteral("Tag name cannot exceed ") + n + QStringLiteral(" characters");
    case Kind::emptyTitle:
        return QStringLiteral("Event title cannot be empty");
    case Kind::titleContainsEmoji:
        return QStringLiteral("Title cannot contain emojis");
    case Kind::titleContainsSpecialCharacters:
        return QStringLiteral("Title cannot contain special characters");
    case Kind::invalidDate:
        return QStringLiteral("Please select a valid date");
    case Kind::emptyEmoji:
        return QStringLiteral("Please select an emoji for your event");
    case Kind::emptyTag:
        return QStringLiteral("Tag name cannot be empty");
    case Kind::tagContainsSpecialCharacters:
        return QStringLiteral("Tag name can only contain letters, numbers, and spaces");
    case Kind::duplicateTag:
        return QStringLiteral("A tag with this name already exists");
    }
    return {};
}
