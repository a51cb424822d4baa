#pragma once

#include "tagrepositoryprotocol.h"

#include <QString>

#include <optional>

class Clock;
class ManagedObjectContext;

// The tag repository over the store's main context. Each operation is one transaction; names are
// stored in lower case.
class CoreDataTagRepository final : public TagRepositoryProtocol
{
public:
    // `clock` dates the system tags; the system clock when none is given.
    explicit CoreDataTagRepository(ManagedObjectContext &context, const Clock *clock = nullptr);

    QList<Tag> fetchTags() override;
    Tag createTag(const Tag &tag) override;
    void deleteTag(const Tag &tag) override;
    void assignTag(const Tag &tag, const Event &event) override;
    void removeTag(const Tag &tag, const Event &event) override;
    Tag getDefaultTag() override;
    void setupDefaultTags() override;

    // The stored tag named `name` in lower case, if any.
    std::optional<Tag> fetchTag(const QString &name);

    ManagedObjectContext &context() const { return m_context; }

private:
    enum class LinkChange { add, remove };
    // Makes sure the "uncategorized" tag exists and every event carries at least it.
    void setupDefaultTag();
    void changeLink(const Tag &tag, const Event &event, LinkChange change);

    ManagedObjectContext &m_context;
    const Clock &m_clock;
};
