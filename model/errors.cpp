#include "errors.h"

#include "event.h"

const char *AppError::what() const noexcept
{
    m_what = localizedDescription().toUtf8();
    return m_what.constData();
}

QString EventError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::invalidEventData:
        return QStringLiteral("Invalid event data: ") + m_text;
    case Kind::eventNotFound:
        return QStringLiteral("Event with ID %1 not found").arg(uuidString(m_id));
    case Kind::duplicateEvent:
        return QStringLiteral("Event '%1' already exists").arg(m_text);
    }
    return {};
}

QString TagError::localizedDescription() const
{
    return QStringLiteral("The operation couldn’t be completed.");
}

QString CoreDataError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::saveFailed:
        return QStringLiteral("Failed to save data: ") + m_detail;
    case Kind::fetchFailed:
        return QStringLiteral("Failed to fetch data: ") + m_detail;
    case Kind::deleteFailed:
        return QStringLiteral("Failed to delete data: ") + m_detail;
    case Kind::invalidData:
        return QStringLiteral("Invalid data: ") + m_detail;
    case Kind::entityNotFound:
        return m_detail + QStringLiteral(" not found");
    case Kind::validationFailed:
        return QStringLiteral("Validation failed: ") + m_detail;
    }
    return {};
}
