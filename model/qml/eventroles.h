#pragma once

#include "event.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <Qt>

// The roles under which every list model of events hands an event to QML, with the same names and
// values everywhere, so a delegate reads `title` or `event` whichever list it sits in. A model
// inherits it beside QAbstractListModel and answers data() and roleNames() through it.
class EventRoles
{
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        EmojiRole,
        DateRole,
        ColorRole,
        CountModeRole,
        TimeDisplayModeRole,
        ReminderOptionRole,
        IsArchivedRole,
        SavedDateRole,
        LastModifiedRole,
        TagNamesRole,
        EventRole,
    };

    // Nothing for a role that is none of these.
    static QVariant eventData(const Event &event, int role);
    static QHash<int, QByteArray> eventRoleNames();
};
