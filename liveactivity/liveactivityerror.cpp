#include "liveactivityerror.h"

QString LiveActivityError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::systemError:
        return m_message;
    case Kind::permissionsDisabled:
        return QStringLiteral("Live Activities are turned off for this app.");
    case Kind::eventTooFarAway:
        return QStringLiteral("The event is not within the next 10 minutes.");
    case Kind::maxActivitiesReached:
        return QStringLiteral("The maximum number of Live Activities is already running.");
    case Kind::activityAlreadyExists:
        return QStringLiteral("A Live Activity is already running for this event.");
    case Kind::activityNotFound:
        return QStringLiteral("No Live Activity is running for this event.");
    }
    return {};
}
