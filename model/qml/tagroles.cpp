/*
 * Answers the tag roles shared by every tag list model and names them for QML, so each model gets
 * the same role numbers and names.
 */
#include "tagroles.h"

#include "event.h"

QVariant TagRoles::tagData(const Tag &tag, int role)
{
    switch (role) {
    case IdRole:
        return uuidString(tag.id);
    case NameRole:
        return tag.name;
    // Both roles give the same text, so a plain view reading the display role shows the same label
    // as QML.
    case Qt::DisplayRole:
    case DisplayNameRole:
        return tag.displayName();
    case IsSystemTagRole:
        return tag.isSystemTag;
    default:
        return {};
    }
}

QHash<int, QByteArray> TagRoles::tagRoleNames()
{
    return {
        { IdRole, "tagId" },
        { NameRole, "name" },
        { DisplayNameRole, "displayName" },
        { IsSystemTagRole, "isSystemTag" },
    };
}
