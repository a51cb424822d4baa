/*
 * Builds a Tag from the stored fields, leaving out objectId and orderIndex.
 */
#include "tagentity.h"

Tag TagEntity::toTag() const
{
    return Tag { id, name, isSystemTag, createdDate, lastModified };
}
