/*
 * Builds the user-visible messages of the app's error types with QCoreApplication::translate, each
 * under its own class's context, with the carried text or id filled into %1. what() gives the same
 * message as UTF-8 to callers that only know std::exception.
 */
#include "errors.h"

#include "event.h"

#include <QCoreApplication>

const char *AppError::what() const noexcept
{
    // The bytes are kept in a mutable member so the returned pointer stays valid after return,
    // until the next what() call on this object rewrites them.
    m_what = localizedDescription().toUtf8();
    return m_what.constData();
}

QString EventError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::invalidEventData:
        return QCoreApplication::translate("EventError", "Invalid event data: %1").arg(m_text);
    case Kind::eventNotFound:
        return QCoreApplication::translate("EventError", "Event with ID %1 not found").arg(uuidString(m_id));
    case Kind::duplicateEvent:
        return QCoreApplication::translate("EventError", "Event '%1' already exists").arg(m_text);
    }
    // Reached only when m_kind holds a value outside the enum; the message is then empty.
    return {};
}

QString TagError::localizedDescription() const
{
    // Every kind gives this same text; m_text is not used here.
    return QCoreApplication::translate("TagError", "The operation couldn’t be completed.");
}

QString CoreDataError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::saveFailed:
        return QCoreApplication::translate("CoreDataError", "Failed to save data: %1").arg(m_detail);
    case Kind::fetchFailed:
        return QCoreApplication::translate("CoreDataError", "Failed to fetch data: %1").arg(m_detail);
    case Kind::deleteFailed:
        return QCoreApplication::translate("CoreDataError", "Failed to delete data: %1").arg(m_detail);
    case Kind::invalidData:
        return QCoreApplication::translate("CoreDataError", "Invalid data: %1").arg(m_detail);
    case Kind::entityNotFound:
        //: %1 names what was looked for, e.g. "Event or Tag"
        return QCoreApplication::translate("CoreDataError", "%1 not found").arg(m_detail);
    case Kind::validationFailed:
        return QCoreApplication::translate("CoreDataError", "Validation failed: %1").arg(m_detail);
    }
    return {};
}
