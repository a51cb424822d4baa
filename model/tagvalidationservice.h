#pragma once

#include "tag.h"
#include "validationerror.h"

#include <QList>

#include <optional>

// The check a tag sheet runs on a proposed name before it creates the tag; the store keeps exactly the
// names it lets through (isStorableTagName).
class TagValidationService
{
public:
    static constexpr int minLength = 1;
    static constexpr int maxLength = 20;

    // The first failing step wins: empty, too short, too long, special characters, then a name equal to
    // an existing tag's name in any letter case (system tags take part through their stored names).
    std::optional<ValidationError> validate(const QString &name, const QList<Tag> &existingTags) const;
};
