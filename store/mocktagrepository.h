#pragma once

#include "tagrepositoryprotocol.h"

class Clock;

// Tags held in a list, for previews: no checks, no protection of system tags, links not kept.
class MockTagRepository final : public TagRepositoryProtocol
{
public:
    // `clock` dates the tags it makes; the system clock when none is given.
    explicit MockTagRepository(const Clock *clock = nullptr);

    QList<Tag> tags;

    // In the order they were added.
    QList<Tag> fetchTags() override;
    // Appends the tag as it is.
    Tag createTag(const Tag &tag) override;
    // Removes every tag with the id, system tags too.
    void deleteTag(const Tag &tag) override;
    void assignTag(const Tag &tag, const Event &event) override;
    void removeTag(const Tag &tag, const Event &event) override;
    // A new "Personal" tag each time.
    Tag getDefaultTag() override;
    // Replaces the tags by the four sample tags.
    void setupDefaultTags() override;

private:
    const Clock &m_clock;
};
