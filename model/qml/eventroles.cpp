/*
 * Answers list-model data() and roleNames() for events. eventData turns a role into the matching
 * event field, converting options to their QML enum values, and eventRoleNames gives the QML names
 * for the same roles.
 */
#include "eventroles.h"

#include "eventvalue.h"
#include "qmloptions.h"

QVariant EventRoles::eventData(const Event &event, int role)
{
    switch (role) {
    // Qt::DisplayRole shares the title, so views that only ask for display text show it.
    case Qt::DisplayRole:
    case TitleRole:
        return event.title;
    case IdRole:
        // The id goes out as its upper-case text, not as a QUuid.
        return event.idString();
    case EmojiRole:
        return event.emoji;
    case DateRole:
        return event.date;
    case ColorRole:
        return QVariant::fromValue(toQml(event.color));
    case CountModeRole:
        return QVariant::fromValue(toQml(event.countMode));
    case TimeDisplayModeRole:
        // Wrapped so that QML sees the mode's selected units as TimeUnitQml values.
        return QVariant::fromValue(TimeDisplayModeValue(event.timeDisplayMode));
    case ReminderOptionRole:
        return QVariant::fromValue(toQml(event.reminderOption));
    case IsArchivedRole:
        return event.isArchived;
    case SavedDateRole:
        return event.savedDate;
    case LastModifiedRole:
        return event.lastModified;
    case TagNamesRole:
        return EventValue::tagNamesOf(event);
    case EventRole:
        // The whole event as one value copy, for delegates that pass it on.
        return QVariant::fromValue(EventValue(event));
    default:
        return {};
    }
}

QHash<int, QByteArray> EventRoles::eventRoleNames()
{
    // Qt::DisplayRole has no entry here, so QML reaches the title only as title.
    return {
        { IdRole, "eventId" },
        { TitleRole, "title" },
        { EmojiRole, "emoji" },
        { DateRole, "date" },
        { ColorRole, "color" },
        { CountModeRole, "countMode" },
        { TimeDisplayModeRole, "timeDisplayMode" },
        { ReminderOptionRole, "reminderOption" },
        { IsArchivedRole, "isArchived" },
        { SavedDateRole, "savedDate" },
        { LastModifiedRole, "lastModified" },
        { TagNamesRole, "tagNames" },
        { EventRole, "event" },
    };
}
