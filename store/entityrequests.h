#pragma once

#include "evententity.h"
#include "fetchrequest.h"
#include "tagentity.h"

// The one-row look-ups the repositories share: an event by its id, a tag by its id or name.
inline FetchRequest<EventEntity> eventById(const QUuid &id)
{
    FetchRequest<EventEntity> request = EventEntity::fetchRequest();
    request.predicate = EventKey::id == id;
    request.fetchLimit = 1;
    return request;
}

inline FetchRequest<TagEntity> tagById(const QUuid &id)
{
    FetchRequest<TagEntity> request = TagEntity::fetchRequest();
    request.predicate = TagKey::id == id;
    request.fetchLimit = 1;
    return request;
}

inline FetchRequest<TagEntity> tagByName(const QString &name)
{
    FetchRequest<TagEntity> request = TagEntity::fetchRequest();
    request.predicate = TagKey::name == name;
    request.fetchLimit = 1;
    return request;
}
