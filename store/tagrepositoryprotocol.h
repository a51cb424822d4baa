#pragma once

#include "event.h"
#include "tag.h"

#include <QList>

// Reads and writes tags and the links between events and tags, and owns the system tags.
// Synchronous, main thread; failures throw `AppError`s (`TagError`, `CoreDataError`, `StoreError`).
class TagRepositoryProtocol
{
public:
    virtual ~TagRepositoryProtocol() = default;

    // By stored name.
    virtual QList<Tag> fetchTags() = 0;
    // Gives the tag as stored: a new id and the name in lower case.
    virtual Tag createTag(const Tag &tag) = 0;
    // The tag's events carry the "uncategorized" tag instead.
    virtual void deleteTag(const Tag &tag) = 0;
    virtual void assignTag(const Tag &tag, const Event &event) = 0;
    virtual void removeTag(const Tag &tag, const Event &event) = 0;
    // The "uncategorized" system tag.
    virtual Tag getDefaultTag() = 0;
    // Creates each system tag whose name no stored tag has yet.
    virtual void setupDefaultTags() = 0;
};
