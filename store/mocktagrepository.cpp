/*
 * Keeps tags in the public `tags` list; the clock only dates the default and sample tags, and link
 * calls are accepted and dropped.
 */
#include "mocktagrepository.h"

#include "clock.h"
#include "previewdata.h"

MockTagRepository::MockTagRepository(const Clock *clock)
    : m_clock(clock ? *clock : SystemClock::shared())
{
}

QList<Tag> MockTagRepository::fetchTags()
{
    return tags;
}

Tag MockTagRepository::createTag(const Tag &tag)
{
    tags.append(tag);
    return tag;
}

void MockTagRepository::deleteTag(const Tag &tag)
{
    tags.removeIf([&](const Tag &t) { return t.id == tag.id; });
}

void MockTagRepository::assignTag(const Tag &, const Event &)
{
}

void MockTagRepository::removeTag(const Tag &, const Event &)
{
}

Tag MockTagRepository::getDefaultTag()
{
    const QDateTime now = m_clock.now();
    // Both dates come from one reading of the clock, so they are equal.
    return Tag { QUuid::createUuid(), QStringLiteral("Personal"), true, now, now };
}

void MockTagRepository::setupDefaultTags()
{
    tags = PreviewData::sampleTags(m_clock.now());
}
