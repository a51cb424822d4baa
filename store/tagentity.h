#pragma once

#include "fetchrequest.h"
#include "tag.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

// A stored tag as read from or written to the store. Changes reach the file through the context.
struct TagEntity
{
    static constexpr const char *entityName = "TagEntity";
    // The stored attributes; requests name columns only through this list.
    static constexpr std::array<const char *, 7> columns { "pk", "id", "name", "isSystemTag", "createdDate",
        "lastModified", "orderIndex" };

    qint64 objectId = 0; // the row in the store; 0 until inserted
    QUuid id;
    QString name; // lower case, as the tag repository stores it
    bool isSystemTag = false;
    QDateTime createdDate;
    QDateTime lastModified;
    std::optional<qint32> orderIndex; // part of the schema; the app leaves it unset

    Tag toTag() const;

    static FetchRequest<TagEntity> fetchRequest() { return {}; }

    friend bool operator==(const TagEntity &, const TagEntity &) = default;
};

struct TagKey
{
    static constexpr Attribute<TagEntity, QUuid> id { 1 };
    static constexpr Attribute<TagEntity, QString> name { 2 };
    static constexpr Attribute<TagEntity, bool> isSystemTag { 3 };
    static constexpr Attribute<TagEntity, QDateTime> createdDate { 4 };
    static constexpr Attribute<TagEntity, QDateTime> lastModified { 5 };
    static constexpr Attribute<TagEntity, qint32> orderIndex { 6 };
};
