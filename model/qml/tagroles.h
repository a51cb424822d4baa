#pragma once

#include "tag.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <Qt>

// The roles under which every list model of tags hands a tag to QML, with the same names and values
// everywhere, so a chip or row reads `tagId` or `displayName` whichever list it sits in. A model
// inherits it beside QAbstractListModel, numbers its own roles from `FirstOwnRole` and answers the
// shared ones through it.
class TagRoles
{
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        DisplayNameRole,
        IsSystemTagRole,
        FirstOwnRole,
    };

    // Nothing for a role that is none of these.
    static QVariant tagData(const Tag &tag, int role);
    static QHash<int, QByteArray> tagRoleNames();
};
