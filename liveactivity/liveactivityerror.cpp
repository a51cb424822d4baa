/*
 * Turns each kind of live countdown error into translated text for the log. A system error passes
 * on the service's own message untranslated.
 */
#include "liveactivityerror.h"

#include <QCoreApplication>

QString LiveActivityError::localizedDescription() const
{
    switch (m_kind) {
    case Kind::systemError:
        return m_message;
    case Kind::permissionsDisabled:
        return QCoreApplication::translate(
            "LiveActivityError", "Live Activities are turned off for this app.");
    case Kind::eventTooFarAway:
        return QCoreApplication::translate(
            "LiveActivityError", "The event is not within the next 10 minutes.");
    case Kind::maxActivitiesReached:
        return QCoreApplication::translate(
            "LiveActivityError", "The maximum number of Live Activities is already running.");
    case Kind::activityAlreadyExists:
        return QCoreApplication::translate(
            "LiveActivityError", "A Live Activity is already running for this event.");
    case Kind::activityNotFound:
        return QCoreApplication::translate(
            "LiveActivityError", "No Live Activity is running for this event.");
    }
    // Reached only for a value outside the enumeration, such as one cast from an integer; it gives
    // empty text.
    return {};
}
